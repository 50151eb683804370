/*
 * Drives the console through a headless terminal and checks its output both in the shadow array
 * `screen` and in what the terminal received. The console keeps its position, colour and mode in
 * globals, so the fixture resets them and clears the screen before each test. gotoxy counts from 1
 * while cursor_x, cursor_y and `screen` count from 0: gotoxy(79, 11) is cell (78, 10). Keys are
 * queued before the call that reads them, and reading past the queue throws KeysExhausted, which
 * some tests use to stop a read halfway.
 */
#include "frame/console.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/key_script.h"
#include "frame/key_test.h"
#include "frame/terminal_headless.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // The terminal is attached before clrscr so that the clear reaches it as well as the shadow
  // screen.
  void SetUp() override {
    reset_console();
    set_terminal(&term);
    clrscr();
  }
  // `term` dies with the fixture, so the console must not keep a pointer to it.
  void TearDown() override { set_terminal(nullptr); }

  // The characters of `len` cells of the shadow screen from a cell on.
  static std::string shadow(int col, int row, int len) {
    // `screen` is indexed column first. The loop does not wrap, so col + len must not pass 80.
    std::string text;
    for (int i = 0; i < len; ++i) text += screen[col + i][row].ch;
    return text;
  }

  HeadlessTerminal term;
};

TEST_F(ConsoleTest, TextWrapsFromColumn78OntoTheNextRow) {
  // Cell 78 leaves room for two of the five letters; the other three start the next row and leave
  // the cursor at column 3.
  gotoxy(79, 11);
  txt_write("abcde");
  EXPECT_EQ(shadow(78, 10, 2), "ab");
  EXPECT_EQ(shadow(0, 11, 3), "cde");
  EXPECT_EQ(term.row_text(10).substr(78), "ab");
  EXPECT_EQ(term.row_text(11).substr(0, 4), "cde ");
  EXPECT_EQ(cursor_x, 3);
  EXPECT_EQ(cursor_y, 11);
}

TEST_F(ConsoleTest, TextPastTheLastRowKeepsOverwritingIt) {
  // On the last row the wrap goes back to column 0 of the same row. The blank row 23 checked below
  // shows that nothing scrolled up.
  gotoxy(79, 25);
  txt_write("abcd");
  EXPECT_EQ(shadow(78, 24, 2), "ab");
  EXPECT_EQ(shadow(0, 24, 2), "cd");
  EXPECT_EQ(term.row_text(24).substr(0, 2), "cd");
  EXPECT_EQ(term.row_text(23), std::string(80, ' '));
  EXPECT_EQ(cursor_y, 24);
  EXPECT_EQ(cursor_x, 2);
}

// The start position decides for the whole text: from column -1 the second 'z' would fall on
// column 0, yet it is dropped too, and the cursor stays where it was.
TEST_F(ConsoleTest, WritesOutsideTheGridAreDropped) {
  const struct {
    int x, y;
  } cases[] = {{80, 3}, {-1, 3}, {5, 25}, {5, -1}};
  for (const auto& c : cases) {
    cursor_x = c.x;
    cursor_y = c.y;
    txt_write("zz");
    EXPECT_EQ(cursor_x, c.x);
    EXPECT_EQ(cursor_y, c.y);
  }
  for (int col = 0; col < kCols; ++col)
    for (int row = 0; row < kRows; ++row) ASSERT_EQ(screen[col][row].ch, ' ');
  EXPECT_EQ(term.puts(), 0);
}

TEST_F(ConsoleTest, WritelnMovesToTheNextRowButNotPastTheLast) {
  gotoxy(10, 5);
  txt_writeln("hi");
  EXPECT_EQ(cursor_x, 0);
  EXPECT_EQ(cursor_y, 5);
  gotoxy(1, 25);
  // On the last row only the column could move on, so the row stays 24.
  txt_writeln("last");
  EXPECT_EQ(shadow(0, 24, 4), "last");
  EXPECT_EQ(cursor_y, 24);
  cursor_x = 80;  // a refused write still moves on
  cursor_y = 7;
  txt_writeln("x");
  EXPECT_EQ(cursor_x, 0);
  EXPECT_EQ(cursor_y, 8);
}

