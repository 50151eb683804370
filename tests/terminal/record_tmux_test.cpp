// A run played in a real terminal with --record replays headless, with
// --keys, to the very screen the player left.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_game_test.h"

namespace {

class RecordInTmux : public TmuxGameTest {
 protected:
  RecordInTmux() : TmuxGameTest("lumivar-record") {}

  // The screen's rows without their trailing blanks.
  static std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string row;
    while (std::getline(in, row)) {
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }

};

TEST_F(RecordInTmux, ARecordedRunReplaysToTheSameScreen) {
  session_.start("exec '" + std::string(LUMIVAR_BINARY) + "' -m --seed 9 --record rec.txt", folder_);
  ASSERT_TRUE(session_.wait_for("Press")) << session_.screen();
  session_.send("Enter");
  ASSERT_TRUE(session_.wait_for("Legends")) << session_.screen();
  session_.send("Enter");
  ASSERT_TRUE(session_.wait_for("lumivars")) << session_.screen();
  session_.send("Enter");
  ASSERT_TRUE(session_.wait_for("Name")) << session_.screen();
  session_.send("Ann Enter f 5 1 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 Enter");
  ASSERT_TRUE(session_.wait_for("Press <ENTER> to continue")) << session_.screen();
  session_.send("Enter");
  ASSERT_TRUE(session_.wait_for("Radon Valley")) << session_.screen();
  session_.send("6 '?'");
  ASSERT_TRUE(session_.wait_for("Upland Commands")) << session_.screen();
  const std::string played = session_.screen();
  session_.kill();
  // The hang-up saves the game and gives the folder back before a replay
  // may start in it.
  for (int i = 0; i < 100 && std::filesystem::exists(folder_ + "/temp01.$$$"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const std::string replay = "cd '" + folder_ + "' && '" + LUMIVAR_BINARY +
                             "' -m --seed 9 --keys rec.txt --screen replayed.txt > /dev/null 2>&1";
  ASSERT_EQ(std::system(replay.c_str()), 0) << replay;
  std::ifstream in(folder_ + "/replayed.txt");
  std::stringstream replayed;
  replayed << in.rdbuf();
  EXPECT_EQ(rows_of(replayed.str()), rows_of(played));
}

}  // namespace
