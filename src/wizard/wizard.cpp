/*
 * Lets the player into a menu of browsers once he has typed the password held in an environment
 * variable. wizard checks the shared wizardmode flag, asks for the password when it is not yet
 * 'Y', and then hands control to main_menu, which redraws its list after every visit to a browser
 * until 0 is pressed.
 */
#include "wizard/wizard.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/globals.h"
#include "frame/key_decoding.h"
#include "items/recipes.h"
#include "ui/prompts.h"
#include "wizard/wizard_parts.h"

namespace {

constexpr std::size_t kPasswordLength = 6;
constexpr int kListColour = 11;
constexpr int kPanelLines = 10;
constexpr int kEveryRecipe = 1000;  // more than the recipe table can hold

void show_main_menu() {
  post_blank(kListColour);
  for (const char* line : {"1. Monsters", "2. Objects", "3. Messages", "4. Spells", "5. Special",
                           "6. Character", "0. Exit"})
    msg(line, kListColour);
  msg("   ?", 2);
}

// The special power: every recipe becomes known, so that crafting can be
// tried without first finding the texts that teach them.
void learn_every_recipe() {
  for (int k = 0; k < kEveryRecipe; ++k) learn_recipe(k);
  msg("Every recipe is known", kListColour);
}

void main_menu() {
  for (;;) {
    show_main_menu();
    switch (inkey()) {
      case '1': creature_browser(); break;
      case '2': item_browser(); break;
      case '3': text_reader(); break;
      case '5': learn_every_recipe(); break;
      case '0':
        // Blank lines follow the menu so that it does not stay on the message panel.
        for (int i = 0; i < kPanelLines; ++i) post_blank(kListColour);
        return;
      default: break;
    }
  }
}

}  // namespace

// The pointer belongs to the environment and must not be freed. A setting of five or seven
// characters counts as unset.
const char* wizard_password() {
  const char* password = std::getenv(kWizardSetting);
  return password != nullptr && std::strlen(password) == kPasswordLength ? password : nullptr;
}

void wizard() {
  if (wizardmode != 'Y') {
    const char* password = wizard_password();
    if (password == nullptr) {
      msg("Wizard mode is closed", kListColour);
      msg("(see lumivar --help)", kListColour);
      return;
    }
    // The null test above has to come first, since this compares the typed string with the
    // password's text. A wrong entry leaves without a message and wizardmode stays as it was.
    if (read_panel_line("Password ?", true) != password) return;
    wizardmode = 'Y';
  }
  main_menu();
}
