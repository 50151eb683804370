// Making one whole of a dug level. Corridors that run along the outer rings
// are cut when the outer wall closes, and a corridor that leaves the grid and
// comes back starts a piece of its own, so a level can fall apart into parts
// no walk can reach. join_level digs the shortest straight corridors needed
// to tie every part to the largest one.
#pragma once

#include "dungeon/floor_cells.h"

// Every code but wall (21) counts as open here: doors open, force fields and
// traps can be walked over at a cost.
bool is_open_cell(int code);

// Joins the open cells of 3..98 x 3..98 into one part by turning walls into
// floor; returns how many corridors it dug.
int join_level(MapGrid& map);
