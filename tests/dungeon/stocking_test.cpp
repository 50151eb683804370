/*
 * Fills dungeon maps with monster groups and checks which templates are drawn, how large the
 * groups are, which side they take and what ground they remember. A test lays out player.map, sets
 * level and difficulty and calls stock, which seeds the generator and runs stock_monsters. The
 * results are read from player.map, where group g stands as the code -g, and from player.map_mon,
 * indexed by member and then group. Tests that stock repeatedly lay the floor again in between, so
 * no cell of the earlier groups remains. The ScaleMonster test calls scale_monster directly,
 * without a map.
 */
#include "dungeon/stocking.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

class StockingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    // A blank quest state and a place other than 16, 28 keep the warden and Eshter cases out
    // unless a test sets them up.
    player.quest_state = ' ';
    player.cur_link = 9;
    player.place_x = 78;
    player.place_y = 24;
    lay_floor();
  }

  // Wall round a floor of 3..98 x 3..98.
  static void lay_floor() {
    fill(kWallCell);
    for (int x = 3; x <= 98; ++x)
      for (int y = 3; y <= 98; ++y) player.map[x][y] = kFloorCell;
  }

  // Index 0 is filled as well, so nothing of an earlier map survives in the border.
  static void fill(int code) {
    for (int x = 0; x <= 100; ++x)
      for (int y = 0; y <= 100; ++y) player.map[x][y] = code;
  }

  // Seeding directly before the call makes the result depend only on the seed and the current
  // state, so a run can be repeated exactly.
  static void stock(unsigned seed) {
    set_random_seed(seed);
    stock_monsters();
  }

  // Calls f(member, group, record) for every live member.
  template <typename F>
  static void each_member(F f) {
    for (int g = 1; g <= kGroups; ++g)
      for (int i = 1; i <= kGroupMembers; ++i)
        if (player.map_mon[i][g].hp > 0) f(i, g, player.map_mon[i][g]);
  }

  static int members_of(int g) {
    int n = 0;
    for (int i = 1; i <= kGroupMembers; ++i) n += player.map_mon[i][g].hp > 0 ? 1 : 0;
    return n;
  }

  // A message line without the blanks the panel pads it with.
  static std::string panel_line(int i) {
    std::string line = messages[i];
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  }

  // Kinds from 10 upward are the peaceful ones, so 9 is still hostile.
  static bool peaceful(const Creature& c) { return c.attack_kind > 9; }
};

TEST_F(StockingTest, TemplatesComeFromTheLevelWindowInGroupsSizedByDifficulty) {
  // In these rows the highest template level is difficulty + dlevel / 4 and the lowest is five
  // less, held within 1 to 20. Level 9 with difficulty 8 gives 8 + 2 = 10 and 10 - 5 = 5; level 10
  // with difficulty 30 gives 32, and 27 is cut to 20.
  const struct {
    int dlevel, difficulty, lo, hi, members;
  } cases[] = {
      {1, 1, 1, 1, 1},     // the band cannot start below 1
      {3, 3, 1, 3, 1},
      {9, 8, 5, 10, 2},    // dlevel / 4 adds to the difficulty
      {4, 19, 15, 20, 4},
      {10, 30, 20, 32, 5},  // the low end stops at 20, five members from 20 on
  };
  for (const auto& c : cases) {
    player.dlevel = static_cast<byte>(c.dlevel);
    player.difficulty = static_cast<byte>(c.difficulty);
    lay_floor();
    stock(static_cast<unsigned>(c.dlevel * 100 + c.difficulty));
    SCOPED_TRACE("level " + std::to_string(c.dlevel) + " difficulty " + std::to_string(c.difficulty));
    int cells = 0;
    for (int x = 3; x <= 98; ++x)
      for (int y = 3; y <= 98; ++y) cells += player.map[x][y] < 0 ? 1 : 0;
    EXPECT_EQ(cells, kGroups);
    for (int g = 1; g <= kGroups; ++g) ASSERT_EQ(members_of(g), c.members) << "group " << g;
    // A failed ASSERT inside the lambda leaves only the lambda, so the remaining members are still
    // visited.
    each_member([&](int, int, const Creature& m) {
      ASSERT_GE(m.level, c.lo);
      ASSERT_LE(m.level, c.hi);
      ASSERT_LT(m.number, kRandomTemplates);
    });
  }
}

TEST_F(StockingTest, AtMostFivePeacefulGroupsAndEveryMemberOnItsLeadersSide) {
  player.dlevel = 4;
  player.difficulty = 12;
  // Counts the seeds that reach the limit. Without it the test would also pass if hardly any
  // peaceful group were ever made.
  int budget_spent = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    lay_floor();
    stock(seed);
    int peaceful_groups = 0;
    for (int g = 1; g <= kGroups; ++g) {
      // Member 1 leads the group, and the side it takes is the one the other rows are held to.
      const Creature& leader = player.map_mon[1][g];
      peaceful_groups += peaceful(leader) ? 1 : 0;
      for (int i = 2; i <= kGroupMembers; ++i) {
        if (player.map_mon[i][g].hp > 0) {
          ASSERT_EQ(peaceful(player.map_mon[i][g]), peaceful(leader)) << "seed " << seed;
        }
      }
    }
    ASSERT_LE(peaceful_groups, kPeacefulGroups) << "seed " << seed;
    budget_spent += peaceful_groups == kPeacefulGroups ? 1 : 0;
  }
  EXPECT_GT(budget_spent, 100);  // the budget really is what stops them
}

