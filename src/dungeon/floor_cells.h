// Drawing random cells of a map, as the level builder and the stocking do:
// draw a cell at random until it holds a wanted code. Every draw is bounded;
// after the bound a cell is picked from a scan of the wanted cells, so the
// answer is the same kind of cell and a map without one is told apart.
#pragma once

#include <optional>

#include "data/state.h"

using MapGrid = int[kMapSize][kMapSize];

struct Cell {
  int x;
  int y;
};

// How many cells are drawn before the scan takes over.
constexpr int kCellDraws = 1000;

// Draws x = u_random(span) + first, then y likewise, until accept(map[x][y]);
// nullopt when no cell of that square is accepted.
std::optional<Cell> draw_cell(const MapGrid& map, int first, int span, bool (*accept)(int code));

// A floor cell (7) of a level being built, from 10..89 on both axes.
std::optional<Cell> random_floor_cell(const MapGrid& map);
