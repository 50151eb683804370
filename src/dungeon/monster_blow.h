// The blow a hostile group's leader strikes at the character standing next
// to it in the monsters' phase, with its poison, fear or sleep.
#pragma once

#include "data/records.h"

// The chance out of 100 that the leader's blow lands, before the draw:
// levels, defence, protection, worn protection and the state of both sides,
// kept within 10..90.
int monster_blow_chance(const Creature& leader);

// One blow of the leader at the character.
void monster_blow(const Creature& leader);