TEST_F(StockingTest, MembersStartUnawareWithDrawnHitPointsAndTheirExperience) {
  player.dlevel = 6;
  player.difficulty = 3;  // a total short enough for the message panel
  stock(77);
  double total = 0;
  each_member([&](int, int g, const Creature& m) {
    const Creature& t = monsters[m.number];
    // The sign carries the state and the size carries the speed: a monster that has not noticed
    // the character holds its template's speed negated.
    EXPECT_EQ(m.speed, -t.speed);
    EXPECT_GE(m.hp, 1);
    EXPECT_LE(m.hp, t.hp);
    // Experience follows the hit points actually drawn: a base of 20 with 2 per hit point and 6
    // hit points comes to 32.
    EXPECT_DOUBLE_EQ(m.exp, t.exp + m.hp * t.exp_per_hp);
    EXPECT_EQ(m.under, kFloorCell) << "group " << g;
    total += m.exp;
  });
  char expected[40];
  std::snprintf(expected, sizeof expected, "Total Experience=%.0f", total);
  // The newest message is on the panel's last line, so the heading, which is written before the
  // total, stands one line higher.
  EXPECT_EQ(panel_line(kMessageLines - 1), expected);
  EXPECT_EQ(panel_line(kMessageLines - 2), "Stocking Monsters...");
}

TEST_F(StockingTest, GroupsRememberTheGroundTheyStandOn) {
  fill(kWallCell);
  // Cells that share a side differ in terrain, so a group that remembered the ground beside it
  // instead of its own would be noticed.
  for (int x = 3; x <= 98; ++x)
    for (int y = 3; y <= 98; ++y) player.map[x][y] = (x + y) % 2 ? kPlainsCell : kHillsCell;
  player.map[50][50] = kForestCell;
  player.map[51][50] = 8;  // desert takes no group
  player.dlevel = 1;
  player.difficulty = 5;
  stock(5);
  for (int x = 3; x <= 98; ++x)
    for (int y = 3; y <= 98; ++y) {
      const int code = player.map[x][y];
      if (code >= 0) continue;
      const int expected = x == 50 && y == 50 ? kForestCell : (x + y) % 2 ? kPlainsCell : kHillsCell;
      // A cell of -7 belongs to group 7, so the negated code picks the group and row 1 its leader,
      // whose under holds the covered terrain.
      EXPECT_EQ(player.map_mon[1][-code].under, expected) << x << "," << y;
    }
  EXPECT_EQ(player.map[51][50], 8);
}

TEST_F(StockingTest, TheThroneAtSixteenTwentyEightKeepsOnlyWardensOnItsDeepestLevel) {
  player.place_x = 16;
  player.place_y = 28;
  player.difficulty = 27;
  player.dlevel = 10;
  stock(8);
  // Difficulty 27 is past 20, so each group has five members.
  for (int g = 1; g <= kGroups; ++g) ASSERT_EQ(members_of(g), 5);
  each_member([](int, int, const Creature& m) { ASSERT_EQ(m.number, kWardenTemplate); });

  // One condition is changed at a time: first the level, with the same entrance, then the
  // entrance, back on level 10.
  player.dlevel = 9;
  lay_floor();
  stock(8);
  each_member([](int, int, const Creature& m) { ASSERT_NE(m.number, kWardenTemplate); });

  player.place_y = 29;  // another entrance
  player.dlevel = 10;
  lay_floor();
  stock(8);
  each_member([](int, int, const Creature& m) { ASSERT_NE(m.number, kWardenTemplate); });
}

TEST_F(StockingTest, EshterStandsAloneInAForceFieldOnTheGatewaysLastLevel) {
  player.quest_state = '*';
  player.dlevel = 5;
  player.difficulty = 25;
  stock(21);
  const Creature& eshter = player.map_mon[1][1];
  EXPECT_EQ(eshter.number, kEshterTemplate);
  EXPECT_LT(eshter.speed, 0);
  // Group 1 is Eshter's own, so its other rows must be empty, while the remaining groups keep the
  // five members that difficulty 25 gives.
  for (int i = 2; i <= kGroupMembers; ++i) EXPECT_EQ(player.map_mon[i][1].hp, 0);
  for (int g = 2; g <= kGroups; ++g) EXPECT_EQ(members_of(g), 5);
  // Zero means not found, which works because the search starts at 1.
  int x0 = 0, y0 = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      if (player.map[x][y] == -1) x0 = x, y0 = y;
    }
  ASSERT_NE(x0, 0);
  for (int x = x0 - 2; x <= x0 + 2; ++x)
    for (int y = y0 - 2; y <= y0 + 2; ++y) {
      // The field reaches two cells each way, a square of 24 cells around Eshter when nothing cuts
      // it. Cells outside 3 to 98 are left out because the outer wall has to stay there.
      if ((x != x0 || y != y0) && x >= 3 && x <= 98 && y >= 3 && y <= 98) {
        EXPECT_EQ(player.map[x][y], kForceFieldCell) << x << "," << y;
      }
    }
}

