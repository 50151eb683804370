/*
 * Turns argument lists into Options and checks the fields, without starting a game. Each test
 * hands its words to one helper, which adds the program name and calls the parser. Bad input is
 * expected to come back as text in the result, either in error or in unknown_option, so a test can
 * check it without the process ending.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a program name at index 0, so the words under test start at index 1 as in a real argv. The
// pointers borrow from args and hold only until this call returns.
Options parse(std::vector<std::string> args) {
  std::vector<const char*> argv{"lumivar"};
  for (const auto& a : args) argv.push_back(a.c_str());
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, OnlyExactDashMTurnsColourOff) {
  struct Case {
    std::vector<std::string> args;
    bool no_color;
  } cases[] = {
      {{"-m"}, true},          {{"hero", "-m"}, true}, {{"-mx"}, false},
      {{"-M"}, false},         {{}, false},            {{"--seed", "3", "-m"}, true},
  };
  for (const auto& c : cases) {
    Options o = parse(c.args);
    EXPECT_EQ(o.no_color, c.no_color) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_TRUE(o.error.empty());
  }
}

TEST(CommandLine, LastSaveNameWins) {
  Options o = parse({"first", "-m", "second"});
  EXPECT_TRUE(o.load);
  EXPECT_EQ(o.save_name, "second");
}

// A mistyped option is named back instead of starting a game without it.
TEST(CommandLine, AnUnknownOptionIsRefusedByName) {
  // A lone dash counts as an option, and --seed3 is not split into --seed and 3.
  for (auto bad : {"-x", "--bogus", "-mx", "-M", "-", "--seed3"}) {
    Options o = parse({"hero", bad, "-m"});
    EXPECT_EQ(o.unknown_option, bad);
  }
  EXPECT_TRUE(parse({"-m", "hero", "--seed", "4", "--keys", "k"}).unknown_option.empty());
}

TEST(CommandLine, SeedTakesItsValueWhichIsNotASaveName) {
  Options o = parse({"--seed", "42"});
  EXPECT_TRUE(o.seed_given);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_FALSE(o.load);
  // The last value is above 4294967295, so it does not fit in 32 bits.
  for (auto bad : {"x", "-1", "12x", "99999999999"}) {
    EXPECT_FALSE(parse({"--seed", bad}).error.empty()) << bad;
  }
  EXPECT_FALSE(parse({"--seed"}).error.empty());
  EXPECT_FALSE(parse({"--keys"}).error.empty());
}

TEST(CommandLine, SaveNameLongerThan91CharactersIsRefused) {
  // 91 is the last length accepted, 92 the first refused.
  EXPECT_TRUE(parse({std::string(91, 'a')}).error.empty());
  Options o = parse({std::string(92, 'a')});
  EXPECT_FALSE(o.error.empty());
  EXPECT_NE(o.error.find("91"), std::string::npos) << o.error;
}

TEST(CommandLine, ScriptedRunOptions) {
  Options o = parse({"--keys", "k.txt", "--screen", "s.txt", "--help", "--version"});
  EXPECT_EQ(o.keys_file, "k.txt");
  EXPECT_EQ(o.screen_file, "s.txt");
  EXPECT_TRUE(o.help);
  EXPECT_TRUE(o.version);
}

// The password is the player's own setting; the help says where it goes.
TEST(CommandLine, HelpTellsHowToOpenWizardMode) {
  const std::string help = usage_text();
  EXPECT_NE(help.find("LUMIVAR_WIZARD"), std::string::npos);
  EXPECT_NE(help.find("six"), std::string::npos);
}

}  // namespace
