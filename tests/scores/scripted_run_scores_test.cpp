// A scripted run (--keys) plays on the score lists in memory and leaves the
// score file of its folder exactly as it found it, as it does the saves, and
// writes no character dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "score_folder.h"

namespace {

using ScriptedRunScores = ScoreFolder;

// A new game given up at once: the final score and the class lists would
// both be written at the end.
constexpr char kGiveUp[] =
    "<Enter> <Enter> <Enter>\n"
    "Ann <Enter> f 5 1\n"
    "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 <Enter>\n"
    "<Enter>\n"
    "Q <Pause> y\n";

TEST_F(ScriptedRunScores, NoFileIsCreated) {
  ASSERT_EQ(run_game("--seed 3", kGiveUp), 0) << contents("out.txt");
  EXPECT_NE(contents("screen.txt").find("Remembrance"), std::string::npos) << contents("screen.txt");
  EXPECT_FALSE(std::filesystem::exists(kScoreFileName));
  for (const auto& file : std::filesystem::directory_iterator("."))
    EXPECT_NE(file.path().filename().string().rfind("Ann-", 0), 0u) << "a character dump: " << file.path();
}

TEST_F(ScriptedRunScores, AnExistingFileStaysAsItWas) {
  load_scores();  // a fresh file from the legends
  set_player("Older", 1, 50);
  final_score('D', 100);
  const std::string before = contents(kScoreFileName);
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(run_game("--seed 3", kGiveUp), 0) << contents("out.txt");
  EXPECT_EQ(contents(kScoreFileName), before);
}

TEST_F(ScriptedRunScores, ADamagedFileIsNeitherMovedNorReplaced) {
  write(kScoreFileName, "not a score file");
  ASSERT_EQ(run_game("--seed 3", kGiveUp), 0) << contents("out.txt");
  EXPECT_EQ(contents(kScoreFileName), "not a score file");
  EXPECT_FALSE(std::filesystem::exists(std::string(kScoreFileName) + ".damaged-1"));
}

}  // namespace
