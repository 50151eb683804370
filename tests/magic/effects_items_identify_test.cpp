// The two effects that reach into the items' own rules: identifying an item,
// which rolls a rolled item first, and reading a recipe, which makes it known
// at the crafting screen.
#include <gtest/gtest.h>

#include <string>

#include "../maploop/map_commands_fixture.h"
#include "data/item_codes.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "items/recipes.h"
#include "magic/effects.h"

namespace {

class ItemEffects : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    count_world_tables();
    in_arena = 'N';
  }
};

TEST_F(ItemEffects, IdentificationRollsARolledItemOnce) {
  Item& sword = player.inv[2];
  sword = objects[461];  // the rolled Sword
  ASSERT_EQ(sword.effect_class, kRolledItem);
  sword.level = 4;  // as taken up four levels deep
  term.push_text("b");
  term.push_text(std::string(1, 13));
  special(12);
  EXPECT_EQ(sword.level, -1);
  EXPECT_NE(sword.effect_class, kRolledItem);
  EXPECT_NE(std::string(sword.name).find("Sword of the "), std::string::npos) << sword.name;
  EXPECT_GE(sword.power, 12);  // 3 x 4 and half a spread
  EXPECT_GE(sword.enchant_count, 1);
  EXPECT_EQ(stats.items_identified, 1);
}

TEST_F(ItemEffects, ReadingARecipeShowsItAndMakesItKnown) {
  term.push_text(" ");  // the key that leaves the scroll
  special(79);
  const std::vector<int> known = known_recipes();
  ASSERT_EQ(known.size(), 1u);
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
