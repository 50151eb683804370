// Crafting: the recipe text, known recipes, which recipe a choice makes, and
// the crafting screen driven by keys. The recipes are the world's own: recipe
// 0 makes a Brewed Healing Draught on the Hot Plate from an Empty Vial,
// Spring Water and Bloodroot; recipe 1 a Strong Healing Draught from the same
// with a second Bloodroot and Wild Honey.
#include "items/crafting.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables.h"
#include "item_fixture.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "items/recipes.h"

namespace {

constexpr int kHotPlate = 503, kNeedle = 504;
constexpr int kVial = 564, kWater = 565, kHoney = 567, kBloodroot = 568;

struct MatchCase {
  const char* what;
  int tool;
  int links[kIngredientRows];
  int expected;
};

TEST(MatchingRecipe, ChosenRowsAgainstTheRecipes) {
  const MatchCase cases[] = {
      {"in recipe order", kHotPlate, {kVial, kWater, kBloodroot}, 0},
      {"in any rows", kHotPlate, {0, kBloodroot, 0, 0, kVial, 0, 0, 0, 0, kWater}, 0},
      {"the longer recipe", kHotPlate, {kHoney, kBloodroot, kWater, kBloodroot, kVial}, 1},
      {"an extra ingredient", kHotPlate, {kVial, kWater, kBloodroot, kHoney}, -1},
      {"a needed one twice", kHotPlate, {kVial, kWater, kBloodroot, kBloodroot}, -1},
      {"the wrong tool", kNeedle, {kVial, kWater, kBloodroot}, -1},
      {"no tool", 0, {kVial, kWater, kBloodroot}, -1},
      {"nothing chosen", kHotPlate, {}, -1},
  };
  for (const MatchCase& c : cases) {
    bool chosen[kIngredientRows] = {};
    for (int n = 0; n < kIngredientRows; ++n) chosen[n] = c.links[n] != 0;
    EXPECT_EQ(matching_recipe(c.tool, c.links, chosen), c.expected) << c.what;
  }
}

TEST(MatchingRecipe, ChosenItemOfLinkZeroFillsAnEmptyField) {
  const int links[kIngredientRows] = {kVial, kWater, 0, kBloodroot};
  const bool chosen[kIngredientRows] = {true, true, true, true};
  EXPECT_EQ(matching_recipe(kHotPlate, links, chosen), 0);
}

TEST(RecipeText, NamesTheItemToolAndIngredients) {
  EXPECT_EQ(recipe_string(0),
            "Recipe: Brewed Healing Draught\nCraft Item:\n  Hot Plate\nIngredients:\n"
            "  Empty Vial\n  Spring Water\n  Bloodroot");
  for (int out : {-1, 100000, recipes_records}) EXPECT_EQ(recipe_string(out), "Recipe: ") << out;
}

TEST(KnownRecipes, LearntInTableOrderAndNeverOutsideTheRecord) {
  reset_game_state();
  EXPECT_TRUE(known_recipes().empty());
  learn_recipe(7);
  learn_recipe(2);
  learn_recipe(-1);
  learn_recipe(100000);
  EXPECT_EQ(known_recipes(), (std::vector<int>{2, 7}));
  EXPECT_TRUE(recipe_known(7));
  EXPECT_FALSE(recipe_known(-1));
  EXPECT_FALSE(recipe_known(100000));
  reset_game_state();
}

class CraftingScreen : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    pack_link(1, kHotPlate);
    pack_link(2, kVial);
    pack_link(3, kWater);
    pack_link(4, kBloodroot);
    pack_link(5, kBloodroot);
    player.hp = player.max_hp = 40;
  }
  void pack_link(int place, int link) { player.pack[place] = *find_linked_item(link); }
  // Keys that choose pack place `place` (1..16) on the pack screen.
  void choose(int place) {
    keys(std::string(1, 13) + std::string(place - 1, '2') + std::string(1, 13));
  }
  std::string row(int r) const { return term.row_text(r - 1); }
};

