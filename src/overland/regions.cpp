/*
 * Treats the twelve regions as a grid of four columns and three rows and moves the character
 * between them. The player record holds one region at a time; explored cells are kept in swap file
 * slots numbered by region. check_region notices a step past an edge, cross finds the neighbour
 * and sets him on its facing edge, and switch_region exchanges the data. mark_region must follow,
 * to put the ship and the Gateway on the fresh map.
 */
#include "overland/regions.h"

#include <algorithm>
#include <cstdio>

#include "character/attributes.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "dungeon/level_generation.h"
#include "view/map_display.h"
#include "view/view_window.h"
#include "frame/fatal.h"
#include "ui/sprites.h"
#include "overland/overland_display.h"
#include "data/cell_codes.h"
#include "data/item_codes.h"

namespace {

constexpr int kAcross = 4;
constexpr int kRegions = 12;
constexpr int kGatewayRegion = 12;
constexpr int kGatewayX = 80, kGatewayY = 78;

[[noreturn]] void swap_file_lost() { fatal_error("Could not open temp01.$$$"); }

// One crossing: the region in that direction, if there is one, with the
// character on the facing edge and the window put back around him.
bool cross(int dx, int dy) {
  const int next = neighbour_region(player.land_map, dx, dy);
  if (next == 0) return false;
  switch_region(next);
  if (dy < 0) {
    player.pos_y = 100;
    // Coming in at the bottom, he stands in window row 100 - 85 = 15; coming in at the top, in row
    // 1 + 7 = 8. The columns work the same way.
    player.view_y = 85;
    player.view_x = player.pos_x - 8;
  } else if (dy > 0) {
    player.pos_y = 1;
    player.view_y = -7;
    player.view_x = player.pos_x - 8;
  } else if (dx > 0) {
    player.pos_x = 1;
    player.view_x = -7;
    player.view_y = player.pos_y - 8;
  } else {
    player.pos_x = 100;
    player.view_x = 85;
    player.view_y = player.pos_y - 8;
  }
  adjust_map();
  return true;
}

}  // namespace

int neighbour_region(int r, int dx, int dy) {
  if (r < 1 || r > kRegions) return 0;
  // Region 6 is column 1, row 1: east gives 7 and south gives 10. Testing the column by itself
  // stops region 4 from running on into 5.
  const int column = (r - 1) % kAcross + dx;
  const int row = (r - 1) / kAcross + dy;
  if (column < 0 || column >= kAcross || row < 0 || row >= kRegions / kAcross) return 0;
  return row * kAcross + column + 1;
}

void read_region_seen() {
  if (!read_swap_slot(player.land_map, player.seen)) swap_file_lost();
}

void write_region_seen() {
  if (!write_swap_slot(player.land_map, player.seen)) swap_file_lost();
}

void switch_region(int r) {
  // The slot is chosen by land_map, so the old cells must be written before it changes and the new
  // ones read after.
  write_region_seen();
  player.land_map = r;
  read_region_seen();
  copyMap(r);
}

void mark_region() {
  const int r = player.land_map;
  if (r >= 1 && r <= kRegions)
    std::snprintf(player.place_name, sizeof player.place_name, "%s", regions[r - 1]);
  // Only the open cell can be entered, as enter_place has no case for the closed one.
  if (r == kGatewayRegion && player.quest_state == ' ' && has_intrinsic(kIntrinsicSeeGateway))
    player.map[kGatewayX][kGatewayY] =
        has_intrinsic(kIntrinsicActivateGateway) ? kOpenGatewayCell : kClosedGatewayCell;
  const bool ship_here = player.on_ship != '*' && player.ship_map == r && player.ship_x >= 1 &&
                         player.ship_x <= 100 && player.ship_y >= 1 && player.ship_y <= 100;
  if (ship_here) player.map[player.ship_x][player.ship_y] = kShipCell;
}

bool check_region() {
  const int before = player.land_map;
  // A diagonal step over a corner crosses twice: from region 6 at (101, 0) he goes north to 2,
  // then east to 3.
  if (player.pos_y == 0) cross(0, -1);
  if (player.pos_y == 101) cross(0, 1);
  if (player.pos_x == 101) cross(1, 0);
  if (player.pos_x == 0) cross(-1, 0);
  mark_region();
  // At the outer edge of the world no crossing happens, and this brings him back: a step to (49,
  // 0) ends on (49, 1).
  player.pos_x = std::clamp(player.pos_x, 1, 100);
  player.pos_y = std::clamp(player.pos_y, 1, 100);
  if (player.land_map == before) return false;
  // From a cleared screen, so that no letter of the last region's name stays.
  show_land_screen();
  return true;
}

void land_discover() {
  int color = 0;
  // Read before the loop, which marks this cell as seen.
  const bool own_cell_new = player.seen[player.pos_x][player.pos_y] == 0;
  for (int x = std::max(player.pos_x - 1, 1); x <= std::min(player.pos_x + 1, 100); ++x)
    for (int y = std::max(player.pos_y - 1, 1); y <= std::min(player.pos_y + 1, 100); ++y) {
      if (player.seen[x][y] != 0) continue;
      player.seen[x][y] = 1;
      const int code = player.map[x][y];
      const int column = x - player.view_x, row = y - player.view_y;
      // A cell the window does not show is only marked.
      if (column >= 1 && column < kWindowWidth && row >= 1 && row < kWindowHeight)
        show_sprite(column, row, code);
      // A code without a colour takes the last one found in this pass, or 0 if there was none yet.
      if (land_map_color(code) != 0) color = land_map_color(code);
      small_map_dot(x, y, color);
    }
  // Just after a crossing or a jump the character's own cell is new too.
  if (own_cell_new) show_land_player();
}
