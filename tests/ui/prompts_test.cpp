/*
 * Covers the prompt and log calls, the number and text helpers and the file probe. The fixture
 * tests that read keys queue them on a headless terminal before the call, then check the returned
 * values, the log or the count of keys read. messages[9] is the newest line and messages[0] the
 * oldest. The plain TEST cases call helpers without setting a terminal.
 */
#include "ui/prompts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/state.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

class PromptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_console();
    set_terminal(&term);
    clrscr();
    reset_messages();
  }
  void TearDown() override { set_terminal(nullptr); }

  // A log line without the blanks the panel pads it with.
  static std::string line(int i) {
    std::string text = messages[i];
    // A line of blanks gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  HeadlessTerminal term;
};

TEST_F(PromptsTest, ElevenMessagesKeepTheLastTen) {
  // Note 0 falls out at the eleventh post, which leaves note i + 1 with colour i + 1 in slot i.
  for (int i = 0; i <= 10; ++i) msg(("note " + std::to_string(i)).c_str(), i);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(line(i), "note " + std::to_string(i + 1));
    EXPECT_EQ(msg_clr[i], i + 1);
  }
  // The panel shows the newest at its bottom line, in its colour.
  EXPECT_EQ(term.row_text(20).substr(56, 7), "note 10");
  EXPECT_EQ(term.color_at(56, 20), 10);
}

TEST_F(PromptsTest, ANegativeColourReplacesTheNewestLine) {
  msg("older", 3);
  // prompt() adds a line of its own, since "older" survives in slot 8; promptNS() then overwrites
  // that line. The minus sign in -12 below asks for the same and is not stored.
  prompt("Name: A");
  promptNS("Name: AB");
  EXPECT_EQ(line(9), "Name: AB");
  EXPECT_EQ(line(8), "older");
  EXPECT_EQ(msg_clr[9], 10);

  msg("shouted", -12);
  EXPECT_EQ(line(8), "older");
  EXPECT_EQ(line(9), "shouted");
  EXPECT_EQ(msg_clr[9], 12);
}

TEST_F(PromptsTest, ALongMessageIsStoredAsItsFirst79Characters) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += static_cast<char>('a' + i % 26);
  store_message(text.c_str(), 7);
  EXPECT_EQ(std::string(messages[9]), text.substr(0, 79));
  // Drawing the panel leaves the log's lines whole.
  msg(text.c_str(), 7);
  EXPECT_EQ(std::string(messages[9]), text.substr(0, 79));
  EXPECT_EQ(std::string(messages[8]), text.substr(0, 79));
}

TEST_F(PromptsTest, GetDirFollowsTheKeypad) {
  struct Case {
    int key, dx, dy;
  } cases[] = {{'7', -1, -1}, {'8', 0, -1}, {'9', 1, -1}, {'4', -1, 0},
               {'6', 1, 0},   {'1', -1, 1}, {'2', 0, 1},  {'3', 1, 1}};
  for (const Case& c : cases) {
    term.push_key(c.key);
    const Direction dir = get_dir();
    EXPECT_EQ(dir.dx, c.dx) << static_cast<char>(c.key);
    EXPECT_EQ(dir.dy, c.dy) << static_cast<char>(c.key);
    EXPECT_EQ(dir.key, c.key);
  }
}

TEST_F(PromptsTest, GetDirAsksAndWaitsPastEveryOtherKey) {
  term.push_keys({'5', 'a', 27, '0', 13, '3'});
  // Starting values that no direction can give, so the checks prove all three were written.
  int dx = 9, dy = 9, key = 0;
  get_dir(dx, dy, key);
  EXPECT_EQ(line(9), "Dir ?");
  EXPECT_EQ(term.keys_read(), 6);
  EXPECT_EQ(key, '3');
  EXPECT_EQ(dx, 1);
  EXPECT_EQ(dy, 1);

  // Escape does not end the question: with only Escape left the script runs out.
  term.push_keys({27, '5'});
  EXPECT_THROW(get_dir(), HeadlessTerminal::KeysExhausted);
}

