#include "maploop/map_entry.h"

#include <algorithm>

#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/exploring.h"
#include "dungeon/level_generation.h"
#include "view/map_display.h"
#include "maploop/map_loop.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "frame/fatal.h"
#include "towns/town_stock.h"
#include "towns/travel_agency.h"

namespace {


bool in_this_town(int region, int land_x, int land_y) {
  return region == player.land_map && land_x == player.place_x && land_y == player.place_y;
}

void mark(int x, int y, int code) {
  if (x >= 1 && x <= 100 && y >= 1 && y <= 100) player.map[x][y] = code;
}

// The town's own entry cell, from its place record; the top of the map
// without one.
void place_at_town_entry() {
  player.pos_x = 50;
  player.pos_y = 2;
  for (int k = 0; k < links_records - 1 && links[k].region != 99; ++k) {
    if (!in_this_town(links[k].region, links[k].x, links[k].y)) continue;
    player.pos_x = links[k].entry_x;
    player.pos_y = links[k].entry_y;
    return;
  }
}

// A dungeon entered from the overland: level 1 is built around the stairs
// the character came down.
void enter_dungeon() {
  if (player.dlevel != 0) return;  // a game saved down here keeps its level
  player.pos_x = player.pos_y = 20;
  player.map[20][20] = kDownStairsCell;
  down_level();
}

void enter_town() {
  player.dlevel = 1;
  copyMap(player.place_map);
  load_town_seen();
  place_at_town_entry();
  // The merchants' and houses' cells are marked before the people come out,
  // so that nobody stands on a cell whose code the marks replace.
  mark_town_services();
  stock_town();
}

void draw_arrival() {
  show_map();
  show_sm_map();
  discover();
  show_side();
  show_player();
  auto_detect();
}

}  // namespace

void centre_view(int x, int y) {
  player.view_x = std::clamp(x - 27, 1, 45);
  player.view_y = std::clamp(y - 11, 1, 77);
}

void load_town_seen() {
  if (!read_swap_slot(player.place_map, player.seen).ok)
    fatal_error("Could not open temp01.$$$");
}

void save_town_seen() {
  if (!write_swap_slot(player.place_map, player.seen).ok)
    fatal_error("Could not open temp01.$$$");
}

void mark_town_services() {
  for (int k = 0; k < shops_records - 1 && shops[k].kind != 999; ++k)
    if (in_this_town(shops[k].region, shops[k].land_x, shops[k].land_y))
      mark(shops[k].x, shops[k].y, kMerchantCell);
  for (int k = 0; k < forsale_records - 1 && forsale[k].site[0] != 999; ++k) {
    const int* s = forsale[k].site;
    if (in_this_town(s[0], s[1], s[2])) mark(s[3], s[4], kHouseForSaleCell);
  }
  for (const House& h : player.house) {
    if (h.site[0] == 0) continue;
    if (in_this_town(h.site[0], h.site[1], h.site[2])) mark(h.site[3], h.site[4], kOwnHouseCell);
  }
}

void town_arrival(TownArrivalStep step) {
  if (step == TownArrivalStep::kLeave) {
    save_town_seen();
    return;
  }
  copyMap(player.place_map);
  load_town_seen();
  centre_view(player.pos_x, player.pos_y);
  mark_town_services();
}

void enter_map() {
  set_town_arrival(town_arrival);
  dc = 1;
  if (player.in_place == 'Y') check_noble();
  recompute_mounts();
  h_count = word_counter = 0;
  clair = ' ';
  napping = ' ';
  graphmode();
  if (mod_exit == kModeTown) enter_town();
  else enter_dungeon();
  centre_view(player.pos_x, player.pos_y);
  draw_arrival();
  exitf = kMapStays;
  stats.cleared_mask = 0;
}
