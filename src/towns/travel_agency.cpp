#include "towns/travel_agency.h"

#include <cstdio>
#include <cstdlib>

#include "data/cell_codes.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "towns/money.h"
#include "towns/service_screen.h"
#include "towns/town_stock.h"

namespace {

constexpr int kCityKind = 5;
constexpr int kLinksEnd = 99;
constexpr int kHarbourEnd = 98;
constexpr int kMostDestinations = 16;
constexpr int kPauseMs = 1000;

struct Agency {
  const char* name;
  int home;
  int harbour;
  int destinations[kMostDestinations];
  int count;
  int e() const { return count + 1; }
};

Agency open_agency(const char* name) {
  Agency a{name, home_city(), harbour_here(), {}, 0};
  for (int k = 0; k < links_records && links[k].region != kLinksEnd; ++k)
    if (links[k].kind == kCityKind && k != a.home && a.count < kMostDestinations)
      a.destinations[a.count++] = k;
  return a;
}

void draw_agency(const Agency& a) {
  textmode(0);
  welcome(a.name);
  textcolor(14);
  char text[64];
  for (int l = 1; l <= a.count; ++l) {
    std::snprintf(text, sizeof text, "%2d> %s", l, links[a.destinations[l - 1]].name);
    write_at(27, l + 2, text);
    std::snprintf(text, sizeof text, "%4d", passage_fare(a.home, a.destinations[l - 1]));
    write_at(50, l + 2, text);
  }
  if (a.harbour >= 0) {
    std::snprintf(text, sizeof text, "%2d> Purchase a ship", a.e());
    write_at(27, a.e() + 2, text);
    write_at(49, a.e() + 2, "2500");
  }
  show_gold_at(35, 24);
}

int ask_destination(const Agency& a) {
  textcolor(10);
  write_at(20, a.e() + 4, "Where would you like to travel to ? (0 to leave)        ");
  char line[8];
  read_line_at(71, a.e() + 4, line, sizeof line);
  write_at(20, 16, "                                           ");
  int choice = -1;
  return read_choice(line, choice) == AmountReading::kAmount ? choice : -1;
}

// True when he went.
bool offer_passage(const Agency& a, int l) {
  const int to = a.destinations[l - 1];
  const int fare = passage_fare(a.home, to);
  char text[80];
  std::snprintf(text, sizeof text, "A trip to %s will cost %d", links[to].name, fare);
  textcolor(14);
  write_at(20, a.e() + 6, text);
  write_at(20, a.e() + 7, "Do you wish to go ?");
  const int key = readkey();
  const bool yes = key == 'Y' || key == 'y';
  if (!yes && key != 'N' && key != 'n') return false;
  if (yes && fare <= player.gold) {
    journey(to, fare);
    return true;
  }
  if (yes) {
    textcolor(12);
    write_at(20, a.e() + 8, "You do not have enough gold for that trip!!");
  }
  write_at(20, a.e() + 6, "                                                  ");
  write_at(20, a.e() + 7, "                   ");
  return false;
}

// The map loop's own arrival in a town, set by it.
TownArrival arrival_hook = nullptr;

void set_place_name(const char* name) {
  std::snprintf(player.place_name, sizeof player.place_name, "%s", name);
}

}  // namespace

WorldCell world_cell(int region, int x, int y) {
  return {((region - 1) % 4) * 100 + x, ((region - 1) / 4) * 100 + y};
}

int passage_fare(int from, int to) {
  if (from < 0 || to < 0 || from >= links_records || to >= links_records) return 0;
  const WorldCell a = world_cell(links[from].region, links[from].x, links[from].y);
  const WorldCell b = world_cell(links[to].region, links[to].x, links[to].y);
  return 3 * (std::abs(b.x - a.x) + std::abs(b.y - a.y)) + links[to].fare;
}

int home_city() {
  for (int k = 0; k < links_records && links[k].region != kLinksEnd; ++k)
    if (links[k].region == player.land_map && links[k].x == player.place_x &&
        links[k].y == player.place_y)
      return k;
  return -1;
}

int harbour_here() {
  for (int k = 0; k < tr_ships_records && tr_ships[k].town_map <= kHarbourEnd; ++k)
    if (tr_ships[k].town_map == player.place_map) return k;
  return -1;
}

bool buy_ship(int harbour, int column, int row) {
  textcolor(14);
  const Harbour& dock = tr_ships[harbour];
  // A ship bought but not yet boarded waits in the harbour, and one he is
  // aboard is his too: neither is sold him twice.
  const bool owns_one = player.ship_map != 0 || player.on_ship == '*' ||
                        player.map[dock.x][dock.y] == kShipCell;
  if (owns_one) {
    write_at(column, row, "You already own a ship!!");
  } else if (player.gold < kShipPrice) {
    write_at(column, row, "You can not afford a ship!!");
  } else {
    player.gold -= kShipPrice;
    player.map[dock.x][dock.y] = kShipCell;
    write_at(column, row, "You will find you new ship in the harbor");
    delay(kPauseMs);
    char gold[48];
    std::snprintf(gold, sizeof gold, "Gold = %.0f             ", player.gold);
    write_at(35, 24, gold);
    return true;
  }
  delay(kPauseMs);
  return false;
}

void journey(int to, int fare) {
  const Place& city = links[to];
  if (arrival_hook == nullptr) return;
  player.gold -= fare;
  arrival_hook(TownArrivalStep::kLeave);
  player.land_map = city.region;
  player.pos_x = city.entry_x;
  player.pos_y = city.entry_y;
  player.place_map = static_cast<byte>(city.map_or_difficulty);
  player.place_x = static_cast<byte>(city.x);
  player.place_y = static_cast<byte>(city.y);
  player.cur_link = to;
  set_place_name(city.name);
  arrival_hook(TownArrivalStep::kArrive);
  stock_town();
}

void set_town_arrival(TownArrival arrive) { arrival_hook = arrive; }

void travel(const char* name) {
  const Agency a = open_agency(name);
  if (a.home < 0) return;
  draw_agency(a);
  for (;;) {
    const int l = ask_destination(a);
    if (l == 0) return;
    if (l == a.e() && a.harbour >= 0) {
      buy_ship(a.harbour, 20, a.e() + 6);
    } else if (l >= 1 && l < a.e() && offer_passage(a, l)) {
      return;
    }
  }
}
