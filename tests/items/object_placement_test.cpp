/*
 * Drops items through place_object from the game's own object tables and inspects what lands in
 * player.floor. The fixture fixes the seed, month and player settings before each test, so runs
 * repeat. Tests that place many items free the slot again by setting its type to 0. The last test
 * checks random_enchant by itself, splitting its codes into kind and amount.
 */
#include "items/object_placement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/globals.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "game/game.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

class ObjectPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    NO_OF_OBJECTS = count_objects(objects, objects_records);
    set_random_seed(5);
    date[kMonth] = 4;
    player.dlevel = 5;
    player.difficulty = 8;
  }
};

TEST_F(ObjectPlacementTest, ALevelOneMonsterLeavesOnlyLevelOneThingsInTheirSeason) {
  for (int i = 0; i < 400; ++i) {
    const int k = place_object(1);
    ASSERT_GE(k, 1);
    const Item& it = player.floor[k];
    EXPECT_EQ(std::abs(it.level), 1) << it.name;
    // A negative month ties an item to that month: -4 may appear in this season, -5 may not.
    EXPECT_FALSE(it.month < 0 && -it.month != 4) << it.name;
    player.floor[k].type = 0;
  }
}

TEST_F(ObjectPlacementTest, ChargesAreRolledAndAnEnchantedItemsKindsDiffer) {
  int rolled = 0, enchanted = 0;
  for (int i = 0; i < 1500; ++i) {
    const int k = place_object(30);
    ASSERT_GE(k, 1);
    Item& it = player.floor[k];
    EXPECT_LE(std::abs(it.level), 30);
    if (it.charges > 0) ++rolled;
    std::set<int> kinds;
    for (int e = 0; e < it.enchant_count; ++e) kinds.insert(it.enchantments[e] / 100);
    // A repeated kind, such as 103 beside 105, would leave the set smaller than the count.
    EXPECT_EQ(static_cast<int>(kinds.size()), it.enchant_count) << it.name;
    enchanted += it.enchant_count > 0;
    // 1500 items would overrun the 999 slots if they were not freed.
    it.type = 0;
  }
  EXPECT_GT(rolled, 0);
  EXPECT_GT(enchanted, 0);
}

TEST_F(ObjectPlacementTest, AFullFloorListMakesNothing) {
  for (int k = 1; k < 1000; ++k) player.floor[k].type = 7;
  EXPECT_EQ(place_object(5), -1);
}

TEST_F(ObjectPlacementTest, ALevelNoTemplateHasEndsTheSearch) {
  EXPECT_EQ(place_object(0), -1);
  EXPECT_EQ(place_object(-3), -1);
}

TEST_F(ObjectPlacementTest, RandomBonusesAvoidTheGivenKindsAndMagicLevelHasNoAmount) {
  for (int i = 0; i < 2000; ++i) {
    // The arguments are codes, and the kinds 19, 5 and 21 taken from them are barred.
    const int code = random_enchant(1900, 500, 2100);
    const int kind = code / 100, amount = code % 100;
    EXPECT_GE(kind, 1);
    EXPECT_LE(kind, 21);
    EXPECT_NE(kind, 19);
    EXPECT_NE(kind, 5);
    EXPECT_NE(kind, 21);
    if (kind == 7 || kind == 8 || kind == 17) EXPECT_TRUE(amount % 10 == 0 && amount >= 10 && amount <= 50);
    else if (kind >= 9 && kind <= 11) EXPECT_TRUE(amount >= 1 && amount <= 16);
    else EXPECT_TRUE(amount >= 1 && amount <= 5) << code;
  }
  int magic_levels = 0;
  for (int i = 0; i < 2000; ++i) {
    // Kinds start at 1, so zeros bar none and kind 19 can come up; it carries amount 0, hence
    // exactly 1900.
    const int code = random_enchant(0, 0, 0);
    if (code / 100 != 19) continue;
    ++magic_levels;
    EXPECT_EQ(code, 1900);
  }
  EXPECT_GT(magic_levels, 0);
}

}  // namespace