TEST_F(CraftingScreen, KnownRecipeIsMadeAndOfferedIdentified) {
  learn_recipe(0);
  choose(1);  // the craft item row
  keys("2");
  choose(3);
  keys("2");
  choose(2);
  keys("2");
  choose(4);
  keys("M");
  keys("PQ");  // on the inventory screen: pack the draught, leave
  crafting();
  for (int place : {3, 4}) EXPECT_EQ(player.pack[place].type, 0) << place;
  EXPECT_EQ(player.pack[1].link, kHotPlate);  // the tool is kept
  EXPECT_EQ(player.pack[5].link, kBloodroot);
  EXPECT_EQ(player.pack[2].link, 600);  // packed into the first free place
  EXPECT_EQ(player.pack[2].level, -1);
  EXPECT_EQ(stats.items_crafted, 1);
  EXPECT_EQ(player.hp, 40);
}

TEST_F(CraftingScreen, MadeItemShowsOnTheUpInAirRow) {
  choose(1);
  keys("2");
  choose(2);
  keys("2");
  choose(3);
  keys("2");
  choose(4);
  keys("M");
  keys("Q");
  crafting();
  // The charges show: the draught is identified.
  EXPECT_EQ(row(3).substr(0, 48), "->     Up in air      : Brewed Healing Draught (");
}

TEST_F(CraftingScreen, WrongMixExplodesAndKeepsEverything) {
  choose(1);
  keys("2");
  choose(2);
  keys("2");
  choose(4);
  keys("2");
  choose(5);  // two Bloodroots and no water
  keys("M");
  const Item before[6] = {player.pack[0], player.pack[1], player.pack[2],
                          player.pack[3], player.pack[4], player.pack[5]};
  crafting();
  EXPECT_NE(row(21).find("KABBBBBOOOOOOOOOOOOOOOOOOOOOOOMMMMMMMMMM"), std::string::npos);
  EXPECT_EQ(row(21).find("KAB"), 19u);
  EXPECT_EQ(term.color_at(19, 20), 12);
  EXPECT_LE(player.hp, 40);
  EXPECT_GT(player.hp, 0);
  for (int place = 1; place <= 5; ++place)
    EXPECT_EQ(player.pack[place].link, before[place].link) << place;
  EXPECT_EQ(stats.items_crafted, 0);
}

TEST_F(CraftingScreen, OneRecordIsNeverInTwoRows) {
  choose(2);  // the vial as the craft item...
  keys("2");
  choose(2);  // ...then moved to ingredient 1
  keys(std::string(1, 27));
  crafting();
  EXPECT_EQ(row(7).substr(9, 10), "          ");
  EXPECT_EQ(row(10).substr(9, 10), "Empty Vial");
}

TEST_F(CraftingScreen, PagesWrapThroughTheKnownRecipes) {
  learn_recipe(0);
  learn_recipe(1);
  keys("3");  // the second
  keys("3");  // the first again
  keys("9");  // the second
  keys(std::string(1, 27));
  crafting();
  EXPECT_EQ(row(4).substr(45, 30), "Strong Healing Draught        ");
  EXPECT_EQ(row(7).substr(45, 12), "  Hot Plate ");
  EXPECT_EQ(row(13).substr(45, 12), "  Bloodroot ");
  EXPECT_EQ(row(14).substr(45, 12), "  Wild Honey");
}

TEST_F(CraftingScreen, NoRecipeKnownShowsAnEmptyPanelAndNothingChosenMakesNothing) {
  keys("39M");
  keys(std::string(1, 27));
  crafting();
  EXPECT_EQ(row(2).substr(45, 6), "Recipe");
  EXPECT_EQ(row(4).substr(39, 40), std::string(40, ' '));
  EXPECT_EQ(row(22).substr(9, 60),
            "<ESC>quit, <ENTER>Select Craft Item/Ingredient, <M>ake Item ");
  EXPECT_EQ(row(21).substr(19, 33), "Choose what to make it from first");
  EXPECT_EQ(player.hp, 40);
}

}  // namespace
