// Crafting recipes: their text, which of them the character knows, and which
// recipe a chosen tool and ingredients make.
#pragma once

#include <string>
#include <vector>

constexpr int kIngredientRows = 10;

// The recipe's text, lines joined by line breaks: "Recipe: " and the item
// made, "Craft Item:", the tool's name (or "  none"), "Ingredients:" and one
// line per ingredient; underscores read as blanks. A recipe out of range, or
// whose item made names no template, is "Recipe: " alone; a tool that names
// no template ends the text after "Craft Item:".
std::string recipe_string(int recipe);

// Known recipes are marked in the character's reading record; a recipe
// number beyond the table, or beyond the record, is never known.
bool recipe_known(int recipe);
void learn_recipe(int recipe);
// The known recipes' numbers, in table order.
std::vector<int> known_recipes();

// The link number of the item a recipe makes; 0 for a recipe out of range.
int recipe_result(int recipe);

// The first recipe, in table order, made with a tool of link number
// `tool_link` from the chosen rows: every ingredient the recipe names matches
// a chosen row of its own and no chosen row is left over (a chosen item of
// link number 0 is taken by an empty ingredient field). -1 when none.
int matching_recipe(int tool_link, const int (&links)[kIngredientRows],
                    const bool (&chosen)[kIngredientRows]);
