/*
 * Checks how script text turns into key codes, from a string or from a file. Plain characters
 * stand for themselves, names in angle brackets for other keys in either letter case, and blanks
 * and line ends only separate. A script that fails gives an error text and no keys, so callers
 * test `error` first.
 */
#include "frame/key_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

TEST(KeyScript, TokensBecomeTheGameCodesTheTerminalWouldDeliver) {
  // A '#' opens a comment only as the first thing on a line; later on it is a key, so "<Hash>#"
  // gives two of them. <Pause> becomes -2, which no key uses.
  const struct {
    const char* text;
    std::vector<int> keys;
  } cases[] = {
      {"abc", {'a', 'b', 'c'}},
      {"ab c\n  d\t", {'a', 'b', 'c', 'd'}},
      {"<Enter><Esc> <Space><Tab><BS>", {13, 27, ' ', 9, 8}},
      {"<Up><Down><Left><Right>", {'8', '2', '4', '6'}},
      {"<Home><End><PgUp><PgDn>", {'7', '1', '9', '3'}},
      {"<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10>",
       {161, 192, 163, 164, 165, 222, 166, 170, 168, 169}},
      {"<S-F1> <S-F2> <s-f10>", {201, 202, 210}},
      {"x<Lt>y> <Hash>#", {'x', '<', 'y', '>', '#', '#'}},
      {"# a comment line\n  # another\nq", {'q'}},
      {"<enter><ESC>", {13, 27}},
      {"a <Pause> b", {'a', -2, 'b'}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const KeyScript script = parse_key_script(c.text);
    EXPECT_EQ(script.error, "") << c.text;
    EXPECT_EQ(script.keys, c.keys) << c.text;
  }
}

TEST(KeyScript, ABadTokenIsReportedWithItsLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"abc\n<Enter>\n\n<Foo> x", "k.txt:4: unknown key <Foo>"},
      {"a <F11>", "k.txt:1: unknown key <F11>"},
      {"<S-F0>", "k.txt:1: unknown key <S-F0>"},
      {"<>", "k.txt:1: unknown key <>"},
      {"\n\nab <Enter", "k.txt:3: '<' without '>' (write <Lt> for the key '<')"},
      {"a\x01", "k.txt:1: a key script holds only printable characters"},
  };
  for (const auto& c : cases) {
    const KeyScript script = parse_key_script(c.text, "k.txt");
    EXPECT_EQ(script.error, c.error) << c.text;
    // The good keys before the bad token are dropped as well, so half a script is never played.
    EXPECT_TRUE(script.keys.empty());
  }
}

TEST(KeyScript, LoadsFromAFileAndNamesAMissingOne) {
  const std::string path = ::testing::TempDir() + "lumivar_keys_test.txt";
  {
    std::ofstream out(path);
    // The carriage returns must pass as blanks and not be refused as unprintable characters.
    out << "# start a game\r\nn<Enter>\r\n";
  }
  const KeyScript script = load_key_script(path);
  // With the file gone, the same path serves as the missing one below.
  std::remove(path.c_str());
  EXPECT_EQ(script.error, "");
  EXPECT_EQ(script.keys, (std::vector<int>{'n', 13}));

  const KeyScript missing = load_key_script(path);
  EXPECT_EQ(missing.error, "cannot read the key script " + path);
}

}  // namespace
