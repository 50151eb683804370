/*
 * Reveals map cells by marking them in player.seen and drawing them. discover() checks the light,
 * works out a square around the character and hands its cells to explore(), which skips those
 * already seen. auto_detect() scans the grid for food whatever the light.
 */
#include "dungeon/exploring.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "view/map_display.h"
#include "items/item_record.h"
#include "data/cell_codes.h"
#include "data/item_codes.h"

namespace {

constexpr int kOracle = 13;

bool surroundings_lit() {
  bool lit = player.effect[kLight] != 0 || player.in_place == 'Y';
  // The order decides: on Gateway levels up to 3 darkness overrides a light effect, and the
  // intrinsic, tested last, overrides the darkness.
  if (in_gateway()) {
    if (player.dlevel <= 3) lit = false;
    if (has_intrinsic(kIntrinsicGatewayVision)) lit = true;
  }
  return lit;
}

void explore(int x, int y) {
  if (player.seen[x][y] != 0) return;
  player.seen[x][y] = 1;
  show_spot(x, y);
  small_map_dot(x, y, small_map_color(player.map[x][y]));
}

}  // namespace

void discover() {
  if (!surroundings_lit()) return;
  // Integer division: skill 25 with X-ray vision reaches 2 + 2 = 4 cells each way.
  const int reach = (has_intrinsic(kIntrinsicXRayVision) ? 2 : 1) + get_skill(kOracle) / 10;
  // The square is cut to the window, and to 1..99 on the grid.
  const int x1 = std::max({player.pos_x - reach, player.view_x, 1});
  const int x2 = std::min({player.pos_x + reach, player.view_x + kWindowWidth - 1, 99});
  const int y1 = std::max({player.pos_y - reach, player.view_y, 1});
  const int y2 = std::min({player.pos_y + reach, player.view_y + kWindowHeight - 1, 99});
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y) explore(x, y);
}

void auto_detect() {
  if (!has_intrinsic(kIntrinsicDetectFood)) return;
  for (int x = 1; x <= 100; ++x) {
    for (int y = 1; y <= 100; ++y) {
      const int code = player.map[x][y];
      // The cell test comes first, so floor_slot_of is only given item codes.
      if (!is_item_cell(code) || player.floor[floor_slot_of(code)].type != kFood) continue;
      player.seen[x][y] = 1;
      show_spot(x, y);
    }
  }
}