TEST_F(ConsoleTest, ColoursReachTheTerminalTranslated) {
  // Brown is shown red; numbers above 15 keep the colour sent before.
  const struct {
    // The order of the cases matters: 20 and -3 show 2 only because colour 2 was sent just before
    // them.
    int color, shown;
  } cases[] = {{6, 4}, {3, 3}, {15, 15}, {0, 0}, {2, 2}, {20, 2}, {-3, 2}, {14, 14}};
  int col = 0;
  for (const auto& c : cases) {
    textcolor(c.color);
    gotoxy(col + 1, 1);
    txt_write("#");
    EXPECT_EQ(term.color_at(col, 0), c.shown) << "colour " << c.color;
    // The shadow screen keeps the colour asked for, not the translated one, cut to a byte: -3 is
    // stored as 253.
    EXPECT_EQ(screen[col][0].color, static_cast<byte>(c.color));
    ++col;
  }
}

TEST_F(ConsoleTest, NoColourModeWritesTextInTheDefaultColour) {
  no_color = 'Y';
  textcolor(12);
  gotoxy(3, 4);
  txt_write("plain");
  // These pixels are map cell (5, 5). A terminal colour of -1 below means that the text went out
  // without one, while the shadow screen still records 12.
  putimage(25 * 6 + 10, 27 * 6 + 10, "@Eb");
  EXPECT_EQ(term.row_text(3).substr(2, 5), "plain");
  for (int col = 2; col < 7; ++col) EXPECT_EQ(term.color_at(col, 3), -1);
  EXPECT_EQ(term.char_at(5, 5), '@');
  EXPECT_EQ(term.color_at(5, 5), -1);
  EXPECT_EQ(screen[2][3].color, 12);
}

TEST_F(ConsoleTest, OuttextxyMapsPixelsToCellsAndKeepsThePosition) {
  gotoxy(4, 4);
  // Text cells are 8 by 10 pixels and remainders are dropped: 167 / 8 is column 20 and 39 / 10 is
  // row 3.
  outtextxy(8 * 20 + 7, 10 * 3 + 9, "here");
  EXPECT_EQ(shadow(20, 3, 4), "here");
  EXPECT_EQ(cursor_x, 3);
  EXPECT_EQ(cursor_y, 3);
}

TEST_F(ConsoleTest, PutimageDrawsOneOrTwoCells) {
  textcolor(9);
  gotoxy(5, 6);
  // Map cell (column 2, row 1) is drawn at x = 25 * 3 + 10, y = 27 * 2 + 10.
  const int x = 25 * 3 + 10, y = 27 * 2 + 10;
  // A sprite is a character and a colour letter, then optionally a second pair for the cell to the
  // right. Letters count from 'A' as 0, so 'E' is 4 and 'C' is 2.
  putimage(x, y, "aEbC");
  EXPECT_EQ(term.char_at(2, 1), 'a');
  EXPECT_EQ(term.color_at(2, 1), 4);
  EXPECT_EQ(term.char_at(3, 1), 'b');
  EXPECT_EQ(term.color_at(3, 1), 2);
  EXPECT_EQ(cursor_x, 4);
  EXPECT_EQ(cursor_y, 5);
  EXPECT_EQ(text_color, 9);

  const struct {
    const char* sprite;
    char first, second;
    int first_color;
  } cases[] = {
      {"cZdA", 'c', 'd', 7},  // a byte that is not 'A'..'P' means light grey
      {"e", 'e', ' ', 7},
      {"fB", 'f', ' ', 1},
      {"gB\0A", 'g', ' ', 1},  // no second character without its byte
      {"hBi", 'h', 'i', 1},    // a second character without its colour letter is grey
  };
  // Each case draws on a row of its own, so a blank second cell proves that nothing was written
  // there.
  int row = 5;
  for (const auto& c : cases) {
    putimage(x, 27 * (row + 1) + 10, c.sprite);
    EXPECT_EQ(screen[2][row].ch, c.first) << c.sprite;
    EXPECT_EQ(screen[2][row].color, c.first_color) << c.sprite;
    EXPECT_EQ(screen[3][row].ch, c.second) << c.sprite;
    // The test for a blank also guards the index: "e" is too short to have a sprite[3], while in
    // "hBi" that is the closing zero.
    if (c.second != ' ') {
      EXPECT_EQ(screen[3][row].color, c.sprite[3] == 'A' ? 0 : 7) << c.sprite;
    }
    ++row;
  }
}

