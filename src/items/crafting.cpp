/*
 * Runs the crafting screen, where the player picks a craft item and ingredients from the pack and
 * tries to make something of them. Choices are held as pack places, not copies, so nothing in the
 * pack changes until the player presses M. make then matches the links of the chosen items against
 * the recipes, and either the ingredients are replaced by a new item or the mix explodes. Either
 * result closes the screen.
 */
#include "items/crafting.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "data/last_harm.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "items/recipes.h"
#include "ui/prompts.h"

namespace {

constexpr int kToolRow = 7;
constexpr int kFirstIngredientRow = 10;
constexpr int kCursorRows = kIngredientRows + 1;  // the tool's row, then the ingredients
constexpr int kPanelColumn = 46;
constexpr int kExplosionPause = 5000;

// The screen's choices are pack places (1..32), 0 for none; row 0 is the
// craft item, rows 1..10 the ingredients.
struct Choices {
  int place[kCursorRows] = {};
};

// Cursor 0 is row 7, cursor 1 is row 10 and cursor 10 is row 19; the rows between hold the
// headings.
int screen_row(int cursor) { return cursor == 0 ? kToolRow : kFirstIngredientRow + cursor - 1; }

void write_in(int colour, int column, int row, const char* text) {
  textcolor(colour);
  write_at(column, row, text);
}

void draw_recipe_panel(const std::vector<int>& known, std::size_t current) {
  textcolor(0);
  // Blanking the whole right side first keeps the lines of a longer recipe from showing under a
  // shorter one.
  for (int row = 1; row <= 19; ++row) write_at(40, row, "                                        ");
  write_in(15, kPanelColumn, 2, "Recipe");
  if (known.empty()) return;
  std::istringstream text(recipe_string(known[current]));
  std::string line;
  const char* const kHeadings[] = {nullptr, "Craft Item:", nullptr, "Ingredients:"};
  for (int n = 0; std::getline(text, line); ++n) {
    // The panel relies on the line order of recipe_string: title, heading, craft item, heading,
    // ingredients. sizeof counts the closing NUL, so 1 is taken off to cut exactly "Recipe: ".
    // Ingredients start at n = 4 on row 10, level with the player's own list, and stop at row 19.
    if (n == 0) write_in(3, kPanelColumn, 4, line.substr(sizeof "Recipe: " - 1).c_str());
    else if (n == 1 || n == 3) write_in(2, kPanelColumn, n == 1 ? 6 : 9, kHeadings[n]);
    else if (n == 2) write_in(3, kPanelColumn, 7, line.c_str());
    else if (n + 6 <= 19) write_in(3, kPanelColumn, n + 6, line.c_str());
  }
}

void draw_screen(const Choices& choices, const std::vector<int>& known, std::size_t current) {
  textmode(0);
  write_in(15, 10, 4, "Crafting");
  write_in(2, 10, 6, "Craft Item:");
  write_in(2, 10, 9, "Ingredients:");
  for (int cursor = 0; cursor < kCursorRows; ++cursor) {
    const int place = choices.place[cursor];
    if (place != 0) write_in(3, 10, screen_row(cursor), get_name(player.pack[place]));
  }
  key_help(10, 22, {"<", "ESC", ">quit, <", "ENTER", ">Select Craft Item/Ingredient, <", "M",
                    ">ake Item"});
  key_help(10, 24, {"<", "PGUP", "> and <", "PGDN", "> will scroll through known recipes"});
  draw_recipe_panel(known, current);
}

void choose_from_pack(Choices& choices, int cursor) {
  Item* chosen = unpack();
  if (chosen == nullptr) return;
  // The distance from the start of the pack is the place number, so the pointer has to point into
  // player.pack.
  const int place = static_cast<int>(chosen - player.pack);
  // An item can fill one row only: choosing it again moves it here and empties its former row, so
  // it cannot count twice in a recipe.
  for (int& p : choices.place)
    if (p == place) p = 0;
  choices.place[cursor] = place;
}

void explode() {
  write_in(12, 20, 21, "KABBBBBOOOOOOOOOOOOOOOOOOOOOOOMMMMMMMMMM");
  delay(kExplosionPause);
  note_harm("a crafting explosion");
  player.hp -= u_random(player.max_hp);
}

void use_up_and_make(const Choices& choices, int recipe) {
  // Starts at 1 because the craft item in row 0 is a tool and stays in the pack. The ingredients
  // are cleared before the new item is handed over.
  for (int cursor = 1; cursor < kCursorRows; ++cursor)
    if (choices.place[cursor] != 0) player.pack[choices.place[cursor]] = Item{};
  const Item* made = find_linked_item(recipe_result(recipe));
  if (made == nullptr) return;  // the recipe names nothing to make: only used up
  Item copy = *made;
  // Level -1 marks the item as identified, as initial_inventory does for the starting kit.
  copy.level = -1;
  Item selection{};
  inventory(&copy, selection);
  count_up(stats.items_crafted);
}

void make(const Choices& choices) {
  const int tool = choices.place[0];
  const int tool_link = tool != 0 ? player.pack[tool].link : 0;
  int links[kIngredientRows] = {};
  bool chosen[kIngredientRows] = {};
  for (int n = 0; n < kIngredientRows; ++n) {
    const int place = choices.place[n + 1];
    // Kept apart from the link so that an empty row differs from a chosen item whose link is 0.
    chosen[n] = place != 0;
    links[n] = place != 0 ? player.pack[place].link : 0;
  }
  const int recipe = matching_recipe(tool_link, links, chosen);
  if (recipe < 0) explode();
  else use_up_and_make(choices, recipe);
}

// Making with nothing chosen at all is refused rather than blown up: there is
// no mix to go wrong. (A craft item alone, or ingredients without one, are
// tried against the recipes.)
bool nothing_chosen(const Choices& choices) {
  for (int place : choices.place)
    if (place != 0) return false;
  return true;
}

}  // namespace

void crafting() {
  Choices choices;
  const std::vector<int> known = known_recipes();
  std::size_t current = 0;
  int cursor = 0;
  draw_screen(choices, known, current);
  for (;;) {
    draw_cursor(2, screen_row(cursor), true);
    const int key = inkey();
    // The cursor is erased before the key is handled, while `cursor` still names the row it was
    // drawn on.
    draw_cursor(2, screen_row(cursor), false);
    if (key == '.' || key == '>' || key == keys::kDown) {
      cursor = (cursor + 1) % kCursorRows;
    } else if (key == ',' || key == '<' || key == keys::kUp) {
      // Adding kCursorRows - 1 steps back without going negative: from row 0, (0 + 11 - 1) % 11
      // gives 10, the last ingredient.
      cursor = (cursor + kCursorRows - 1) % kCursorRows;
    } else if ((key == keys::kPageDown || key == keys::kPageUp) && !known.empty()) {
      const std::size_t n = known.size();
      // `current` is unsigned, so stepping back adds n - 1 rather than subtracting 1. The modulo
      // needs a known recipe, hence the test for an empty list above.
      current = key == keys::kPageDown ? (current + 1) % n : (current + n - 1) % n;
      draw_recipe_panel(known, current);
    } else if (key == keys::kEnter) {
      choose_from_pack(choices, cursor);
      // A full redraw also clears the row that lost its item to this one.
      draw_screen(choices, known, current);
    } else if ((key == 'M' || key == 'm') && nothing_chosen(choices)) {
      write_in(14, 20, 21, "Choose what to make it from first");
    } else if (key == 'M' || key == 'm') {
      make(choices);
      return;
    } else if (key == keys::kEscape) {
      return;
    }
  }
}
