#include "dungeon/stairs.h"

#include <algorithm>
#include <optional>

#include "data/globals.h"
#include "data/state.h"
#include "dungeon/floor_cells.h"
#include "dungeon/level_generation.h"
#include "view/map_display.h"
#include "view/view_window.h"

namespace {

constexpr int kLastViewX = 101 - kWindowWidth;
constexpr int kLastViewY = 101 - kWindowHeight;

// The new level is built and the character put on one of its floor cells,
// the window around him. A level without floor leaves him where he was.
void arrive_on_new_level() {
  make_map();
  if (const std::optional<Cell> cell = random_floor_cell(player.map)) {
    player.pos_x = cell->x;
    player.pos_y = cell->y;
  }
  player.view_x = std::clamp(player.pos_x - 8, 1, kLastViewX);
  player.view_y = std::clamp(player.pos_y - 8, 1, kLastViewY);
}

}  // namespace

void go_up() {
  if (player.dlevel == 0) return;
  --player.dlevel;
  arrive_on_new_level();
  adjust_map();
  show_screen();
}

void go_down() {
  if (player.dlevel >= bottom) return;
  ++player.dlevel;
  arrive_on_new_level();
  show_screen();
}

void go_bottom() {
  if (player.dlevel >= bottom) return;
  player.dlevel = static_cast<byte>(bottom);
  arrive_on_new_level();
  show_screen();
}
