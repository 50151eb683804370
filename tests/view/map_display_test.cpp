/*
 * Checks what the map window draws for a cell: whether it is visible, which picture its code
 * selects and where it lands. The screen tests set up player, cover the screen with 'X' and then
 * draw, so that a blank drawn on purpose differs from a cell left alone. Cell (x, y) appears at
 * column x - view_x, row y - view_y, counted from 1.
 */
#include "view/map_display.h"

#include <cstdio>
#include <string>

#include "data/globals.h"
#include "ui/prompts.h"
#include "../view/map_screen_fixture.h"

namespace {

class MapDisplayTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    fill_map(21, 1);  // explored walls everywhere
    player.view_x = 10;
    player.view_y = 20;
    player.pos_x = 30;
    player.pos_y = 30;
  }
};

TEST_F(MapDisplayTest, ACellIsShownOnlyWhenExploredLitAndSeeing) {
  // In light, 0 is dark while 5 and -1 both count as lit. Darkness hides the cell in the dungeon
  // but not in town or overland; a blind value above 0 hides it despite a torch, and an unexplored
  // cell stays hidden even when lit.
  struct Case {
    const char* what;
    int dlevel, light, blind;
    byte in_place, seen;
    bool shown;
  } cases[] = {
      {"dark dungeon", 3, 0, 0, 'N', 1, false},
      {"torch in a dungeon", 3, 5, 0, 'N', 1, true},
      {"everlasting light", 3, -1, 0, 'N', 1, true},
      {"dark town", 1, 0, 0, 'Y', 1, true},
      {"dark overland", 0, 0, 0, 'N', 1, true},
      {"blind with a torch", 3, 5, 4, 'N', 1, false},
      {"blindness worn off", 3, 5, -1, 'N', 1, true},
      {"unexplored and lit", 3, 5, 0, 'N', 0, false},
  };
  for (const Case& c : cases) {
    player.dlevel = static_cast<byte>(c.dlevel);
    player.effect[kLight] = c.light;
    player.effect[kBlind] = c.blind;
    player.in_place = c.in_place;
    player.seen[25][30] = c.seen;
    fill_screen();
    show_spot(25, 30);
    EXPECT_EQ(cell(25, 30), c.shown ? picture(21) : ' ') << c.what;
  }
}

TEST_F(MapDisplayTest, EachKindOfCodeGetsItsPicture) {
  // Above ground no light is needed, so only the code decides the picture.
  player.dlevel = 0;
  // Codes point into tables: 1012 is floor[12], -4 is map_mon[1][4], 302 is party[2]. 403 is
  // map_mon[3][a_mon], which is why a_mon is set. A map_mon entry with sleep above 0 is shown as
  // picture 36 instead of its own sprite.
  player.floor[12].sprite = 99;
  player.map_mon[1][4].sprite = 123;
  player.map_mon[1][5].sprite = 123;
  player.map_mon[1][5].sleep = 3;
  player.party[2].sprite = 163;
  a_mon = 7;
  player.map_mon[3][7].sprite = 110;
  player.map_mon[2][7].sprite = 110;
  player.map_mon[2][7].sleep = 1;
  struct Case {
    int code, picture;
  } cases[] = {
      {1012, 99}, {2050, 88}, {-4, 123}, {-5, 36},   {302, 163}, {403, 110},
      {402, 36},  {40, 40},   {79, 79},  {247, 247}, {901, 315}, {902, 316},
      {903, 317}, {910, 324}, {21, 21},  {650, 41},  {810, 7},   {525, 28},
  };
  for (const Case& c : cases) {
    player.map[40][35] = c.code;
    fill_screen();
    show_spot(40, 35);
    EXPECT_EQ(cell(40, 35), picture(c.picture)) << c.code;
  }
}

