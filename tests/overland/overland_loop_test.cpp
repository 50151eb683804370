// Whole runs of the overland loop on the headless terminal: keys in, the
// state and the swap file out.
#include "overland/overland_loop.h"

#include <cstring>

#include "data/save_file.h"
#include "view/compass.h"
#include "frame/key_decoding.h"
#include "overland/beacons.h"
#include "overland/encounters.h"
#include "overland_fixture.h"

namespace {

class LoopTest : public OverlandTest {
 protected:
  // 'Q' and the 'y' that answers its question, typed once it is asked.
  void push_quit() {
    term.push_text("Q");
    term.push_keys({keys::kPause, 'y'});
  }
  // Plays the keys, then quits.
  void play(const std::string& keys) {
    term.push_text(keys);
    push_quit();
    mod_exit = kModeOverland;
    up_land();
  }
  static SeenGrid& stored(int region) {
    static SeenGrid grid;
    EXPECT_TRUE(read_swap_slot(region, grid));
    return grid;
  }
  static void set_clock(int month, int day, int hour, int minute) {
    player.month = static_cast<byte>(month);
    player.day = static_cast<byte>(day);
    player.hour = static_cast<byte>(hour);
    player.minute = static_cast<byte>(minute);
  }
};

TEST_F(LoopTest, AWalkOffACornerVisitsTwoRegionsAndComesBack) {
  place_in(5, 99, 99);
  play("33");
  EXPECT_EQ(player.land_map, 10);  // through region 9 into region 10
  EXPECT_EQ(player.place_x, 1);
  EXPECT_EQ(player.place_y, 1);
  EXPECT_EQ(stored(10)[2][2], 1);   // the loop's end wrote region 10's cells
  EXPECT_EQ(stored(5)[100][100], 1);
  EXPECT_EQ(stored(9)[1][1], 0);    // region 9 was only passed through

  mod_exit = kModeOverland;
  term.push_text("7");  // resume from the place the last run ended at
  push_quit();
  up_land();
  EXPECT_EQ(player.land_map, 5);  // through region 6 back into region 5
  EXPECT_EQ(player.pos_x, 100);
  EXPECT_EQ(player.pos_y, 100);
  EXPECT_EQ(player.seen[98][98], 1);  // explored on the way out
  EXPECT_EQ(stored(10)[2][2], 1);
  EXPECT_EQ(stats.steps_taken, 3);
  EXPECT_EQ(mod_exit, kModeQuit);
}

TEST_F(LoopTest, AMonthEndsWithInterestAndAHousePayment) {
  ASSERT_EQ(player.map[73][16], 1);  // plains: one hour a step
  set_clock(2, 31, 23, 30);
  player.bank = 2000;
  House& house = player.house[1];
  house.site[0] = 9;
  house.principal = 5000;
  house.payment = 100;
  play("z");  // a key that does nothing still passes the hour
  EXPECT_EQ(player.month, 3);
  EXPECT_EQ(player.day, 1);
  EXPECT_EQ(player.hour, 1);  // the 'Q' turn too
  EXPECT_EQ(player.minute, 30);
  EXPECT_DOUBLE_EQ(player.bank, 2010 - 100);
  EXPECT_DOUBLE_EQ(house.principal, 5025 - 100);
  EXPECT_EQ(stats.interest_earned, 10);
}

TEST_F(LoopTest, EveryKeyIsATurn) {
  set_clock(1, 1, 0, 0);
  player.hp_regen = 2;
  player.hp = 5;
  term.push_text("? ");  // the command list, closed by the next key
  play("zz");
  EXPECT_EQ(player.hour, 4);  // '?', 'z', 'z' and 'Q' on plains
  EXPECT_EQ(player.pos_x, 73);
  EXPECT_EQ(player.pos_y, 16);
  EXPECT_EQ(player.place_x, 73);
  EXPECT_EQ(player.hp, 6);  // the countdown reached 0 on the second turn
  EXPECT_EQ(player.hp_regen, 3);
  EXPECT_EQ(mod_exit, kModeQuit);
}

TEST_F(LoopTest, WornHpRecoveryQuickensHealing) {
  grant_intrinsic(8, kRing1);
  player.inv[kRing1].type = kRing;
  player.inv[kRing1].power = 4;
  player.hp = 1;
  player.hp_regen = 5;
  play("");
  EXPECT_EQ(player.hp, 2);  // 5 - (1 + 4) in one turn
}

TEST_F(LoopTest, StarvingEndsTheGameAndNourishmentHoldsHunger) {
  player.health = 1;
  term.push_text("z");
  mod_exit = kModeOverland;
  up_land();
  EXPECT_EQ(mod_exit, kModeDead);

  grant_intrinsic(32);
  player.health = 90;
  set_random_seed(3);  // a seed on which no group is met in these turns
  play(std::string(40, 'z'));
  EXPECT_GE(player.health, 90);
}

TEST_F(LoopTest, EnteringAPlaceEndsTheLoop) {
  int vx = 0, vy = 0;  // Radon Valley's village
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (maps[9][y][x] == 17) vx = x, vy = y;
  ASSERT_NE(vx, 0);
  place_in(9, vx, vy);
  term.push_text(">");
  mod_exit = kModeOverland;
  up_land();
  EXPECT_EQ(mod_exit, kModeTown);
  EXPECT_EQ(player.place_x, vx);
  EXPECT_EQ(player.place_y, vy);
  EXPECT_EQ(player.place_map, 15);
}

// A seed whose first roll of 200 falls below `chance`.
unsigned encounter_seed(int chance, bool hit) {
  for (unsigned seed = 1; seed < 100000; ++seed) {
    set_random_seed(seed);
    if ((u_random(200) < chance) == hit) return seed;
  }
  return 0;
}

TEST_F(LoopTest, AnEncounterIsFoughtOnAFieldAndTheOverlandComesBackAsItWas) {
  player.level = 15;
  player.hp = player.max_hp = 200;
  for (bool hit : {true, false}) {
    const unsigned seed = encounter_seed(encounter_chance(1), hit);
    ASSERT_NE(seed, 0u);
    for (int i = 1; i <= 5; ++i) player.map_mon[i][1].hp = 0;
    const Player before = player;
    const int steps = stats.steps_taken;
    set_random_seed(seed);
    // The quit turn meets the group; on the field the character starts
    // three rows above its lower exit line.
    push_quit();
    if (hit) term.push_text("222");
    mod_exit = kModeOverland;
    up_land();
    EXPECT_EQ(stats.steps_taken - steps, hit ? 3 : 0) << seed;
    EXPECT_EQ(in_arena, 'N');
    EXPECT_EQ(player.pos_x, before.pos_x);
    EXPECT_EQ(player.pos_y, before.pos_y);
    EXPECT_EQ(std::memcmp(player.map, before.map, sizeof player.map), 0) << seed;
    EXPECT_GT(player.hp, 0);
    EXPECT_EQ(mod_exit, kModeQuit);
    int members = 0;
    for (int i = 1; i <= 5; ++i) members += player.map_mon[i][1].hp > 0 ? 1 : 0;
    // Fled at once: the group was not struck.
    EXPECT_EQ(members, hit ? 5 : 0) << seed;
  }
}

TEST_F(LoopTest, ABeaconBringsTheCharacterBackToItsRegionAndCells) {
  grant_intrinsic(30);
  place_in(7, 40, 12);
  term.push_key(keys::kFunction[3]);
  term.push_text("Old mill");
  term.push_key(keys::kBackspace);
  term.push_text("l");
  term.push_key(keys::kEnter);
  play("");
  EXPECT_EQ(player.beacon_map[3], 7);
  EXPECT_STREQ(player.beacon_name[3], "Old mill");
  char line[96];
  beacon_log_line(3, line, sizeof line);
  EXPECT_STREQ(line, " 3       7    40  12   Old mill");

  place_in(1, 50, 50);
  term.push_key(keys::kShiftF1 + 2);
  term.push_key(keys::kShiftF1 + 4);  // beacon 5 was never programmed
  mod_exit = kModeOverland;
  play("");
  EXPECT_EQ(player.land_map, 7);
  EXPECT_EQ(player.pos_x, 40);
  EXPECT_EQ(player.pos_y, 12);
  EXPECT_EQ(player.seen[41][13], 1);  // explored when the beacon was set
  EXPECT_EQ(stored(1)[51][51], 1);
}

TEST_F(LoopTest, WithoutTheTimeTravelItemBeaconKeysDoNothing) {
  term.push_key(keys::kFunction[1]);
  term.push_key('T');
  term.push_key(keys::kShiftF1);
  play("");
  EXPECT_EQ(player.beacon_map[1], 0);
  EXPECT_EQ(player.land_map, 9);
  EXPECT_EQ(player.hour, 4);  // four turns all the same
}

TEST_F(LoopTest, SavingKeepsTheExploredCellsAndThePositionItResumesFrom) {
  set_random_seed(3);  // a seed on which no group is met on the way
  play("");  // a first run ends where it starts
  term.push_text("66Sroad\r6");
  play("");
  // The save was written after two steps east, before the third.
  std::string saved = contents("road.sav");
  ASSERT_EQ(saved.size(), kSaveFileSize);
  Player from_file;
  std::memcpy(&from_file, saved.data() + kSaveHeaderSize, sizeof from_file);
  EXPECT_EQ(from_file.place_x, 75);
  EXPECT_EQ(from_file.place_y, 16);
  const std::size_t region9 = kSaveSlotsOffset + 8 * kSwapSlotSize;  // slot 9 of 1..17
  EXPECT_EQ(saved[region9 + 76 * kMapSize + 16], 1);  // explored by the second step
  EXPECT_EQ(saved[region9 + 77 * kMapSize + 16], 0);  // only after the third
  EXPECT_EQ(player.place_x, 76);
}

// The open link with the smallest quest order above 0, or -1.
int next_quest() {
  int best = -1;
  for (int i = 0; i < links_records && links[i].region != 99; ++i)
    if (player.quest[i] != 'Y' && links[i].quest_order > 0 &&
        (best < 0 || links[i].quest_order < links[best].quest_order))
      best = i;
  return best;
}

TEST_F(LoopTest, TheQuestCompassPointsToTheNextQuestUntilAllAreDone) {
  grant_intrinsic(31);
  std::memset(player.quest, 'N', sizeof player.quest);
  const int k = next_quest();
  ASSERT_GE(k, 0);
  const char* arrow = select_sprite(compass(k));
  play("");
  EXPECT_EQ(term.char_at(14, 23), arrow[0]);  // at the bottom of the side
  EXPECT_EQ(term.char_at(15, 23), arrow[2]);

  std::memset(player.quest, 'Y', sizeof player.quest);
  static SeenGrid explored;
  std::memset(explored, 1, sizeof explored);
  ASSERT_TRUE(write_swap_slot(9, explored));
  play("");
  EXPECT_EQ(term.char_at(14, 23), ' ');  // no arrow: nothing is left to find
  EXPECT_EQ(term.char_at(15, 23), ' ');
  for (int column = 0; column < 55; ++column)  // and the window keeps its cells
    for (int row = 0; row < 23; ++row) {
      const int x = player.view_x + column + 1, y = player.view_y + row + 1;
      if (player.seen[x][y] == 0 || (x == player.pos_x && y == player.pos_y)) continue;
      EXPECT_EQ(term.char_at(column, row), select_sprite(sprite_of_code(player.map[x][y]))[0])
          << x << "," << y;
    }
}

}  // namespace