TEST_F(ConsoleTest, PutimageAtTheEdgesDropsWhatFallsOutside) {
  putimage(25 * 80 + 10, 27 * 1 + 10, "xAyA");  // cell (79, 0)
  EXPECT_EQ(screen[79][0].ch, 'x');
  EXPECT_EQ(screen[0][1].ch, ' ');  // the second character does not wrap
  putimage(0, 0, "zAzA");           // cell (-1, -1)
  // Rows end at 24, so this sprite lies one row below the grid.
  putimage(25 * 3 + 10, 27 * 26 + 10, "zAzA");  // row 25
  for (int col = 0; col < kCols; ++col)
    for (int row = 0; row < kRows; ++row) ASSERT_NE(screen[col][row].ch, 'z');
}

TEST_F(ConsoleTest, RestoreScreenBringsBack79ColumnsAndKeepsTheLast) {
  textcolor(6);
  for (int row = 1; row <= kRows; ++row) {
    gotoxy(1, row);
    // 79 letters leave the last column blank, so it can be checked apart from the columns that
    // come back.
    txt_write(std::string(79, 'o').c_str());
  }
  gotoxy(80, 3);
  txt_write("s");  // saved, but never brought back: the last column stays as drawn
  saveScreen();
  textcolor(2);
  for (int row = 1; row <= kRows; ++row) {
    gotoxy(1, row);
    // The position is set for every cell, so filling the last column does not depend on how writes
    // wrap.
    for (int col = 0; col < kCols; ++col) {
      cursor_x = col;
      cursor_y = row - 1;
      txt_write("N");
    }
  }
  restoreScreen();
  for (int row = 0; row < kRows; ++row) {
    EXPECT_EQ(term.row_text(row), std::string(79, 'o') + "N");
    EXPECT_EQ(shadow(0, row, 80), std::string(79, 'o') + "N");
    // The saved colour 6 comes back translated to 4, while the last column keeps the 2 it was
    // overdrawn with.
    EXPECT_EQ(term.color_at(0, row), 4);
    EXPECT_EQ(term.color_at(79, row), 2);
  }
}

TEST_F(ConsoleTest, RepaintSendsTheWholeShadowScreenAgain) {
  textcolor(6);
  gotoxy(78, 25);
  txt_write("end");
  // Only the terminal is wiped here. The shadow screen still holds the text, and the repaint must
  // work from that alone.
  term.clear();
  repaint_screen();
  EXPECT_EQ(term.row_text(24).substr(77), "end");
  EXPECT_EQ(term.color_at(79, 24), 4);
  EXPECT_EQ(term.color_at(0, 0), 0);
}

TEST_F(ConsoleTest, ClearingBlanksEverythingButKeepsThePosition) {
  textcolor(5);
  gotoxy(7, 8);
  txt_write("junk");
  // SetUp has already cleared once, so the count is compared with this value and not with a fixed
  // number.
  const long clears = term.clears();
  graphmode();
  EXPECT_EQ(term.clears(), clears + 1);
  EXPECT_EQ(term.row_text(7), std::string(80, ' '));
  EXPECT_EQ(screen[6][7].ch, ' ');
  EXPECT_EQ(screen[6][7].color, 0);
  // Cell 6 plus the four letters of "junk" gives 10.
  EXPECT_EQ(cursor_x, 10);
  EXPECT_EQ(cursor_y, 7);
}

TEST_F(ConsoleTest, OutputIsFlushedBeforeEveryWaitAndNotOnWrites) {
  gotoxy(1, 1);
  txt_write("a");
  txt_write("b");
  EXPECT_EQ(term.flushes(), 0);
  term.push_key(10);
  EXPECT_EQ(readkey(), 13);  // line feed arrives as Enter
  EXPECT_EQ(term.flushes(), 1);
  delay(250);
  EXPECT_EQ(term.flushes(), 2);
  // The terminal's own clock counts microseconds, so a delay of 250 milliseconds adds 250,000 to
  // it. Zero and negative delays below add nothing.
  EXPECT_EQ(term.now_us(), 250000);
  delay(0);
  delay(-5);
  EXPECT_EQ(term.now_us(), 250000);
}

