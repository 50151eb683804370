#include "dungeon/teleports.h"

#include <algorithm>
#include <optional>

#include "data/state.h"
#include "data/cell_codes.h"
#include "dungeon/floor_cells.h"
#include "view/map_display.h"
#include "frame/random.h"

namespace {

constexpr int kLastViewX = 101 - kWindowWidth;   // the window ends at column 100
constexpr int kLastViewY = 101 - kWindowHeight;  // and at row 100
constexpr int kBlinkReach = 11;

bool is_floor(int code) { return code == kFloorCell; }

bool blink_lands(int x, int y) {
  return x >= 2 && x <= 98 && y >= 2 && y <= 98 && player.map[x][y] == kFloorCell;
}

// After the draws run out, one of the cells a blink may reach; none on a map
// without floor near the character.
std::optional<Cell> scan_blink_cells() {
  return pick_cell(player.pos_x - kBlinkReach, player.pos_x + kBlinkReach,
                   player.pos_y - kBlinkReach, player.pos_y + kBlinkReach, blink_lands);
}

std::optional<Cell> draw_blink_cell() {
  for (int i = 0; i < kCellDraws; ++i) {
    // One draw after another, so that a seed lands every blink on the same
    // cell whatever order the compiler would give the operands of a sum.
    const int x_out = u_random(12);
    const int x_back = u_random(12);
    const int y_out = u_random(12);
    const int y_back = u_random(12);
    const int x = player.pos_x + x_out - x_back;
    const int y = player.pos_y + y_out - y_back;
    if (blink_lands(x, y)) return Cell{x, y};
  }
  return scan_blink_cells();
}

}  // namespace

void teleport() {
  const std::optional<Cell> cell = draw_cell(player.map, 1, 100, is_floor);
  if (!cell) return;
  player.pos_x = cell->x;
  player.pos_y = cell->y;
  player.view_x = std::clamp(cell->x - 27, 1, kLastViewX);
  player.view_y = std::clamp(cell->y - 11, 1, kLastViewY);
}

void do_blink() {
  const std::optional<Cell> cell = draw_blink_cell();
  if (!cell) return;
  player.pos_x = cell->x;
  player.pos_y = cell->y;
  // The window keeps to the map, so the character lands well inside it.
  player.view_x = std::clamp(cell->x - 8, 1, kLastViewX);
  player.view_y = std::clamp(cell->y - 8, 1, kLastViewY);
  show_screen();
}
