#include "view/view_window.h"

#include <gtest/gtest.h>

#include "data/state.h"

namespace {

TEST(AdjustMap, TheWindowJumpsWhenTheCharacterNearsAnEdge) {
  const struct {
    const char* what;
    int pos_x, pos_y, view_x, view_y;
    int want_x, want_y;
    char answer;
  } cases[] = {
      {"well inside", 50, 50, 20, 40, 20, 40, 'N'},
      // The window never starts past 45, so at its left edge it always
      // falls back to the map's start: one column before the map, since the
      // window's own first column is not drawn.
      {"at the left edge", 40, 50, 39, 40, 0, 40, 'Y'},
      {"at the left edge of the map", 2, 50, 1, 40, 0, 40, 'Y'},
      {"on the map's first cell", 1, 1, 1, 1, 0, 0, 'Y'},
      {"on the map's first column, window already back", 1, 50, 0, 40, 0, 40, 'Y'},
      {"past the right edge", 80, 50, 20, 40, 45, 40, 'Y'},
      {"a stale window far to the left", 30, 50, -30, 40, 26, 40, 'Y'},
      {"a window beyond the map's right end", 60, 50, 50, 40, 45, 40, 'Y'},
      {"at the top edge", 5, 30, 3, 29, 3, 11, 'Y'},
      {"top edge near the map's start falls back to the start", 5, 10, 3, 9, 3, 0, 'Y'},
      {"on the map's first row", 5, 1, 3, 1, 3, 0, 'Y'},
      {"at the bottom edge", 5, 70, 3, 47, 3, 66, 'Y'},
      {"bottom of the map", 5, 98, 3, 76, 3, 77, 'Y'},
      {"a window below the map's end", 5, 90, 3, 80, 3, 77, 'Y'},
      {"both edges at once", 40, 30, 39, 29, 0, 11, 'Y'},
  };
  for (const auto& c : cases) {
    player.pos_x = c.pos_x;
    player.pos_y = c.pos_y;
    player.view_x = c.view_x;
    player.view_y = c.view_y;
    EXPECT_EQ(adjust_map(), c.answer) << c.what;
    EXPECT_EQ(player.view_x, c.want_x) << c.what;
    EXPECT_EQ(player.view_y, c.want_y) << c.what;
    // The character is inside the drawn part of the window it leaves: a
    // cell is drawn at column x - view_x, and column 0 is off the screen.
    EXPECT_GT(player.pos_x, player.view_x) << c.what;
    EXPECT_LE(player.pos_x, player.view_x + 55) << c.what;
    EXPECT_GT(player.pos_y, player.view_y) << c.what;
    EXPECT_LE(player.pos_y, player.view_y + 23) << c.what;
  }
}

}  // namespace
