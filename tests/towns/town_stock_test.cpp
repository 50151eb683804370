/*
 * Checks how stock_town peoples a town map through the shared player record. The map has to be in
 * place before the call; each group g then gets one creature in player.map_mon[1][g], its cell on
 * the map holds -g, and the creature's under field keeps the ground code. Later tests cover
 * hostility and a map with no room.
 */
#include "towns/town_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/level_generation.h"
#include "../maploop/map_loop_fixture.h"
#include "dungeon/stocking.h"
#include "frame/random.h"

namespace {

class TownStockTest : public MapLoopTest {
 protected:
  // Where each group's code stands; an empty group has none.
  static std::vector<int> cells_of(int g) {
    std::vector<int> cells;
    // Each cell is packed into one number, (3, 7) as 3007; y stays at or below 100, so no two
    // cells share a value.
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y)
        if (player.map[x][y] == -g) cells.push_back(x * 1000 + y);
    return cells;
  }
  // The most hit points a townsman's template allows.
  static int largest_hp() {
    int most = 0;
    // Templates 127 to 182 are searched; 183 is already outside.
    for (int t = 127; t < 183; ++t) most = std::max(most, monsters[t].hp);
    return most;
  }
  static bool listed(const char* const* names, int n, const char* name) {
    for (int i = 0; i < n; ++i)
      if (std::strcmp(names[i], name) == 0) return true;
    return false;
  }
};

TEST_F(TownStockTest, SixtyInhabitantsStandOnOpenGroundAndKeepItUnderThem) {
  copyMap(13);
  player.map_mon[3][7].hp = 12;  // a member left over from the last map
  stock_town();
  for (int g = 1; g <= kGroups; ++g) {
    SCOPED_TRACE(g);
    const Creature& c = player.map_mon[1][g];
    ASSERT_EQ(cells_of(g).size(), 1u);
    EXPECT_TRUE(c.under == 1 || c.under == 7 || c.under == 15) << c.under;
    EXPECT_GE(c.hp, 1);
    EXPECT_LE(c.hp, largest_hp());
    EXPECT_GE(c.exp, c.hp * c.exp_per_hp - 1e-9);
    // Townsfolk stand alone in their groups. This also proves that the leftover third member of
    // group 7 was cleared.
    for (int m = 2; m <= kGroupMembers; ++m) EXPECT_EQ(player.map_mon[m][g].hp, 0);
    if (c.sprite == 161) {
      EXPECT_TRUE(listed(female_names, 28, c.name)) << c.name;
    }
    if (c.sprite == 162) {
      EXPECT_TRUE(listed(male_names, 25, c.name)) << c.name;
    }
  }
}

TEST_F(TownStockTest, AnAssassinFindsMostArmedFolkHostileAndNoCommoner) {
  ready_character(8);
  int armed = 0, armed_hostile = 0;
  for (int visit = 0; visit < 40; ++visit) {
    copyMap(14);
    stock_town();
    for (int g = 1; g <= kGroups; ++g) {
      const Creature& c = player.map_mon[1][g];
      // Only these sprites count as armed, and an attack_kind below 10 counts as hostile.
      const bool is_armed = c.sprite >= 163 && c.sprite <= 175;
      if (!is_armed) {
        EXPECT_GE(c.attack_kind, 10) << c.name;
        continue;
      }
      ++armed;
      if (c.attack_kind < 10) ++armed_hostile;
    }
  }
  ASSERT_GT(armed, 100);
  // Hostility varies by chance, so a share from 0.72 to 0.88 passes.
  EXPECT_NEAR(static_cast<double>(armed_hostile) / armed, 0.8, 0.08);
}

TEST_F(TownStockTest, AMapWithoutOpenGroundIsLeftEmpty) {
  // With walls everywhere, stock_town must still return, placing nobody.
  fill_map(kWallCell, 0);
  stock_town();
  for (int g = 1; g <= kGroups; ++g) {
    EXPECT_EQ(player.map_mon[1][g].hp, 0);
    EXPECT_TRUE(cells_of(g).empty());
  }
}

}  // namespace
