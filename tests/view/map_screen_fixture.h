// A clean game on the headless terminal, with helpers that read the map
// window the way the player sees it.
#pragma once

#include <gtest/gtest.h>

#include "character/attributes.h"
#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/sprites.h"
#include "frame/terminal_headless.h"
#include "items/item_record.h"

class MapScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    set_terminal(&term);
    clrscr();
  }
  void TearDown() override { set_terminal(nullptr); }

  // The first character of a picture, as it lands on the screen.
  static char picture(int n) { return select_sprite(n)[0]; }

  // Map cell (x, y) is drawn at screen column x - view_x and row y - view_y
  // (1-based), so the window's first column and row fall off the screen.
  char cell(int x, int y) const {
    return term.char_at(x - player.view_x - 1, y - player.view_y - 1);
  }
  int cell_color(int x, int y) const {
    return term.color_at(x - player.view_x - 1, y - player.view_y - 1);
  }
  // Text on the screen at a 0-based column and row.
  std::string text_at(int column, int row, int length) const {
    return term.row_text(row).substr(column, length);
  }

  // Covers the screen with 'X' so that a drawn blank shows.
  void fill_screen() {
    textcolor(7);
    for (int row = 1; row <= kRows; ++row) {
      gotoxy(1, row);
      txt_write(std::string(kCols - (row == kRows ? 1 : 0), 'X').c_str());
    }
  }

  // A worn amulet gives one intrinsic; two necks hold two.
  static void grant_intrinsic(int n, int slot = kNeck1) {
    Item& amulet = player.inv[slot];
    amulet.type = kNecklace;
    amulet.effect_class = kIntrinsic;
    amulet.effect_number = n;
  }

  // Every cell of the grid holds `code` and is explored or not.
  static void fill_map(int code, byte seen) {
    for (int x = 0; x < kMapSize; ++x)
      for (int y = 0; y < kMapSize; ++y) {
        player.map[x][y] = code;
        player.seen[x][y] = seen;
      }
  }

  HeadlessTerminal term;
};
