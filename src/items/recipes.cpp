/*
 * Looks up recipes by number, writes them out as text, and finds the one that fits a tool and a
 * set of chosen items. Recipe numbers are positions in the recipe table, and they are checked
 * against its end before a row is read. Knowledge of a recipe is kept in the same lore_seen array
 * that marks read texts, in a range of its own. Names and tools are resolved through
 * find_linked_item, so they depend on the link numbers of the item templates.
 */
#include "items/recipes.h"

#include <algorithm>
#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "items/item_record.h"

namespace {

constexpr int kFirstRecipeMark = 4000;  // lore_seen 4000 + k: recipe k known
constexpr int kRecipeEnd = 998;         // a result above this ends the table

// Counts up to the end record or the table's size, whichever comes first. The count is taken anew
// on each call.
int recipes_in_table() {
  int count = 0;
  while (count < recipes_records && recipes[count].result <= kRecipeEnd) ++count;
  return count;
}

bool in_table(int recipe) { return recipe >= 0 && recipe < recipes_in_table(); }

bool has_mark(int recipe) {
  return kFirstRecipeMark + recipe < static_cast<int>(sizeof player.lore_seen);
}

std::string template_name(const Item& item) {
  return std::string(item.name, strnlen(item.name, sizeof item.name));
}

// Tries one recipe against the rows; every row is open again for each recipe.
bool recipe_matches(const Recipe& recipe, const int (&links)[kIngredientRows],
                    const bool (&chosen)[kIngredientRows]) {
  // A working copy of the chosen rows. Each ingredient closes the row it takes, so a recipe that
  // names link 5 twice needs two chosen rows of link 5.
  bool open[kIngredientRows];
  std::copy(std::begin(chosen), std::end(chosen), open);
  for (int d : recipe.ingredients) {
    int row = 0;
    while (row < kIngredientRows && !(open[row] && links[row] == d)) ++row;
    if (row < kIngredientRows) open[row] = false;
    else if (d != 0) return false;
  }
  // A row still open is an item the recipe does not use, and that refuses the match.
  return std::none_of(std::begin(open), std::end(open), [](bool o) { return o; });
}

std::string recipe_text(int recipe) {
  std::string text = "Recipe: ";
  const Item* made = in_table(recipe) && recipes[recipe].result != 0
                         ? find_linked_item(recipes[recipe].result)
                         : nullptr;
  if (made == nullptr) return text;
  const Recipe& r = recipes[recipe];
  text += template_name(*made) + "\nCraft Item:";
  const Item* tool = r.tool != 0 ? find_linked_item(r.tool) : nullptr;
  if (r.tool != 0 && tool == nullptr) return text;
  text += "\n  " + (tool != nullptr ? template_name(*tool) : std::string("none"));
  text += "\nIngredients:";
  for (int link : r.ingredients) {
    const Item* ingredient = link != 0 ? find_linked_item(link) : nullptr;
    if (ingredient != nullptr) text += "\n  " + template_name(*ingredient);
  }
  return text;
}

}  // namespace

std::string recipe_string(int recipe) {
  std::string text = recipe_text(recipe);
  // Done once on the finished text, so the names of the item made, the tool and the ingredients
  // are all covered.
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

bool recipe_known(int recipe) {
  // The range tests must come first, as they keep the index inside lore_seen.
  return in_table(recipe) && has_mark(recipe) && player.lore_seen[kFirstRecipeMark + recipe] != 0;
}

void learn_recipe(int recipe) {
  if (in_table(recipe) && has_mark(recipe)) player.lore_seen[kFirstRecipeMark + recipe] = 1;
}

int recipe_result(int recipe) { return in_table(recipe) ? recipes[recipe].result : 0; }

std::vector<int> known_recipes() {
  std::vector<int> known;
  for (int k = 0; k < recipes_in_table(); ++k)
    if (recipe_known(k)) known.push_back(k);
  return known;
}

int matching_recipe(int tool_link, const int (&links)[kIngredientRows],
                    const bool (&chosen)[kIngredientRows]) {
  for (int k = 0; k < recipes_in_table(); ++k)
    if (recipes[k].tool == tool_link && recipe_matches(recipes[k], links, chosen)) return k;
  return -1;
}
