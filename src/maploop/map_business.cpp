// Business in a town: the character's own house, a house for sale, or the
// merchant whose door is next to him.
#include <cstdlib>
#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "maploop/map_commands.h"
#include "towns/house_store.h"
#include "towns/houses.h"
#include "towns/services.h"
#include "towns/tavern.h"
#include "overland/time_and_months.h"
#include "maploop/map_entry.h"
#include "view/side_panel.h"
#include "view/map_display.h"

namespace {

constexpr int kTableEnd = 999;

// Within one cell of (x, y) on both axes.
bool next_to(int x, int y) {
  return std::abs(player.pos_x - x) <= 1 && std::abs(player.pos_y - y) <= 1;
}

bool in_this_town(int region, int land_x, int land_y) {
  return region == player.land_map && land_x == player.place_x && land_y == player.place_y;
}

int own_house_here() {
  for (int h = 0; h < kHouseSlots; ++h) {
    const int* s = player.house[h].site;
    if (s[0] != 0 && in_this_town(s[0], s[1], s[2]) && next_to(s[3], s[4])) return h;
  }
  return -1;
}

int house_for_sale_here() {
  for (int k = 0; k < forsale_records && forsale[k].site[0] != kTableEnd; ++k) {
    const int* s = forsale[k].site;
    if (in_this_town(s[0], s[1], s[2]) && next_to(s[3], s[4])) return k;
  }
  return -1;
}

int shop_here() {
  for (int k = 0; k < shops_records && shops[k].kind != kTableEnd; ++k) {
    const Shop& s = shops[k];
    if (in_this_town(s.region, s.land_x, s.land_y) && next_to(s.x, s.y)) return k;
  }
  return -1;
}

}  // namespace

BusinessTarget business_target() {
  if (player.in_place != 'Y') return {BusinessKind::kNone, -1};
  if (int h = own_house_here(); h >= 0) return {BusinessKind::kOwnHouse, h};
  // The first house for sale next to him decides: one he owns already is
  // reached as his own house above, so it is not offered again.
  if (int k = house_for_sale_here(); k >= 0) {
    if (slot_of_offer(k) >= 0) return {BusinessKind::kNone, -1};
    return {BusinessKind::kHouseForSale, k};
  }
  if (int k = shop_here(); k >= 0) return {BusinessKind::kShop, k};
  return {BusinessKind::kNone, -1};
}

namespace {

// Where the character is: a journey with the travel agency moves him to
// another town, whose map then has to be drawn whole.
struct Whereabouts {
  int region, x, y;
  bool operator==(const Whereabouts&) const = default;
};

Whereabouts whereabouts() { return {player.land_map, player.place_x, player.place_y}; }

void visit_merchant(int k) {
  char name[sizeof shops[k].name + 1];
  std::memcpy(name, shops[k].name, sizeof shops[k].name);
  name[sizeof shops[k].name] = '\0';
  const Whereabouts before = whereabouts();
  // A night at the inn may turn the month and put him in one of its rooms.
  set_tavern_hooks({.month_change = new_month, .place_window = centre_view});
  saveScreen();
  run_service(shops[k].kind, name);
  restoreScreen();
  if (!(whereabouts() == before)) show_screen();
  // A service changes what the panel shows (hit points, mana, the clock).
  show_side();
  show_player();
}

}  // namespace

void business_command() {
  const BusinessTarget target = business_target();
  switch (target.kind) {
    case BusinessKind::kOwnHouse:
      saveScreen();
      house_inventory(target.index);
      restoreScreen();
      break;
    case BusinessKind::kHouseForSale:
      saveScreen();
      buy_house(target.index);
      restoreScreen();
      break;
    case BusinessKind::kShop: visit_merchant(target.index); break;
    case BusinessKind::kNone: break;
  }
}
