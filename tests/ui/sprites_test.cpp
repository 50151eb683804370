#include "ui/sprites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

class SpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_console();
    set_terminal(&term);
    clrscr();
    read_sprites();
  }
  void TearDown() override { set_terminal(nullptr); }

  HeadlessTerminal term;
};

TEST(SelectSprite, NumbersOutsideTheTableGiveTheFallback) {
  for (int number : {0, 326, -1, 2050}) EXPECT_STREQ(select_sprite(number), select_sprite(200));
  EXPECT_STREQ(select_sprite(1), ".K");
  EXPECT_STRNE(select_sprite(325), select_sprite(200));
}

TEST_F(SpritesTest, CellCodesAreDrawnWithTheirPictures) {
  struct Case {
    int code;
    char ch;
    int color;
  } cases[] = {
      {2050, '?', 7},  // lore book
      {810, '.', 8},   // a hidden trap looks like floor
      {525, 'M', 15},  // shop entrance
      {1, '.', 10},    // plains
      {650, '#', 9},   // magic barrier
      {24, '>', 15},   // stairs down
      {3, '^', 4},     // mountains: brown is shown red
  };
  for (const Case& c : cases) {
    show_sprite(1, 1, c.code);
    EXPECT_EQ(term.char_at(0, 0), c.ch) << c.code;
    EXPECT_EQ(term.color_at(0, 0), c.color) << c.code;
    EXPECT_EQ(screen[0][0].ch, c.ch) << c.code;
  }
}

TEST_F(SpritesTest, ColumnAndRowAreOneBasedScreenCells) {
  show_sprite(56, 24, 35);
  EXPECT_EQ(term.char_at(55, 23), '#');
  show_sprite(3, 5, 95);  // the up-right arrow takes two cells
  EXPECT_EQ(term.row_text(4).substr(2, 2), "^>");
  show_sprite(56, 24, 10);  // the blank erases
  EXPECT_EQ(term.char_at(55, 23), ' ');
}

TEST_F(SpritesTest, WriteFontPlacesTextByNineAndNineteen) {
  write_font(210, 162, 0, "Hello");
  EXPECT_EQ(term.row_text(7).substr(22, 6), "Hello ");
  EXPECT_EQ(term.color_at(22, 7), 7);

  clrscr();
  write_font(8, 162, 0, "lost");
  write_font(210, 18, 0, "lost");
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(term.row_text(row), std::string(80, ' '));
}

// The pictures a player learns: these rows must look exactly so.
TEST(SpriteTable, FixedRows) {
  struct Row {
    int number;
    const char* text;
  } rows[] = {{1, ".K"},   {3, "^G"},   {4, "~B"},   {5, "CP"},   {7, ".I"},
              {10, " A"},  {24, ">P"},  {25, "<P"},  {28, "MP"},  {41, "#J"},
              {88, "?H"},  {91, "^P P"}, {92, "vP P"}, {93, ">P P"}, {94, "<P P"},
              {95, "^P>P"}, {96, "^P<P"}, {97, "vP>P"}, {98, "vP<P"}};
  for (const Row& row : rows) EXPECT_STREQ(select_sprite(row.number), row.text) << row.number;
  EXPECT_EQ(select_sprite(35)[0], '#');
  // Runestones by their look words: blue, red, purple, white, yellow, green, cyan.
  const std::string runestones = "JMNPOKL";
  for (int i = 0; i < 7; ++i) EXPECT_EQ(select_sprite(318 + i)[1], runestones[i]) << 318 + i;
}

// A map cell is one column wide, so every picture but the compass arrows is one
// character with a colour letter; creatures are letters.
TEST(SpriteTable, EveryPictureFitsOneCell) {
  for (int n = 1; n <= kSpriteCount; ++n) {
    const char* text = select_sprite(n);
    const std::size_t expected_length = (n >= 91 && n <= 98) ? 4 : 2;
    ASSERT_EQ(std::strlen(text), expected_length) << n;
    for (std::size_t i = 0; i < expected_length; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (i % 2 == 0) {
        EXPECT_TRUE(c >= 32 && c < 127) << n;
      } else {
        EXPECT_TRUE(c >= 'A' && c <= 'P') << n;
      }
    }
    if (n >= 101 && n <= 166) {
      const char c = text[0];
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << n;
    }
  }
}

}  // namespace
