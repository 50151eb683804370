/*
 * Checks the status panel right of the map: values at fixed cells, the word for hunger and the row
 * of effect icons. show_side() draws it from player, so the screen tests set those fields first;
 * hunger_word() is also checked on its own. Rows and columns are 0-based.
 */
#include "view/side_panel.h"

#include <string>

#include "../view/map_screen_fixture.h"

namespace {

using SidePanelTest = MapScreenTest;

TEST_F(SidePanelTest, ValuesStandAtTheirCells) {
  player.dlevel = 7;
  player.month = 3;
  player.day = 9;
  player.hour = 14;
  player.minute = 5;
  player.hp = 12;
  player.max_hp = 45;
  player.mana = 0;
  player.max_mana = 8;
  player.level = 11;
  // The fraction is dropped, not rounded: 12345.9 shows as 12345.
  player.exp = 12345.9;
  player.health = 60;
  show_side();
  // Values begin at column 65 (x = 520), rows 1 to 6 (y = 10 .. 60).
  EXPECT_EQ(text_at(65, 1, 2), "7 ");
  EXPECT_EQ(text_at(65, 2, 12), " 3/ 9  14: 5");
  EXPECT_EQ(text_at(65, 3, 9), "12/45    ");
  EXPECT_EQ(text_at(65, 4, 9), "0/8      ");
  EXPECT_EQ(text_at(65, 5, 10), "11 (12345)");  // the experience at x = 550
  EXPECT_EQ(text_at(65, 6, 8), "Hungry  ");
  EXPECT_EQ(term.color_at(65, 3), 14);
}

TEST(HungerWord, EachBandHasItsWord) {
  struct Case {
    int health;
    const char* word;
  } cases[] = {{255, "Satiated"}, {101, "Satiated"}, {100, "        "}, {75, "        "},
               {74, "Hungry  "},  {50, "Hungry  "},  {49, "Starving"},  {25, "Starving"},
               {24, "Faint   "},  {1, "Faint   "},   {0, "DEAD!!"}};
  // The values sit on both sides of each change of word; 75 to 100 gives eight blanks, which cover
  // an earlier word.
  for (const Case& c : cases) EXPECT_STREQ(hunger_word(c.health), c.word) << c.health;
}

TEST_F(SidePanelTest, EachStatusIconShowsOnlyWhileItsEffectRuns) {
  struct Icon {
    int slot, column, picture;
  } icons[] = {{kLight, 56, 43},      {kProtectTurns, 58, 47},  {kPoison, 59, 46},
               {kHaste, 60, 50},      {kGiantStrength, 62, 45}, {kFireResist, 63, 44},
               {kLevitation, 65, 325}};
  for (const Icon& on : icons) {
    // One effect at a time, so an icon tied to the wrong slot shows up.
    for (int& e : player.effect) e = 0;
    // Light at -1 counts as running too.
    player.effect[on.slot] = on.slot == kLight ? -1 : 3;
    fill_screen();
    show_side();
    for (const Icon& i : icons)  // the icons stand on row 10 (y = 280)
      EXPECT_EQ(term.char_at(i.column, 9), i.slot == on.slot ? picture(i.picture) : ' ')
          << on.slot << " / " << i.slot;
  }
}

}  // namespace
