// What a save may hold: every number out of the game's ranges refuses the
// file, and the numbers at the edges of the ranges are played.
#include "data/save_checks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "data/save_file.h"
#include "data/state.h"
#include "game_folder.h"

namespace {

// A living character on the overland of region 3, carrying a dagger.
class SaveChecks : public GameFolderTest {
 protected:
  // The base SetUp goes first, because the swap file made below has to land in the temporary
  // folder. The game is copied at the end, once it is complete, and each case starts from that
  // copy.
  void SetUp() override {
    GameFolderTest::SetUp();
    ready_ayla_moon(12, 80);
    player.inv[1].type = 21;
    player.inv[1].sprite = 60;
    std::strcpy(player.inv[1].name, "Dagger");
    // A save carries the slots of the swap file along with the character, so the swap file must be
    // locked and created before the first save is written.
    ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    create_swap_file();
    good_player_ = std::make_unique<Player>(player);
    good_stats_ = stats;
  }
  // player and stats are globals that outlive the fixture, so the values of the last case are
  // cleared before the next test can meet them.
  void TearDown() override {
    reset_state();
    GameFolderTest::TearDown();
  }
  // Kept on the heap because the record is large: it makes up most of a save file.
  std::unique_ptr<Player> good_player_;
  Stats good_stats_{};
};

// Numbers no game can produce, one field at a time: each file is refused as
// damaged with the field named, and left as it was. The values at the edges
// of each range are still played.
TEST_F(SaveChecks, HostileValuesAreRefusedAndTheirEdgesKept) {
  using Change = std::function<void(Player&, Stats&)>;
  // A case changes one field of the good game and names the part of the message that must come
  // back. Pairs on both sides of a limit pin it down: x 100 loads and 101 is refused, town 17
  // loads and 18 is refused, map cell -60 loads and -61 is refused. A change of limit in the
  // checks therefore needs its pair moved here as well.
  struct Case {
    const char* what;
    Change change;
    const char* refused;  // nullptr: the file loads
  } cases[] = {
      {"x past the map", [](Player& p, Stats&) { p.pos_x = 101; }, "its position"},
      {"y before the map", [](Player& p, Stats&) { p.pos_y = -1; }, "its position"},
      {"x at the edge", [](Player& p, Stats&) { p.pos_x = 100; }, nullptr},
      {"a region for a town", [](Player& p, Stats&) { p.place_map = 12; }, "its town"},
      {"no such town", [](Player& p, Stats&) { p.place_map = 18; }, "its town"},
      {"the last town", [](Player& p, Stats&) { p.place_map = 17; }, nullptr},
      {"no race", [](Player& p, Stats&) { p.race_id = 0; }, "its race"},
      {"a sixth race", [](Player& p, Stats&) { p.race_id = 6; }, "its race"},
      {"a thirteenth class", [](Player& p, Stats&) { p.class_id = 13; }, "its class"},
      {"a thirteenth region", [](Player& p, Stats&) { p.land_map = 13; }, "its region"},
      {"a place past the list", [](Player& p, Stats&) { p.cur_link = 100; }, "its place"},
      {"the gateway", [](Player& p, Stats&) { p.cur_link = 99; }, nullptr},
      {"a cell past every code", [](Player& p, Stats&) { p.map[5][5] = 3000; }, "a map cell"},
      {"a sixty-first group", [](Player& p, Stats&) { p.map[5][5] = -61; }, "a map cell"},
      {"the last group", [](Player& p, Stats&) { p.map[5][5] = -60; }, nullptr},
      {"a huge weapon", [](Player& p, Stats&) { p.weapon = INT_MAX; }, "its weapon"},
      {"regeneration at the bottom", [](Player& p, Stats&) { p.hp_regen = INT_MIN; }, "timers"},
      {"a huge ability", [](Player& p, Stats&) { p.ability[3] = INT_MAX; }, "an ability"},
      {"a negative skill", [](Player& p, Stats&) { p.skill[4] = -1; }, "a skill"},
      {"endless gold", [](Player& p, Stats&) { p.gold = HUGE_VAL; }, "its gold"},
      {"experience not a number", [](Player& p, Stats&) { p.exp = std::nan(""); }, "its experience"},
      {"a carried item's plus", [](Player& p, Stats&) { p.pack[3].plus = INT_MAX; }, "an item's plus"},
      {"a lying item's rarity", [](Player& p, Stats&) { p.floor[7].rarity = INT_MIN; }, "an item's rarity"},
      {"an item's picture past the sprites", [](Player& p, Stats&) { p.inv[1].sprite = 326; }, "picture"},
      {"four enchantments", [](Player& p, Stats&) { p.inv[1].enchant_count = 4; }, "an item's enchantments"},
      {"a stored item's type", [](Player& p, Stats&) { p.house[2].storage[9].type = 1000; }, "an item's type"},
      {"a creature of no kind", [](Player& p, Stats&) { p.map_mon[1][4].number = 100000; }, "a creature's kind"},
      {"a companion's picture", [](Player& p, Stats&) { p.party[2].sprite = -5; }, "a creature's picture"},
      {"a trophy of no kind", [](Player&, Stats& s) { s.trophy[0] = -1; }, "a trophy"},
      {"too many trophies", [](Player&, Stats& s) { s.trophy_count = 256; }, "its trophies"},
      {"time gone back", [](Player& p, Stats&) { p.time_played = -1; }, "its time played"},
      {"a thirteenth month", [](Player& p, Stats&) { p.month = 13; }, "its calendar"},
      {"a bottomless dungeon", [](Player& p, Stats&) { p.dlevel = 200; }, "its dungeon level"},
      {"a beacon off the maps", [](Player& p, Stats&) { p.beacon_map[3] = 18; }, "a beacon"},
      {"a ship off the maps", [](Player& p, Stats&) { p.ship_x = 101; }, "its ship"},
      {"a counter at its top", [](Player&, Stats& s) { s.steps_taken = INT_MAX; }, nullptr},
  };
  for (const Case& c : cases) {
    // Starting again from the good game leaves exactly one changed value, so an earlier case
    // cannot be what causes a refusal.
    player = *good_player_;
    stats = good_stats_;
    c.change(player, stats);
    // Writing does not look at the ranges, which is what lets the test make such a file; they are
    // checked on loading.
    ASSERT_TRUE(write_save_file("odd.sav")) << c.what;
    // The bytes are taken before the load so that a refused file can be compared with them
    // afterwards.
    const std::string bytes = contents("odd.sav");
    // With the changed values gone from memory, the outcome rests on the file alone.
    reset_state();
    const LoadResult result = load_save_file("odd");
    // A file that loads is deleted by the load, so the checks on a kept file below do not apply to
    // it.
    if (c.refused == nullptr) {
      EXPECT_TRUE(result.ok) << c.what << ": " << result.fatal_text;
      continue;
    }
    EXPECT_FALSE(result.ok) << c.what;
    // Both the field and the general wording are looked for: a refusal for some other reason would
    // not count.
    EXPECT_NE(result.fatal_text.find(std::string(c.refused)), std::string::npos) << c.what << ": " << result.fatal_text;
    EXPECT_NE(result.fatal_text.find("is damaged"), std::string::npos) << c.what;
    EXPECT_EQ(contents("odd.sav"), bytes) << c.what << ": the file must be kept as it was";
  }
}

}  // namespace
