// Drawing random cells of a map, as the level builder and the stocking do:
// draw a cell at random until it holds a wanted code. Every draw is bounded;
// after the bound a cell is picked from a scan of the wanted cells, so the
// answer is the same kind of cell and a map without one is told apart.
#pragma once

#include <optional>

#include "data/state.h"
#include "frame/random.h"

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

// One of the cells of x0..x1 by y0..y1 that `accept(x, y)` takes, chosen at
// random (the n-th in x-major order); nullopt when it takes none.
template <typename Accept>
std::optional<Cell> pick_cell(int x0, int x1, int y0, int y1, Accept accept) {
  int count = 0;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) count += accept(x, y) ? 1 : 0;
  if (count == 0) return std::nullopt;
  int n = u_random(count);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      if (accept(x, y) && n-- == 0) return Cell{x, y};
  return std::nullopt;
}

// A floor cell (7) of a level being built, from 10..89 on both axes.
std::optional<Cell> random_floor_cell(const MapGrid& map);
