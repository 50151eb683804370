// A long walk of random keys through dungeons and towns. After every turn
// the map must still be whole: the character on the grid, every living
// group on exactly one cell, and every item cell naming its own floor record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "maploop/map_entry.h"
#include "maploop/map_loop.h"
#include "dungeon/stocking.h"
#include "frame/key_decoding.h"
#include "frame/random.h"
#include "items/item_record.h"
#include "../maploop/map_loop_fixture.h"

namespace {

// A million keys take some ten seconds, and half a minute under the
// sanitizers: no need to walk less there.
constexpr long kSoakKeys = 1000000;
constexpr int kTurnsPerVisit = 3000;

// Keys as a player hits them: mostly steps, every command, and the keys
// that close screens and questions.
std::vector<int> soak_keys() {
  std::vector<int> keys;
  for (int i = 0; i < 6; ++i)
    for (char c : std::string("12346789")) keys.push_back(c);
  for (char c : std::string("<>abcfghijlmnopqstuvwACEHJLPRTVZ?5 yYnN0"))
    keys.push_back(c);
  for (int i = 0; i < 4; ++i) {
    keys.push_back(keys::kEnter);
    keys.push_back(keys::kEscape);
  }
  for (int f = 1; f <= 10; ++f) keys.push_back(keys::kFunction[f]);
  return keys;
}

class MapSoak : public MapLoopTest {
 protected:
  // What is wrong with the map now, or an empty text.
  static std::string fault() {
    if (player.pos_x < 1 || player.pos_x > 100 || player.pos_y < 1 || player.pos_y > 100)
      return "the character is off the grid";
    int cells[kGroups + 1] = {};
    int refs[kFloorSlots] = {};
    for (int x = 0; x <= 100; ++x)
      for (int y = 0; y <= 100; ++y) {
        const int c = player.map[x][y];
        if (c < 0) {
          if (c < -kGroups) return "a group code out of range at " + at(x, y);
          if (player.map_mon[1][-c].hp <= 0) return "a dead group stands at " + at(x, y);
          ++cells[-c];
        } else if (c >= kFirstItemCell && c < kFirstLoreBookCell) {
          if (c - kFirstItemCell >= kFloorSlots) return "an item code out of range at " + at(x, y);
          ++refs[c - kFirstItemCell];
        }
      }
    for (int g = 1; g <= kGroups; ++g) {
      const Creature& leader = player.map_mon[1][g];
      if (leader.hp > 0 && cells[g] != 1)
        return "group " + std::to_string(g) + " on " + std::to_string(cells[g]) + " cells";
      if (leader.hp > 0 && leader.under >= kFirstItemCell && leader.under < kFirstLoreBookCell)
        ++refs[leader.under - kFirstItemCell];
    }
    for (int k = 0; k < kFloorSlots; ++k) {
      if (refs[k] > 1) return "floor record " + std::to_string(k) + " lies in two places";
      if (refs[k] == 1 && player.floor[k].type == 0)
        return "an item cell names the empty floor record " + std::to_string(k);
    }
    return "";
  }
  static std::string at(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }

  // Visits alternate between the dungeons of the first regions and the
  // towns, each entered as from the overland.
  void begin_visit(int visit) {
    ready_character(1 + visit % 8);
    player.max_hp = player.hp = 300;
    player.dlevel = 0;
    if (visit % 2 == 0) {
      mod_exit = kModeDungeon;
      player.in_place = 'N';
      player.cur_link = 9 + (visit / 2) % 10;
      player.difficulty = static_cast<byte>(1 + visit % 6);
    } else {
      const Place& town = links[(visit / 2) % 9];
      mod_exit = kModeTown;
      player.in_place = 'Y';
      player.cur_link = (visit / 2) % 9;
      player.land_map = town.region;
      player.place_x = static_cast<byte>(town.x);
      player.place_y = static_cast<byte>(town.y);
      player.place_map = static_cast<byte>(town.map_or_difficulty);
    }
    enter_map();
  }
};

TEST_F(MapSoak, RandomKeysNeverBreakTheMap) {
  const std::vector<int> keys = soak_keys();
  term.set_exhaustion_handler(
      [&keys](HeadlessTerminal& t) { t.push_key(keys[random_raw() % keys.size()]); });
  set_random_seed(2024);
  long turns = 0;
  for (int visit = 0; term.keys_read() < kSoakKeys; ++visit) {
    begin_visit(visit);
    ASSERT_EQ(fault(), "") << "on entering visit " << visit;
    MapVisit state;
    for (int t = 0; t < kTurnsPerVisit && exitf == 0 && term.keys_read() < kSoakKeys; ++t) {
      play_turn(state);
      ++turns;
      // Random digits after 'n' ask for naps of thousands of hours, whose
      // turns read no key: the walk wakes the sleeper within the hour.
      if (napping == '*' && player.effect[kSleep] > 60) player.effect[kSleep] = 60;
      const std::string f = fault();
      ASSERT_EQ(f, "") << "visit " << visit << ", turn " << t;
    }
  }
  EXPECT_GE(term.keys_read(), kSoakKeys);
  RecordProperty("turns", std::to_string(turns));
}

}  // namespace
