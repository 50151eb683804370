/*
 * Checks how the message log is laid out in the panel at the right of the screen, using a headless
 * terminal whose rows and colours can be read back. One group fills messages and msg_clr directly
 * and calls show_messages(); the last test posts through msg(), which redraws the panel itself.
 * Terminal rows and columns in the checks are 0-based.
 */
#include "ui/message_panel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/terminal_headless.h"

namespace {

class MessagePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_console();
    set_terminal(&term);
    clrscr();
    reset_messages();
  }
  // The terminal is a member and dies with the fixture, so the global pointer to it must be
  // dropped first.
  void TearDown() override { set_terminal(nullptr); }

  HeadlessTerminal term;
};

// Line i of the panel is drawn from pixel (455, 110 + 10 i): column 57,
// row 12 + i; 22 characters wide.
TEST_F(MessagePanelTest, ALongLineGoesOnOverTheNextRowsAndIsReadWhole) {
  const std::string ten = "0123456789";
  // Exactly 22 characters, the full width, which must not wrap.
  const std::string exact = "abcdefghijklmnopqrstuv";
  const std::string long_line = "The door creaks open and a cold wind blows";
  std::strcpy(messages[7], ten.c_str());
  std::strcpy(messages[8], long_line.c_str());
  std::strcpy(messages[9], exact.c_str());
  msg_clr[7] = 4;
  msg_clr[8] = 9;
  msg_clr[9] = 14;

  // The wrapped line takes rows 18 and 19, so messages[7] moves up from row 18 to 17 while
  // messages[9] stays at the bottom.
  show_messages();

  EXPECT_EQ(term.row_text(17).substr(56), ten + std::string(14, ' '));
  EXPECT_EQ(term.row_text(18).substr(56), "The door creaks open    ");
  EXPECT_EQ(term.row_text(19).substr(56), "and a cold wind blows   ");
  EXPECT_EQ(term.row_text(20).substr(56), exact + "  ");
  EXPECT_EQ(term.color_at(56, 17), 4);
  EXPECT_EQ(term.color_at(60, 19), 9);
  EXPECT_EQ(term.color_at(77, 20), 14);
  EXPECT_EQ(term.row_text(10), std::string(80, ' '));
  EXPECT_EQ(std::string(messages[8]), long_line) << "the log keeps the whole line";
}

TEST_F(MessagePanelTest, OlderLinesMakeRoomAndAWordlessLineIsCut) {
  for (int i = 0; i < kMessageLines; ++i) std::snprintf(messages[i], kMessageWidth, "line %d", i);
  // Thirty characters without a blank split as 22 + 8.
  std::strcpy(messages[9], std::string(30, 'x').c_str());
  show_messages();
  EXPECT_EQ(term.row_text(11).substr(56, 6), "line 1") << "line 0 has no row left";
  EXPECT_EQ(term.row_text(18).substr(56, 6), "line 8");
  EXPECT_EQ(term.row_text(19).substr(56), std::string(22, 'x') + "  ");
  EXPECT_EQ(term.row_text(20).substr(56), std::string(8, 'x') + std::string(16, ' '));
}

TEST_F(MessagePanelTest, PostedMessagesStackFromTheBottom) {
  msg("You feel hungry", 14);
  msg("HIT !!!", 12);
  EXPECT_EQ(term.row_text(19).substr(56, 15), "You feel hungry");
  EXPECT_EQ(term.row_text(20).substr(56, 7), "HIT !!!");
  EXPECT_EQ(term.color_at(56, 19), 14);
  EXPECT_EQ(term.color_at(56, 20), 12);
  EXPECT_EQ(term.row_text(18).substr(56, 22), std::string(22, ' '));
}

}  // namespace