TEST_F(ConsoleTest, ScriptedCursorAndFunctionKeysReadAsGameCodes) {
  term.push_keys(parse_key_script("<Left> <F2> <F6> <S-F1>").keys);
  EXPECT_EQ(readkey(), '4');
  EXPECT_EQ(readkey(), 192);
  EXPECT_EQ(readkey(), 222);
  EXPECT_EQ(readkey(), 201);
  EXPECT_THROW(readkey(), HeadlessTerminal::KeysExhausted);
}

// In a script the keys before <Pause> were typed ahead: throwing the typed
// keys away takes them and the pause, and a pause nobody stopped at is only
// skipped.
TEST_F(ConsoleTest, TypedAheadKeysGoUpToThePauseInAScript) {
  term.push_keys(parse_key_script("a b <Pause> c <Pause> d").keys);
  EXPECT_EQ(readkey(), 'a');
  discard_typed_keys();
  // Only 'b' is counted; the pause is removed with it but is no typed key.
  EXPECT_EQ(term.keys_discarded(), 1);
  EXPECT_EQ(readkey(), 'c');
  EXPECT_EQ(readkey(), 'd') << "the second pause is passed over";
  term.push_keys(parse_key_script("e f").keys);
  discard_typed_keys();
  EXPECT_EQ(term.keys_left(), 0u) << "without a pause everything typed goes";
  EXPECT_THROW(readkey(), HeadlessTerminal::KeysExhausted);
}

TEST_F(ConsoleTest, LineInputEditsTheFieldAndRespectsTheCapacity) {
  gotoxy(11, 6);
  char name[4];
  // The filler makes a missing closing zero show up in the comparison.
  std::memset(name, 'X', sizeof(name));
  // Both erase codes do nothing on the empty field. "abc" fills the three places beside the
  // closing zero, 'd' and 'e' are refused, 8 takes away the 'c' and 'q' replaces it. 27 and 200
  // are ignored, and 13 ends the input.
  term.push_keys({8, 127, 'a', 'b', 'c', 'd', 'e', 8, 'q', 27, 200, 13});
  p_read(name, sizeof(name));
  EXPECT_STREQ(name, "abq");
  EXPECT_EQ(shadow(10, 5, 6), "abq   ");
  EXPECT_EQ(cursor_x, 10);
  EXPECT_EQ(cursor_y, 5);
}

TEST_F(ConsoleTest, LineInputShowsTheCursorMarkWhileTyping) {
  gotoxy(1, 2);
  char text[21];
  // Backspace on an empty field changes nothing; after the key runs out the
  // field must show exactly what was typed so far.
  term.push_keys({8, 'h', 'i', 8});
  // The exception leaves the field as it stood in mid-typing: "hi" less one letter, then the mark,
  // with the old mark's cell blank again.
  EXPECT_THROW(readln(text, sizeof(text)), HeadlessTerminal::KeysExhausted);
  EXPECT_EQ(term.row_text(1).substr(0, 4), "h_  ");
}

TEST_F(ConsoleTest, LineInputWithRoomForNothingTakesOnlyEnter) {
  // The single byte goes to the closing zero, so letters are read and dropped.
  char one[1] = {'X'};
  term.push_keys({'a', 'b', 13});
  p_read(one, 1);
  EXPECT_EQ(one[0], '\0');
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(ConsoleTest, KeyTestShowsEachCodeUntilQIsPressedTwice) {
  // The '4' breaks the first run of q, so only the later pair quits.
  term.push_keys({'q', '4', 192, 'q', 'q', 'x'});
  run_key_test();
  EXPECT_EQ(term.row_text(0).substr(0, 37), "Key test: press keys, q twice to quit");
  EXPECT_EQ(term.row_text(2).substr(0, 12), "key 113     ");
  EXPECT_EQ(term.keys_left(), 1u);  // the 'x' after the second q is never read
}

}  // namespace
