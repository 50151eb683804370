/*
 * Draws the character sheet on a terminal held in memory and compares its text and colours, cell
 * by cell, with a character set up in advance. One test draws the sheet once with do_disp_char;
 * another runs disp_char and feeds it keys from a handler that is called when the terminal has
 * none left. The player and the screen are globals, so the fixture resets them before a test and
 * withdraws its terminal afterwards.
 */
#include "scores/character_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

constexpr int kEnter = 13;

class CharacterSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    reset_console();
    // The global keeps a pointer to this member, so TearDown must clear it before term is
    // destroyed.
    set_terminal(&term);
    clrscr();
    std::strcpy(player.name, "Alys");
    player.age = 19;
    player.sex = 'F';
    player.race_id = 1;
    player.class_id = 6;
    player.level = 3;
    player.exp = 250;
    player.next_exp = 560;
    std::strcpy(player.title, "Apprentice");
    for (int a = 1; a <= 6; ++a) player.attr[a] = 10 + a;
    player.hp = 7;
    player.mana = 5;
    player.torches = 4;
    // The fraction shows that gold is printed as a whole number, 1234.
    player.gold = 1234.4;
    player.mount = 1;
    std::strcpy(player.spell_key[1], "Light");
    std::strcpy(player.spell_key[10], "Lightning");
  }
  void TearDown() override { set_terminal(nullptr); }

  // The text at a 1-based cell of the given length.
  std::string at(int column, int row, std::size_t length) const {
    // row_text and substr count from 0, the cells from 1.
    return term.row_text(row - 1).substr(column - 1, length);
  }
  // screen is indexed by column first, then by row.
  static int color(int column, int row) { return screen[column - 1][row - 1].color; }

  using Step = std::function<void(HeadlessTerminal&)>;
  // Runs one step each time the terminal has no keys left; a step looks at the screen and pushes
  // the next keys. Once the steps are used up the handler pushes nothing.
  void on_waits(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    term.set_exhaustion_handler([this](HeadlessTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    });
  }

  HeadlessTerminal term;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

TEST_F(CharacterSheetTest, SkillColoursFollowTheLevelBands) {
  // Both edges of the bands are tried: 40 still gives 9, while 39 already gives 10.
  const int cases[][2] = {{95, 14}, {90, 14}, {89, 13}, {80, 13}, {79, 9}, {40, 9}, {39, 10},
                          {20, 10}, {19, 15}, {10, 15}, {9, 7},   {5, 7},  {4, 8},  {0, 8}};
  for (const auto& c : cases) EXPECT_EQ(skill_color(c[0]), c[1]) << "level " << c[0];
}

TEST_F(CharacterSheetTest, TheSheetPutsEachValueInItsCell) {
  player.skill[kSkillRanged] = 40 * kSkillPointsPerLevel;
  // The odd points do not reach level 40, so the sheet must show 39 and colour 10, cutting down
  // rather than rounding.
  player.skill[kSkillEdge] = 39 * kSkillPointsPerLevel + 99999;
  player.skill[kSkillPole] = 4 * kSkillPointsPerLevel;
  player.skill[kSkillCombat] = 95 * kSkillPointsPerLevel;
  do_disp_char();

  EXPECT_EQ(at(1, 1, 13), "Name   : Alys");
  EXPECT_EQ(color(1, 1), 2);
  EXPECT_EQ(color(10, 1), 14);
  EXPECT_EQ(at(10, 2, 3), "19 ");
  EXPECT_EQ(at(10, 3, 6), "Female");
  EXPECT_EQ(at(10, 4, std::strlen(get_race())), get_race());
  EXPECT_EQ(at(10, 6, 10), "250 (560) ");
  EXPECT_EQ(at(10, 7, std::strlen(get_class())), get_class());
  EXPECT_EQ(at(10, 8, 10), "Apprentice");
  const std::string strength = std::to_string(get_str()) + "/" + std::to_string(get_base_str());
  EXPECT_EQ(at(35, 1, 5 + strength.size()), "Str: " + strength);
  EXPECT_EQ(at(34, 7, 8), "C Hp: 7 ");
  EXPECT_EQ(at(32, 9, 9), "C Mana: 5");
  EXPECT_EQ(at(1, 12, 11), "Torches: 4 ");
  EXPECT_EQ(at(1, 13, 13), "Gold   : 1234");
  EXPECT_EQ(at(31, 12, 12), "Mount  : Yes");
  EXPECT_EQ(at(31, 13, 12), "Winged : No ");

  EXPECT_EQ(at(1, 15, 9), "40 Ranged");
  EXPECT_EQ(color(1, 15), 9);
  EXPECT_EQ(at(1, 16, 15), "39 Edge Weapons");
  EXPECT_EQ(color(4, 16), 10);
  EXPECT_EQ(color(1, 17), 8);
  EXPECT_EQ(at(60, 18, 9), "95 Combat");
  EXPECT_EQ(color(63, 18), 14);
  EXPECT_EQ(at(20, 15, 10), "0  Scoutin");

  EXPECT_EQ(at(1, 19, 10), "F1 - Light");
  EXPECT_EQ(at(40, 19, 5), "F2 - ");
  EXPECT_EQ(at(1, 23, 5), "F9 - ");
  // One column further left than F2, so that the dashes stay in line at column 43.
  EXPECT_EQ(at(39, 23, 15), "F10 - Lightning");
  EXPECT_EQ(color(39, 23), 9);
  EXPECT_EQ(at(14, 24, 25), "Press <ENTER> to continue");
}

TEST_F(CharacterSheetTest, SAndTOpenTheirScreensInEitherCaseAndOtherKeysAreIgnored) {
  const auto sheet_shown = [](HeadlessTerminal& t) {
    return t.row_text(23).substr(13, 25) == "Press <ENTER> to continue";
  };
  std::vector<std::string> seen;
  const auto look = [&](HeadlessTerminal& t, std::vector<int> keys) {
    seen.push_back(sheet_shown(t) ? "sheet" : t.row_text(0).substr(30, 19));
    t.push_keys(keys);
  };
  // The unknown x and q change nothing. T and Enter pushed together open and close the trophies
  // within one step, so the next look finds the sheet again, and the last Enter leaves it.
  on_waits({[&](HeadlessTerminal& t) { look(t, {'x', 'S'}); },
            [&](HeadlessTerminal& t) { look(t, {'q', kEnter}); },
            [&](HeadlessTerminal& t) { look(t, {'t'}); },
            [&](HeadlessTerminal& t) { look(t, {kEnter}); },
            [&](HeadlessTerminal& t) { look(t, {'s'}); },
            [&](HeadlessTerminal& t) { look(t, {kEnter}); },
            [&](HeadlessTerminal& t) { look(t, {'T', kEnter}); },
            [&](HeadlessTerminal& t) { look(t, {kEnter}); }});
  disp_char();
  const std::vector<std::string> expected = {
      "sheet", "Player Statistics: ", "sheet", "Trophies Collected:",
      "sheet", "Player Statistics: ", "sheet", "sheet"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
