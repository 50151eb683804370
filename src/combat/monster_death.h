// What follows a monster's death: the kill count, the experience, the remains left on
// the map and the alignment cost of killing a peaceful creature.
#pragma once

#include "data/records.h"

// When the monster's hp is 0 or less: counts the kill, gives its experience,
// leaves its remains in cell (x, y) (with drops 'Y', a chance of gold or a
// torch or an item on a floor cell) and redraws the cell. A living monster is left alone.
void dead_monster(Creature& monster, byte drops, int x, int y);
