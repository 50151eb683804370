// What the character's blow shares on the map and on the battlefield: the
// chance before it is held to its bounds, the skill a weapon practises and
// the poison of a poisoned blade.
#pragma once

#include "data/records.h"

// Levels, attack, combat skill, the weapon's plus and skill, the target's
// fear and sleep, dexterity and worn to-hit items; not yet held to 10..90.
int blow_chance(const Creature& target);
// The skill the weapon in the right hand practises on a hit.
void practise_weapon(int type);
// A poisoned weapon poisons what it hits: "Poisoned !!!".
void poison_blade(Creature& target);
