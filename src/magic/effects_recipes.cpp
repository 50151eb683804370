// The recipe read from a scroll or a book: one of the world's recipes at
// random, shown on the scroll and known from then on at the crafting screen.
#include <string>
#include <vector>

#include "data/table_counts.h"
#include "frame/console.h"
#include "frame/random.h"
#include "items/recipes.h"
#include "lore/scroll.h"
#include "magic/effect_list.h"
#include "ui/prompts.h"

namespace effects {

void read_recipe() {
  const int r = u_random(recipe_count);
  const std::string text = recipe_string(r);
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  saveScreen();
  display_scroll();
  setcolor(0);
  show_message(copy.data());
  learn_recipe(r);
  readkey();
  restoreScreen();
}

}  // namespace effects
