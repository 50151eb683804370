/*
 * Checks how overland encounters arise: the terrain underfoot gives a chance out of 200, the
 * character's level gives a window of creature levels and a group size, and templates inside that
 * window fill group 1. The tests run on the global player and monsters table with a fixed seed,
 * and the character stands on (20, 20), whose code stand_on() changes.
 */
#include "overland/encounters.h"

#include <gtest/gtest.h>

#include "data/state.h"
#include "data/tables.h"
#include "game/game.h"
#include "frame/random.h"

namespace {

class EncounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    set_random_seed(11);
    player.pos_x = player.pos_y = 20;
    player.level = 1;
  }
  void stand_on(int code) { player.map[20][20] = code; }
  static int members() {
    int n = 0;
    for (int i = 1; i <= 5; ++i) n += player.map_mon[i][1].hp > 0 ? 1 : 0;
    return n;
  }
};

// Codes without a rule of their own, such as 0 and 177, get the same 3 as code 1.
TEST_F(EncounterTest, ChanceByTerrain) {
  struct Case {
    int code, chance;
  };
  const Case cases[] = {{1, 3},  {2, 7},  {3, 0},  {4, 0},  {5, 0},  {6, 5},  {7, 3},
                        {8, 2},  {9, 6},  {10, 3}, {11, 0}, {12, 0}, {13, 3}, {17, 0},
                        {18, 3}, {19, 5}, {20, 0}, {31, 3}, {32, 3}, {177, 3}, {0, 3}};
  for (const Case& c : cases) EXPECT_EQ(encounter_chance(c.code), c.chance) << c.code;
}

TEST_F(EncounterTest, TheGroupSuitsTheCharactersLevel) {
  struct Case {
    int level, lo, hi, size;
  };
  // In these cases hi is level / 3 but at least 1: level 2 gives 1, level 15 gives 5 and level 90
  // gives 30. The size stops at 5.
  const Case cases[] = {{1, 1, 1, 1}, {2, 1, 1, 1}, {15, 1, 5, 5}, {30, 4, 10, 5},
                        {9, 1, 3, 3}, {90, 20, 30, 5}};
  for (const Case& c : cases) {
    const EncounterWindow w = encounter_window(c.level);
    EXPECT_EQ(w.lo, c.lo) << c.level;
    EXPECT_EQ(w.hi, c.hi) << c.level;
    EXPECT_EQ(w.size, c.size) << c.level;

    player.level = static_cast<unsigned short>(c.level);
    // Filling the five places first shows that a smaller group clears the rest: at level 1 one
    // member may remain, not five.
    for (int i = 1; i <= 5; ++i) player.map_mon[i][1].hp = 7;  // a group left from before
    stand_on(9);
    stock_encounter();
    EXPECT_EQ(members(), c.size) << c.level;
    for (int i = 1; i <= c.size; ++i) {
      const Creature& m = player.map_mon[i][1];
      const Creature& t = monsters[m.number];
      EXPECT_GE(m.level, c.lo) << c.level;
      EXPECT_LE(m.level, c.hi) << c.level;
      EXPECT_LE(m.attack_kind, 9) << "a peaceful creature attacks, level " << c.level;
      EXPECT_GE(m.hp, 1);
      EXPECT_LE(m.hp, t.hp);
      EXPECT_DOUBLE_EQ(m.exp, t.exp + m.hp * t.exp_per_hp);
      EXPECT_EQ(m.under, 9);
    }
  }
}

TEST_F(EncounterTest, ARollBelowTheChanceStocksTheGroup) {
  for (int code : {1, 2, 9}) {
    stand_on(code);
    int met = 0;
    for (int turn = 0; turn < 3000; ++turn) {
      // The roll roll_encounter will make, read ahead.
      const auto state = random_state();
      const bool due = u_random(200) < encounter_chance(code);
      set_random_state(state);
      // Emptied before the roll, so a living leader afterwards can only come from this turn.
      player.map_mon[1][1].hp = 0;
      EXPECT_EQ(roll_encounter(), due) << code << " turn " << turn;
      EXPECT_EQ(player.map_mon[1][1].hp > 0, due);
      met += due ? 1 : 0;
    }
    EXPECT_GT(met, 0) << code;
  }
}

TEST_F(EncounterTest, NoEncounterInMountainsWaterCitiesEntrancesOrVillages) {
  for (int code : {3, 4, 5, 11, 17}) {
    stand_on(code);
    for (int turn = 0; turn < 2000; ++turn) ASSERT_FALSE(roll_encounter()) << code;
    EXPECT_EQ(player.map_mon[1][1].hp, 0);
  }
}

TEST_F(EncounterTest, ATableWithoutAFittingTemplateEndsTheSearch) {
  Creature table[3] = {};
  table[0].level = 1;
  table[0].attack_kind = 10;  // peaceful
  table[1].level = 5;
  table[2].level = 5;
  table[2].attack_kind = 20;  // one to talk to
  struct Case {
    int lo, hi, expected;
  };
  // Level 1 has just a peaceful template, levels 2 to 4 have none, and of the two at level 5 one
  // is to be talked to. That leaves index 1 as the sole candidate, so the expected result does not
  // depend on a random choice.
  const Case cases[] = {{1, 1, -1}, {2, 4, -1}, {5, 5, 1}, {1, 30, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(pick_encounter_template({c.lo, c.hi, 1}, table, 3), c.expected) << c.lo;
  EXPECT_EQ(pick_encounter_template({1, 30, 1}, table, 0), -1);
}

}  // namespace
