/*
 * Draws the overland map, the character's marker and the command help on the headless terminal and
 * compares single screen cells and rows. What appears depends on player.seen, on the view
 * position, which may lie outside the region, and on whether the character is aboard a ship. The
 * marker is drawn separately from the land.
 */
#include "overland/overland_display.h"

#include <string>
#include <vector>

#include "../view/map_screen_fixture.h"

namespace {

class OverlandDisplayTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    fill_map(2, 0);  // unexplored forest
    player.pos_x = 30;
    player.pos_y = 30;
    // Eight less than the position puts the character in column 7 and row 7, counted from 0,
    // because the window begins at view_x + 1.
    player.view_x = 22;
    player.view_y = 22;
    player.on_ship = ' ';
  }
};

TEST_F(OverlandDisplayTest, OnlyExploredCellsAreDrawn) {
  for (int x = 29; x <= 31; ++x) player.seen[x][30] = 1;
  player.map[31][30] = 4;
  fill_screen();
  show_land();
  EXPECT_EQ(cell(29, 30), picture(2));
  EXPECT_EQ(cell(31, 30), picture(4));
  EXPECT_EQ(cell(30, 31), ' ');  // next to the character, still unexplored
  EXPECT_EQ(cell(70, 40), ' ');
  EXPECT_EQ(text_at(56, 1, 8), "Level  :");  // the headings follow
}

TEST_F(OverlandDisplayTest, AWindowPastTheRegionsEdgeIsBlankThere) {
  fill_map(2, 1);
  player.pos_x = 1;  // just across from the region to the left
  // The window's first column is then x = -6, so seven columns lie outside the region and have to
  // stay blank without a map lookup. Cell 1 lands in column 7.
  player.view_x = -7;
  fill_screen();
  show_land();
  for (int x = -6; x <= 0; ++x) EXPECT_EQ(cell(x, 30), ' ') << x;
  EXPECT_EQ(cell(1, 30), picture(2));  // screen column 8
  EXPECT_EQ(term.char_at(7, 7), picture(2));
  EXPECT_EQ(cell(48, 30), picture(2));
}

TEST_F(OverlandDisplayTest, TheMarkerOnFootAboardAndErased) {
  player.seen[30][30] = 1;
  player.map[30][30] = 14;
  show_land_player();
  EXPECT_EQ(cell(30, 30), picture(35));
  player.on_ship = '*';
  show_land_player();
  EXPECT_EQ(cell(30, 30), picture(12));
  // The terrain comes back from the map, code 14, whichever marker stood there.
  remove_land_player();
  EXPECT_EQ(cell(30, 30), picture(14));
  player.on_ship = ' ';  // after leaving the ship
  show_land_player();
  EXPECT_EQ(cell(30, 30), picture(35));
}

TEST(LandMapColor, TerrainColoursAndBlackForTheRest) {
  struct Case {
    int code, color;
  } cases[] = {{1, 10}, {5, 4},  {6, 3},  {7, 8},  {8, 14}, {11, 4},
               {17, 4}, {19, 6}, {10, 0}, {12, 0}, {21, 0}, {-1, 0}};
  // A code without a colour of its own gives 0, and that includes the negative one.
  for (const Case& c : cases) EXPECT_EQ(land_map_color(c.code), c.color) << c.code;
}

TEST_F(OverlandDisplayTest, TheHelpShowsTheBeaconLinesOnlyWithTheBeaconItem) {
  std::vector<HeadlessTerminal> pages;
  // The handler runs when the help waits for a key and none is left: it keeps a copy of the
  // screen, then supplies the key that closes the page. Two calls therefore give two pages.
  term.set_exhaustion_handler([&](HeadlessTerminal& t) {
    pages.push_back(t);
    t.push_key(' ');
  });
  player.seen[30][30] = 1;
  upland_help();
  // Granted between the calls, so page 0 lacks the beacon lines and page 1 has them.
  grant_intrinsic(30);
  upland_help();
  ASSERT_EQ(pages.size(), 2u);
  for (const HeadlessTerminal& page : pages) {
    EXPECT_EQ(page.row_text(0).substr(30, 16), "Upland Commands:");
    EXPECT_EQ(page.row_text(1), std::string(80, ' '));
    EXPECT_EQ(page.row_text(2).substr(0, 38), std::string(27, ' ') + "8 - Move Up");
    EXPECT_EQ(page.row_text(19).substr(0, 52), std::string(27, ' ') + "? - Show list of Commands");
    EXPECT_EQ(page.row_text(23).substr(27, 25), "Press any key to continue");
  }
  EXPECT_EQ(pages[0].row_text(20), std::string(80, ' '));
  EXPECT_EQ(pages[1].row_text(20).substr(0, 53),
            std::string(27, ' ') + "T - Tardis Destination Log");
  EXPECT_EQ(pages[1].row_text(21).substr(0, 57),
            std::string(20, ' ') + "F1 - F10 - Program Tardis Destination");
  EXPECT_EQ(pages[1].row_text(22).substr(0, 55),
            std::string(12, ' ') + "<SHIFT> F1 - F10 - Go to Tardis Destination");
  // The different indents of 27, 20 and 12 blanks line up the last dash of the key names in column
  // 29.
  for (int row = 20; row <= 22; ++row) EXPECT_EQ(pages[1].char_at(29, row), '-') << row;
  EXPECT_EQ(cell(30, 30), picture(35));  // the overland screen is back
  EXPECT_EQ(cell(31, 30), ' ');
}

}  // namespace