TEST_F(MapDisplayTest, CoordinatesOffTheGridDrawNothing) {
  // With a negative view, x = -1 and x = 0 would fall on screen columns 6 and 7, so the grid's
  // limits, not the screen's, must stop them.
  player.view_x = -7;
  player.view_y = -7;
  fill_screen();
  for (int x : {-7, -1, 0, 101, 200}) show_spot(x, 5);
  for (int y : {0, 101}) show_spot(5, y);
  EXPECT_EQ(term.row_text(11), std::string(80, 'X'));  // row of y = 5
  EXPECT_EQ(text_at(0, 0, 56), std::string(56, 'X'));  // row of y = 0
  show_spot(1, 1);
  EXPECT_EQ(cell(1, 1), picture(21));
}

TEST_F(MapDisplayTest, TheWindowDrawsItsCellsAndTheHeadings) {
  player.view_x = 45;  // the window at the grid's far corner
  player.view_y = 77;
  player.map[100][100] = 25;
  player.map[46][78] = 24;
  player.seen[99][99] = 0;
  player.dlevel = 0;
  std::snprintf(player.place_name, sizeof player.place_name, "Vellmoor Keep");
  player.difficulty = 6;
  fill_screen();
  show_map();
  EXPECT_EQ(cell(100, 100), picture(25));  // column 55, row 23
  EXPECT_EQ(cell(46, 78), picture(24));    // the top-left visible cell
  EXPECT_EQ(cell(99, 99), ' ');
  EXPECT_EQ(cell(70, 90), picture(21));
  EXPECT_EQ(text_at(25, 23, 13), "Vellmoor Keep");
  EXPECT_EQ(text_at(2, 23, 6), "Diff:6");
  EXPECT_EQ(term.color_at(2, 23), 7);
  // "Level" stands twice: row 1 is the dungeon level, row 5 the character's.
  const char* labels[] = {"Level  :", "Date   :", "HP     :", "Mana   :", "Level  :"};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(text_at(56, row, 8), labels[row - 1]) << row;
    EXPECT_EQ(term.color_at(56, row), 14);
  }
}

TEST_F(MapDisplayTest, TheCharacterIsDrawnAwakeOnFootAboardOrAsleep) {
  struct Case {
    byte on_ship;
    int sleep, picture;
  } cases[] = {{' ', 0, 35}, {0, 0, 35}, {'*', 0, 12}, {' ', 4, 36}, {'*', 2, 36}};
  // Sleep outranks the ship, and an on_ship of 0 counts as on foot like a blank.
  for (const Case& c : cases) {
    player.on_ship = c.on_ship;
    player.effect[kSleep] = c.sleep;
    fill_screen();
    show_player();
    EXPECT_EQ(cell(30, 30), picture(c.picture)) << int(c.on_ship) << " " << c.sleep;
  }
}

TEST(SmallMapColor, CodesWithoutAColourOfTheirOwnAreGrey) {
  struct Case {
    int code, color;
  } cases[] = {{1, 10}, {3, 6}, {21, 4}, {22, 14}, {25, 11}, {38, 12},
               {41, 9}, {7, 8}, {5, 8},  {-3, 8},  {1005, 8}};
  // Code 3 gives 6 here, although show_sprite() draws its picture in colour 4.
  for (const Case& c : cases) EXPECT_EQ(small_map_color(c.code), c.color) << c.code;
}

TEST_F(MapDisplayTest, TheWholeScreenComesBackFromAClearedScreen) {
  player.dlevel = 0;
  player.max_hp = 40;
  player.hp = 33;
  player.health = 90;
  msg("The torch gutters", 12);
  // Filled after msg(), which draws the panel itself, so the text found below can only come from
  // show_screen().
  fill_screen();
  show_screen();
  EXPECT_EQ(cell(30, 30), picture(35));
  EXPECT_EQ(cell(31, 30), picture(21));
  EXPECT_EQ(text_at(65, 3, 5), "33/40");
  EXPECT_EQ(text_at(56, 20, 17), "The torch gutters");
  EXPECT_EQ(term.char_at(79, 0), ' ');  // the screen was cleared first
}

}  // namespace
