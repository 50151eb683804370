// The blow a hostile group's leader strikes at the character standing next
// to it in the monsters' phase, with its poison, fear or sleep.
#pragma once

#include "data/records.h"

// What the worn armour, shield, boots, helm, gloves and rings of protection
// take off a monster's chance to land a blow.
int worn_protection();

// The chance out of 100 that the leader's blow lands, before the draw:
// levels, defence, protection, worn protection and the state of both sides
// (a sleeping character adds `asleep_bonus`), kept within 10..90.
int monster_blow_chance(const Creature& leader, int asleep_bonus);

// One blow of the leader at the character.
void monster_blow(const Creature& leader);
