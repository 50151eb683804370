#include "dungeon/floor_cells.h"

#include "dungeon/cell_codes.h"
#include "frame/random.h"

namespace {

// The n-th accepted cell of the square in x-major order, n drawn at random.
std::optional<Cell> scan_for_cell(const MapGrid& map, int first, int span, bool (*accept)(int)) {
  int count = 0;
  for (int x = first; x < first + span; ++x)
    for (int y = first; y < first + span; ++y) count += accept(map[x][y]) ? 1 : 0;
  if (count == 0) return std::nullopt;
  int n = u_random(count);
  for (int x = first; x < first + span; ++x)
    for (int y = first; y < first + span; ++y)
      if (accept(map[x][y]) && n-- == 0) return Cell{x, y};
  return std::nullopt;
}

bool is_floor(int code) { return code == kFloorCell; }

}  // namespace

std::optional<Cell> draw_cell(const MapGrid& map, int first, int span, bool (*accept)(int code)) {
  for (int i = 0; i < kCellDraws; ++i) {
    const int x = u_random(span) + first;
    const int y = u_random(span) + first;
    if (accept(map[x][y])) return Cell{x, y};
  }
  return scan_for_cell(map, first, span, accept);
}

std::optional<Cell> random_floor_cell(const MapGrid& map) { return draw_cell(map, 10, 80, is_floor); }
