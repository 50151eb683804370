#include "ui/message_panel.h"

#include <gtest/gtest.h>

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
  void TearDown() override { set_terminal(nullptr); }

  HeadlessTerminal term;
};

TEST_F(MessagePanelTest, EveryLineIsBroughtToTwentyTwoCharacters) {
  const std::string ten = "0123456789";
  const std::string exact = "abcdefghijklmnopqrstuv";
  const std::string forty = "The door creaks open and a cold wind blo";
  std::strcpy(messages[0], ten.c_str());
  std::strcpy(messages[1], exact.c_str());
  std::strcpy(messages[2], forty.c_str());
  msg_clr[0] = 4;
  msg_clr[1] = 14;
  msg_clr[2] = 9;

  show_messages();

  EXPECT_EQ(std::string(messages[0]), ten + std::string(12, ' '));
  EXPECT_EQ(std::string(messages[1]), exact);
  EXPECT_EQ(std::string(messages[2]), forty.substr(0, 22));  // kept cut
  EXPECT_EQ(std::string(messages[9]), std::string(22, ' '));

  // Line i is drawn from pixel (455, 110 + 10 i): column 57, row 12 + i.
  EXPECT_EQ(term.row_text(11).substr(56), ten + std::string(14, ' '));
  EXPECT_EQ(term.row_text(12).substr(56), exact + "  ");
  EXPECT_EQ(term.row_text(13).substr(56), forty.substr(0, 22) + "  ");
  EXPECT_EQ(term.row_text(10), std::string(80, ' '));
  EXPECT_EQ(term.color_at(56, 11), 4);
  EXPECT_EQ(term.color_at(77, 12), 14);
  EXPECT_EQ(term.color_at(60, 13), 9);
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
