// Wizard mode on the message panel: the password setting, the menu, the
// creature and item browsers, a copy of an item for the character and the
// text reader, driven by keys on the headless terminal.
#include "wizard/wizard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"
#include "game/game.h"
#include "items/recipes.h"
#include "ui/prompts.h"
#include "wizard/wizard_names.h"

namespace {

// Count first, then character code. With braces this would be a two-character string of codes 1
// and 13.
const std::string kEnter(1, 13);
const std::string kBackspace(1, 8);
using Lines = std::vector<std::string>;

// Keys to type, then what must hold once the visit has read them all.
struct Step {
  std::string keys;
  // May be null when a step has nothing to check. For the last step it runs after wizard() has
  // returned, for the others while the visit waits for its next key.
  std::function<void()> check;
};

// The game state, the terminal pointer and the environment are global to the process, so the
// fixture sets them before each test and puts them back after it.
class WizardMode : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    // count_tables takes a stream, and the null device keeps its lines out of the test output.
    std::FILE* sink = std::fopen("/dev/null", "w");
    count_tables(sink);
    std::fclose(sink);
    set_terminal(&term);
    player.pos_x = player.pos_y = 50;
    player.map[50][50] = 1;  // not plain floor
    // Six characters, as the mode needs to open. The last argument lets this replace a value
    // inherited from the environment.
    setenv(kWizardSetting, "Fen4r!", 1);
  }
  void TearDown() override {
    unsetenv(kWizardSetting);
    // The terminal is a member and dies with the fixture after this call, so the game must let go
    // of its address here.
    set_terminal(nullptr);
    reset_game_state();
  }
  // The newest `n` lines of the message log, oldest first, without the
  // blanks the panel pads them with.
  static Lines newest(int n) {
    Lines lines;
    // The newest line is at index kMessageLines - 1, so n = 2 reads the last two entries in the
    // order they were written.
    for (int i = kMessageLines - n; i < kMessageLines; ++i) {
      std::string line = messages[i];
      // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
      // erased and compares equal to "".
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
  // One visit: each step's keys are typed once the previous step's are read
  // and checked; the last step's keys must end the visit.
  void visit(std::vector<Step> steps) {
    // The index of the step whose keys are being read. The handler advances it by reference, so it
    // also tells afterwards how far the visit got.
    std::size_t next = 0;
    term.push_text(steps[0].keys);
    // Runs each time the queue is empty and a key is wanted. With three steps, the first call
    // checks step 0 and types step 1, the second checks step 1 and types step 2, and a third would
    // throw, since the last step should have ended the visit.
    term.set_exhaustion_handler([&](HeadlessTerminal& t) {
      if (next + 1 >= steps.size()) throw HeadlessTerminal::KeysExhausted();
      if (steps[next].check) steps[next].check();
      t.push_text(steps[++next].keys);
    });
    wizard();
    // These two catch different early ends: the first a step that was never typed, the second keys
    // of the last typed step left unread.
    EXPECT_EQ(next + 1, steps.size()) << "the visit ended early";
    EXPECT_EQ(term.keys_left(), 0u) << "the visit ended before its keys";
    if (steps.back().check) steps.back().check();
  }

  HeadlessTerminal term;
};

// Creatures before the end mark, a record whose speed is 999, or the whole table if it has none.
// The browser numbers from 1, so the count is also the last creature's number.
int creature_count() {
  int n = 0;
  while (n < monsters_records && monsters[n].speed != 999) ++n;
  return n;
}

TEST_F(WizardMode, ClosedWithoutASixCharacterSetting) {
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile. The cases are unset, empty, too short and one character too long.
  for (const char* setting : {static_cast<const char*>(nullptr), "", "abc", "Fen4r!x"}) {
    if (setting == nullptr) unsetenv(kWizardSetting);
    else setenv(kWizardSetting, setting, 1);
    term.push_text("Fen4r!" + kEnter);
    wizard();
    EXPECT_EQ(newest(2), (Lines{"Wizard mode is closed", "(see lumivar --help)"}));
    // The six letters and Enter are all still queued, so the refusal comes before the password
    // prompt.
    EXPECT_EQ(term.keys_left(), 7u) << "no key is read";
    EXPECT_EQ(wizardmode, 'N');
    // Drops the seven unread keys before the next case. Assigning to the same object keeps the
    // address given to set_terminal valid.
    term = HeadlessTerminal();
  }
}

TEST_F(WizardMode, PasswordOpensTheModeForTheRun) {
  // The backspace takes back the x, so what is entered is "Fen4r!".
  visit({{"Fen4x" + kBackspace + "r!" + kEnter, [] {
            EXPECT_EQ(wizardmode, 'Y');
            EXPECT_EQ(newest(1), Lines{"   ?"});
          }},
         {"0", nullptr}});
  // A second visit with no password: the 0 is read by the menu. The check runs after the exit and
  // finds the panel blank.
  visit({{"0", [] { EXPECT_EQ(newest(kMessageLines), Lines(kMessageLines, "")); }}});
}

TEST_F(WizardMode, PasswordShowsStarsAndRefusesNearMisses) {
  // One character short, one too many, a wrong case and nothing at all.
  for (const std::string typed : {"Fen4r", "Fen4r!!", "fen4r!", ""}) {
    term.push_text(typed + kEnter);
    wizard();
    EXPECT_EQ(wizardmode, 'N') << typed;
    // One star for each typed character, seven for "Fen4r!!", so the prompt does not stop at the
    // length of the password.
    EXPECT_EQ(newest(1)[0], "Password ?" + std::string(typed.size(), '*')) << typed;
    EXPECT_EQ(term.keys_left(), 0u);
  }
}

TEST_F(WizardMode, MenuShowsAgainForEveryOtherKey) {
  wizardmode = 'Y';
  // 4 and 6 are on the menu but do no more than the unknown key x: the menu is shown again.
  visit({{"46x", [] {
            EXPECT_EQ(newest(9), (Lines{"", "1. Monsters", "2. Objects", "3. Messages",
                                        "4. Spells", "5. Special", "6. Character", "0. Exit",
                                        "   ?"}));
            EXPECT_EQ(msg_clr[8], 11);
            EXPECT_EQ(msg_clr[9], 2);
          }},
         {"0", nullptr}});
}

TEST_F(WizardMode, CreatureBrowserPagesAndDescribes) {
  wizardmode = 'Y';
  const int last = creature_count();
  // A page holds seven creatures, then a blank line, the way out and the prompt, ten lines in all.
  visit({{"1", [] {
            const Lines page = newest(10);  // the page, then the number asked for
            EXPECT_EQ(page[0], "1. Cellar Rat");
            EXPECT_EQ(page[1], "2. Spirit Hound");
            EXPECT_EQ(page[6], "7. " + std::string(monsters[6].name));
            EXPECT_EQ(page[7], "");
            EXPECT_EQ(page[8], "999. Done");
            EXPECT_EQ(page[9], "Option ?");
          }},
         {std::to_string(last) + kEnter, [last] {
            EXPECT_EQ(newest(10), (Lines{"Option ?" + std::to_string(last), "", "Eshter",
                                         "HP:300 Mana:120 Lvl:99", "ATK:30 Def:40 SPD:2",
                                         "EXP:250000 +150/HP", "SPATK:Fear", "", "999. Done",
                                         "Option ?"}));
            EXPECT_EQ(msg_clr[4], 3);
          }},
         {std::to_string(last + 1) + kEnter, [last] {
            EXPECT_EQ(newest(3), (Lines{"Option ?" + std::to_string(last + 1), "999. Done",
                                        "Option ?"}));
          }},
         {"999" + kEnter, [] { EXPECT_EQ(newest(1), Lines{"   ?"}); }},
         {"0", nullptr}});
}

TEST_F(WizardMode, PagingPastTheEndShowsOnlyEmptyLines) {
  wizardmode = 'Y';
  // Rounds up to whole pages of seven: 14 creatures give 20 / 7 = 2 pages, 15 give 21 / 7 = 3.
  const int pages = (creature_count() + 6) / 7;
  std::string turns;
  // Starts at 1 because choosing the browser already shows the first page; three pages need two
  // turns.
  for (int p = 1; p < pages; ++p) turns += "0" + kEnter;
  visit({{"1" + turns, [] {
            EXPECT_EQ(newest(4)[0], std::to_string(creature_count()) + ". Eshter");
          }},
         {kEnter, [] {
            EXPECT_EQ(newest(5), (Lines{"Option ?", "", "", "999. Done", "Option ?"}));
          }},
         {"999" + kEnter + "0", nullptr}});
}

TEST_F(WizardMode, ItemCopyLandsInThePackIdentified) {
  wizardmode = 'Y';
  visit({{"2" "9" + kEnter, [] {  // template 9, the Potion of Healing
            EXPECT_EQ(newest(10), (Lines{"Option ?9", "", "Potion of Healing", "Type: Potion",
                                         "Effect: Healing", "Damage/Defense:0",
                                         "Lvl:1 HP:20 Hlth:0", "Rar:9000 Chg:3 Wgt:1",
                                         "Cost:30 +15/(plus/charge)", "Summon (Y/N) ?"}));  // the panel shows 22
          }},
         {"xY" "PQ", [] {  // only y or n answers; then the inventory screen: pack, leave
            // The link counts from 0, so template 9 is stored as 8.
            EXPECT_EQ(player.pack[1].link, 8);
            // The description above shows level 1 for the template, so the -1 is set on the copy;
            // it marks the item as identified.
            EXPECT_EQ(player.pack[1].level, -1);
            EXPECT_EQ(newest(3), (Lines{"", "999. Done", "Option ?"}));
          }},
         {"1" + kEnter + "n", [] {  // refused: the prompt goes and nothing more
            EXPECT_EQ(newest(4), (Lines{"Cost:0 +0/(plus/charge)", "", "999. Done", "Option ?"}));
            EXPECT_EQ(player.pack[2].type, 0);
          }},
         {"999" + kEnter + "0", nullptr}});
}

TEST_F(WizardMode, TextReaderShowsGeneralTextOneAndMarksItRead) {
  wizardmode = 'Y';
  visit({{"3", [] {
            EXPECT_EQ(newest(8), (Lines{"", "No of general: " + std::to_string(NO_OF_GENS),
                                        "No of Lore: " + std::to_string(NO_OF_LORE), "",
                                        "1. Read General", "2. Read Lore", "0. exit", " ?"}));
          }},
         {"1" "1" + kEnter, [this] {  // the text waits for a key
            // This check runs while the reader waits for a key, so the text is still on the
            // screen. The space that opens the next step dismisses it.
            EXPECT_NE(term.screen_text().find("Ostrevan is a world of twelve"), std::string::npos);
            // Texts are numbered from 1 on the screen and from 0 here.
            EXPECT_EQ(player.gen_seen[0], 255);
          }},
         {" " "2" + std::to_string(NO_OF_LORE + 1) + kEnter, [] {
            // The number typed is one more than the count of lore texts, which would be this
            // index.
            EXPECT_EQ(player.lore_seen[NO_OF_LORE], 0);  // out of range: nothing shown
            EXPECT_EQ(newest(1), Lines{" ?"});
          }},
         {"00", nullptr}});
}

TEST_F(WizardMode, TypedNumbersAreBoundedToThePanel) {
  wizardmode = 'Y';
  // "Option ?" takes 8 of the 22 columns, so 14 of the 40 nines are kept. That is still more than
  // a 32-bit int holds, and Enter must treat it as no creature.
  visit({{"1" + std::string(40, '9'), [] { EXPECT_EQ(newest(1)[0].size(), 22u); }},
         {kEnter, [] { EXPECT_EQ(newest(2), (Lines{"999. Done", "Option ?"})); }},  // no browser's
         {"999" + kEnter + "0", nullptr}});
}

TEST_F(WizardMode, SpecialTeachesEveryRecipe) {
  wizardmode = 'Y';
  visit({{"5", [] {
            // The cast matches the unsigned size(), avoiding a comparison of signed with unsigned.
            EXPECT_EQ(known_recipes().size(), static_cast<std::size_t>(recipe_count));
          }},
         {"0", nullptr}});
}

// Plain TEST, since these lookups need neither terminal nor game state. Unknown numbers differ by
// class: class 3 falls back to its bare name, while 7 and 11 give an empty line, as does an
// unknown class.
TEST(WizardNames, LinesByClassAndNumber) {
  const struct {
    int effect_class, number;
    const char* line;
  } cases[] = {
      {0, 5, "Effect: None"},           {3, 2, "Effect: Attack-Missile"},
      {3, 0, "Effect: Attack"},         {3, 9, "Effect: Attack"},
      {7, 12, "Effect: Identification"}, {7, 74, "Effect: Enhanced Bless"},
      {7, 7, ""},                       {7, 75, ""},
      {11, 7, "Intrinsic: Haste"},      {11, 27, "Intrinsic: Read All"},
      {11, 28, ""},                     {13, 1, ""},
      {12, 0, "Effect: Increase To-Hit"}, {200, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(wizard_effect_line(c.effect_class, c.number), c.line)
        << c.effect_class << "/" << c.number;
  // STREQ compares the characters; EXPECT_EQ on C strings would compare addresses.
  EXPECT_STREQ(wizard_type_line(16), "Type: Missle Weapon");
  EXPECT_STREQ(wizard_type_line(23), "");
  EXPECT_STREQ(creature_special_attack(10), "Friendly");
  EXPECT_STREQ(creature_special_attack(258), "SPATK:Sleep");
  EXPECT_STREQ(creature_special_attack(4), "");
}

}  // namespace
