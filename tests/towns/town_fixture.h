// A character standing in Radon on the headless terminal, with the town's
// merchants and houses marked and the world's tables counted, ready to do
// business at any door by its merchant's record.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "../maploop/map_loop_fixture.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "dungeon/level_generation.h"
#include "maploop/map_commands.h"
#include "maploop/map_entry.h"
#include "items/pack.h"

class TownTest : public MapLoopTest {
 protected:
  static constexpr int kRadon = 0;  // its links record

  void SetUp() override {
    MapLoopTest::SetUp();
    std::FILE* sink = std::fopen("/dev/null", "w");
    count_tables(sink);
    std::fclose(sink);
    set_town_arrival(town_arrival);
    player.attr[6] = 15;  // middling charm: the tag is the price
    enter_town_of(kRadon);
  }

  // Stands the character in the city of links record k, at its entry cell.
  static void enter_town_of(int k) {
    const Place& city = links[k];
    player.land_map = city.region;
    player.place_x = static_cast<byte>(city.x);
    player.place_y = static_cast<byte>(city.y);
    player.place_map = static_cast<byte>(city.map_or_difficulty);
    player.cur_link = k;
    player.in_place = 'Y';
    player.dlevel = 1;
    copyMap(player.place_map);
    mark_town_services();
    player.pos_x = city.entry_x;
    player.pos_y = city.entry_y;
    centre_view(player.pos_x, player.pos_y);
  }

  // The shops record of this town's merchant of `kind`, or -1.
  static int merchant(int kind) {
    for (int k = 0; k < shops_records && shops[k].kind != 999; ++k) {
      const Shop& s = shops[k];
      if (s.kind == kind && s.region == player.land_map && s.land_x == player.place_x &&
          s.land_y == player.place_y)
        return k;
    }
    return -1;
  }

  // Does business at the door of merchant `kind` with the keys given.
  void visit(int kind, const std::string& keys) {
    const int k = merchant(kind);
    ASSERT_GE(k, 0) << "no merchant of kind " << kind << " here";
    player.pos_x = shops[k].x;
    player.pos_y = shops[k].y + 1;
    term.push_text(keys);
    business_command();
    EXPECT_EQ(term.keys_left(), 0u) << "keys left over";
  }

  // As visit, but the screen is kept when the first keys have run out, and
  // the rest typed after.
  std::string visit_and_look(int kind, const std::string& first, const std::string& rest) {
    std::string seen;
    bool looked = false;
    term.set_exhaustion_handler([&](HeadlessTerminal& t) {
      if (looked) return;
      looked = true;
      seen = t.screen_text();
      t.push_text(rest);
    });
    visit(kind, first);
    term.set_exhaustion_handler(nullptr);
    return seen;
  }

  // Whether any row of the screen holds `text`; the screen is read at the
  // moment of each key, so tests look at the last screen or log messages.
  bool on_screen(const std::string& text) const {
    return term.screen_text().find(text) != std::string::npos;
  }

  static void fill_pack() {
    for (int p = 1; p <= kPackPlaces; ++p) {
      player.pack[p] = Item{};
      player.pack[p].type = kFood;
      player.pack[p].cost = 1;
      std::snprintf(player.pack[p].name, sizeof player.pack[p].name, "Crust");
    }
  }

  static int packed_named(const char* name) {
    int n = 0;
    for (int p = 1; p <= kPackPlaces; ++p)
      n += player.pack[p].type != 0 && std::strncmp(player.pack[p].name, name, 36) == 0;
    return n;
  }
};
