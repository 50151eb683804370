/*
 * Pages through the help screens and checks each page as it stood when a key was awaited. No keys
 * are queued: whenever the terminal runs out, the handler copies it into pages and then pushes a
 * blank, so the code under test moves on. The number of pages is thus the number of waits. After
 * the last one the terminal itself shows the restored map.
 */
#include "view/help_screens.h"

#include <string>
#include <vector>

#include "../view/map_screen_fixture.h"

namespace {

class HelpScreensTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // The base resets the game state, so the map and position must be set after it.
    MapScreenTest::SetUp();
    fill_map(1, 1);
    player.pos_x = player.pos_y = 20;
    player.view_x = player.view_y = 10;
    // Every key the screen waits for first records what it shows.
    term.set_exhaustion_handler([this](HeadlessTerminal& t) {
      // Copied by value before the key is pushed, because the next page draws over this one.
      pages.push_back(t);
      t.push_key(' ');
    });
  }
  std::string page_text(std::size_t page, int column, int row, int length) const {
    return pages.at(page).row_text(row).substr(column, length);
  }

  std::vector<HeadlessTerminal> pages;
};

TEST_F(HelpScreensTest, TheCommandListThenTheMapScreen) {
  dungeon_help();
  ASSERT_EQ(pages.size(), 1u);
  const HeadlessTerminal& page = pages[0];
  EXPECT_EQ(page.row_text(0).substr(31, 17), "Dungeon Commands:");
  EXPECT_EQ(page.color_at(31, 0), 12);
  const std::string first = "           8 - Move Up                        7 - Move Up Left";
  const std::string last =
      "           a - Attack                         ? - Show list of commands";
  // The extra blank shows that the line ends there.
  EXPECT_EQ(page.row_text(1).substr(0, first.size() + 1), first + " ");
  EXPECT_EQ(page.row_text(21).substr(0, last.size() + 1), last + " ");
  EXPECT_EQ(page.color_at(11, 21), 14);
  EXPECT_EQ(page.row_text(23).substr(27, 25), "Press any key to continue");
  EXPECT_EQ(page.color_at(27, 23), 10);
  // With the view at (10, 10), cell (20, 20) lands at column 10, row 10, counted from 1.
  EXPECT_EQ(cell(20, 20), picture(35));  // the map screen is back
  EXPECT_EQ(cell(21, 20), picture(1));
}

TEST_F(HelpScreensTest, TheIconLegendHasThreePages) {
  show_icons();
  ASSERT_EQ(pages.size(), 3u);
  struct Entry {
    std::size_t page;
    int picture_column, caption_column, row, picture;
    const char* caption;
  } entries[] = {
      {0, 1, 3, 3, 1, "Plains"},
      {0, 1, 3, 18, 21, "Wall"},
      {0, 26, 28, 5, 33, "Jammed Door"},
      {0, 51, 53, 18, 61, "Potion"},
      {1, 26, 28, 9, 110, "Centipede Like"},
      {1, 51, 53, 8, 125, "Skeleton Like"},
      {2, 1, 3, 9, 142, "Scorpion"},
      {2, 1, 3, 16, 149, "DemoGorgon"},
      {2, 26, 28, 10, 166, "Dark Magi"},
  };
  for (const Entry& e : entries) {
    const std::string caption = e.caption;
    EXPECT_EQ(page_text(e.page, e.caption_column, e.row, caption.size()), caption);
    // Only the picture's first character is compared, two columns left of its caption.
    EXPECT_EQ(pages[e.page].char_at(e.picture_column, e.row), picture(e.picture)) << caption;
  }
  for (std::size_t p = 0; p < 3; ++p)
    EXPECT_EQ(page_text(p, 25, 21, 25), "Press any key to continue") << p;
  EXPECT_EQ(page_text(2, 26, 11, 30), std::string(30, ' '));  // column 2 ends early
  EXPECT_EQ(page_text(2, 51, 3, 29), std::string(29, ' '));   // no third column
  EXPECT_EQ(cell(20, 20), picture(35));
}

}  // namespace
