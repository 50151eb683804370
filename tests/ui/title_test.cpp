/*
 * Runs title() on a headless terminal and checks what it draws and which key ends it. title()
 * blocks until Enter (13), so that key is queued before the call; the screen stays as drawn and
 * can be read afterwards. When the queued keys run out, the terminal throws KeysExhausted instead
 * of waiting for ever.
 */
#include "ui/title.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_console();
    set_terminal(&term);
    clrscr();
  }
  void TearDown() override { set_terminal(nullptr); }

  HeadlessTerminal term;
};

TEST_F(TitleTest, TextsStandAtTheirCellsInTheirColours) {
  // Text left on the first row on purpose: finding that row blank below proves that title() clears
  // the screen.
  gotoxy(1, 1);
  txt_write("left over");
  term.push_key(13);
  title();

  struct Text {
    int column, row;  // 1-based
    const char* text;
    int color;
  } texts[] = {{37, 3, "Quest", 14},
               {36, 7, "for the", 2},
               {36, 9, "Lumivar", 14},
               {37, 12, "v5.7.0", 4}};
  for (const Text& t : texts) {
    const std::string row = term.row_text(t.row - 1);
    EXPECT_EQ(row.substr(t.column - 1, std::string(t.text).size()), t.text);
    // Nothing may stand to the left of the text on its row.
    EXPECT_EQ(row.find_first_not_of(' '), static_cast<std::size_t>(t.column - 1)) << t.text;
    EXPECT_EQ(term.color_at(t.column - 1, t.row - 1), t.color) << t.text;
  }
  EXPECT_EQ(term.row_text(0), std::string(80, ' '));  // cleared first

  const std::string credit = term.row_text(13);
  EXPECT_EQ(credit.find_first_not_of(' '), 33u);
  EXPECT_EQ(term.color_at(33, 13), 9);

  // The usage notice: rows 18..21 from column 3, each on its own row.
  std::string notice;
  for (int row = 17; row <= 20; ++row) {
    const std::string text = term.row_text(row);
    EXPECT_EQ(text.find_first_not_of(' '), 2u) << row;
    EXPECT_EQ(term.color_at(2, row), 15);
    notice += text + "\n";
  }
  EXPECT_EQ(term.row_text(21), std::string(80, ' '));
  for (const char* hint : {"Enter", "lumivar NAME", "?", "--help", "-m"})
    EXPECT_NE(notice.find(hint), std::string::npos) << hint;
}

TEST_F(TitleTest, OnlyEnterContinues) {
  term.push_keys({'a', 27, ' ', '5', 161, 13, 'x'});  // 161 is F1
  title();
  // Five keys are ignored, then Enter is taken; 'x' stays unread.
  EXPECT_EQ(term.keys_read(), 6);

  term.push_keys({27, 'q', 'Q'});
  EXPECT_THROW(title(), HeadlessTerminal::KeysExhausted);
}

}  // namespace