TEST_F(PromptsTest, InkeyReadsOneKey) {
  term.push_keys({'x', 'y'});
  EXPECT_EQ(inkey(), 'x');
  EXPECT_EQ(term.keys_left(), 1u);
}

TEST_F(PromptsTest, ShowNumberWritesTheCodeUnderTheCharacter) {
  player.pos_x = 40;
  player.pos_y = 12;
  player.map[40][12] = 905;
  show_number();
  EXPECT_EQ(term.row_text(0).substr(0, 4), "905 ");
}

TEST(Formatting, NumbersAndWords) {
  EXPECT_STREQ(yes_no(1), "Yes");
  EXPECT_STREQ(yes_no(0), "No");
  EXPECT_STREQ(yes_no(-1), "No");
  EXPECT_EQ(sqr(-7), 49);
  EXPECT_EQ(rcs_trunc(2.9), 2);
  // Truncation goes towards zero; rounding down would give -3.
  EXPECT_EQ(rcs_trunc(-2.9), -2);
  EXPECT_STREQ(make_str(-42), "-42");
  EXPECT_STREQ(show_int(INT_MIN), "-2147483648");

  char expected[32];
  // 2.5 is a tie, so the expected text comes from the same library's rounding.
  std::snprintf(expected, sizeof expected, "%.0f", 2.5);
  EXPECT_STREQ(show_flt(2.5), expected);
  EXPECT_STREQ(show_flt(1234567.4), "1234567");
  // 1e300 prints as 301 digits, so the buffer needs at least 302 bytes with the terminator.
  EXPECT_EQ(std::strlen(show_flt(1e300)), 301u);  // the widest money still fits
}

TEST(Formatting, EachFormatterKeepsItsOwnBuffer) {
  const char* a = make_str(1);
  const char* b = show_int(2);
  const char* c = show_flt(3.0);
  // Checked only after all three calls; a shared buffer would read "3" through each pointer.
  EXPECT_STREQ(a, "1");
  EXPECT_STREQ(b, "2");
  EXPECT_STREQ(c, "3");
}

TEST(Formatting, ConvertTime) {
  struct Case {
    long seconds;
    const char* text;
  } cases[] = {{90061, "1D 1H 1M 1S"},
               {0, "0D 0H 0M 0S"},
               {86399, "0D 23H 59M 59S"},
               {3600 * 49 + 61, "2D 1H 1M 1S"}};
  // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
  for (const Case& c : cases) {
    char buffer[40];
    convert_time(c.seconds, buffer);
    EXPECT_STREQ(buffer, c.text);
  }
  // Five characters and the terminator fit; the rest of the text is cut.
  char small[6];
  convert_time(90061, small);
  EXPECT_STREQ(small, "1D 1H");
}

TEST(TextHelpers, UpperTurnsOnlyLetters) {
  char text[] = "abc Xyz-9{";
  upper(text);
  EXPECT_STREQ(text, "ABC XYZ-9{");
}

TEST(TextHelpers, DecodeMirrorsLetters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Abc", "Zyx"},
      {"Zz Mn", "Aa Nm"},
      {"[\\]^_`", "      "},   // the six between the cases become blanks
      {"ab{cd", "zy"},         // codes 123..127 end the text
      {"No. 7, ok!", "Ml. 7, lp!"},
      {"\xC9t\x7F", "\xC9g"},  // bytes above 127 stay
  };
  for (const Case& c : cases) {
    char text[32];
    // decode() rewrites the text in place, so a writable copy is needed. The letter b, second in
    // the alphabet, turns into y, second from the end, and case is kept.
    std::strcpy(text, c.in);
    decode(text);
    EXPECT_STREQ(text, c.out) << c.in;
  }
}

TEST(Files, ExistTellsWhetherAFileCanBeRead) {
  const std::string path = ::testing::TempDir() + "lumivar_exist_probe.txt";
  std::remove(path.c_str());
  EXPECT_EQ(exist(path.c_str()), 0);
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  // Found is -1, not 1, even for an empty file.
  EXPECT_EQ(exist(path.c_str()), -1);
  std::remove(path.c_str());
}

}  // namespace