// With a single cell to stand on near the corner the field is cut at the
// outer wall, and the other groups find no room at all.
TEST_F(StockingTest, EshtersFieldNeverOpensTheOuterWall) {
  fill(kWallCell);
  player.map[3][4] = kFloorCell;
  player.quest_state = '*';
  player.dlevel = 5;
  player.difficulty = 25;
  stock(2);
  EXPECT_EQ(player.map[3][4], -1);
  EXPECT_EQ(player.map_mon[1][1].number, kEshterTemplate);
  for (int g = 2; g <= kGroups; ++g) EXPECT_EQ(members_of(g), 0);
  // Two cells out from 3, 4 would reach column 1 and row 2, both part of the outer wall.
  for (int i = 0; i <= 100; ++i)
    for (int edge : {0, 1, 2}) {
      EXPECT_EQ(player.map[edge][i], kWallCell);
      EXPECT_EQ(player.map[i][edge], kWallCell);
    }
  // 5, 6 is two cells away in both directions and so the corner of the field; 6, 4 is three
  // columns away and stays wall.
  EXPECT_EQ(player.map[5][6], kForceFieldCell);
  EXPECT_EQ(player.map[6][4], kWallCell);
}

TEST_F(StockingTest, AMapWithNoGroundForGroupsStaysEmpty) {
  fill(kWallCell);
  player.map_mon[2][7].hp = 9;  // left from the last map
  stock(3);
  // Group 7 is covered too: its old member has to be cleared although no group could be placed.
  for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(members_of(g), 0);
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) ASSERT_EQ(player.map[x][y], kWallCell);
}

// A worn item that makes monsters stronger scales each member after its
// experience is counted, and draws nothing of its own.
TEST_F(StockingTest, StrongerMonstersFromEquipmentLeaveTheExperienceCountAlone) {
  player.dlevel = 8;
  player.difficulty = 9;
  stock(64);
  Creature plain[kGroupMembers + 1][kGroups + 1];
  // This copies raw bytes, so plain must have the same bounds as map_mon; another row length would
  // shift members into the wrong groups.
  std::memcpy(plain, player.map_mon, sizeof plain);
  const std::string plain_total = messages[kMessageLines - 1];

  Item& amulet = player.inv[kNeck1];
  amulet.type = 9;
  amulet.enchant_count = 1;
  amulet.enchantments[0] = 1903;  // monsters three levels higher
  ASSERT_EQ(get_monster_level_plus(), 3);
  lay_floor();
  // With the same seed as the first run, member i of group g can be compared directly with its
  // unscaled self.
  stock(64);
  EXPECT_EQ(messages[kMessageLines - 1], plain_total);
  each_member([&](int i, int g, const Creature& m) {
    const Creature& p = plain[i][g];
    EXPECT_EQ(m.number, p.number);
    EXPECT_EQ(m.level, p.level + 3);
    // The share per level is a whole-number division: 10 hit points at level 4 give 2 per level,
    // so three levels add 6.
    EXPECT_EQ(m.hp, p.hp + 3 * (p.hp / p.level));
  });
}

TEST(ScaleMonster, GrowsEachValueByItsShareOfALevel) {
  Creature c{};
  c.level = 4;
  c.hp = 10;
  c.missile = 9;
  c.damage = 7;
  c.defence = 3;
  c.exp = 100;
  c.exp_per_hp = 2.5;
  scale_monster(c, 2);
  EXPECT_EQ(c.level, 6);
  EXPECT_EQ(c.hp, 14);       // 10 / 4 = 2 per level
  EXPECT_EQ(c.missile, 13);  // 9 / 4 = 2
  EXPECT_EQ(c.damage, 9);    // 7 / 4 = 1
  EXPECT_EQ(c.defence, 3);   // 3 / 4 = 0
  // Experience is not cut to whole numbers: 100 / 4 * 2 adds 50, and 2.5 / 4 * 2 adds 1.25.
  EXPECT_DOUBLE_EQ(c.exp, 150);
  EXPECT_DOUBLE_EQ(c.exp_per_hp, 3.75);

  Creature empty{};  // no level: nothing to divide by
  empty.hp = 5;
  scale_monster(empty, 3);
  // The level still rises from 0 to 3, but with no share to work out the hit points stay as they
  // were.
  EXPECT_EQ(empty.level, 3);
  EXPECT_EQ(empty.hp, 5);
}

}  // namespace
