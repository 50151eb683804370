/*
 * Picks random cells from a square of a map, first by a bounded number of blind draws, then by a
 * scan that finds an accepted cell if there is one.
 */
#include "dungeon/floor_cells.h"

#include "data/cell_codes.h"
#include "frame/random.h"

namespace {

bool is_floor(int code) { return code == kFloorCell; }

}  // namespace

std::optional<Cell> draw_cell(const MapGrid& map, int first, int span, bool (*accept)(int code)) {
  for (int i = 0; i < kCellDraws; ++i) {
    const int x = u_random(span) + first;
    const int y = u_random(span) + first;
    if (accept(map[x][y])) return Cell{x, y};
  }
  // The scan covers the same square as the draws: first 10 and span 80 give 10 to 89.
  const int last = first + span - 1;
  return pick_cell(first, last, first, last, [&](int x, int y) { return accept(map[x][y]); });
}

std::optional<Cell> random_floor_cell(const MapGrid& map) { return draw_cell(map, 10, 80, is_floor); }
