// The rooms and corridors of a dungeon level: 25 rooms whose centres walk a
// 5 x 5 grid, each digging corridors until it reaches the floor dug before it.
#pragma once

#include "dungeon/floor_cells.h"

// How many corridors one room digs at most while looking for older floor;
// a room still apart after that is joined with the rest later (join_level).
constexpr int kMaxCorridors = 100;

// Digs the rooms and corridors into a grid that holds wall (21) everywhere.
void dig_rooms(MapGrid& map);
