// The title screen of the real binary in a real 80 x 25 terminal: every text
// at its cell, only Enter goes on, colours only when asked for, and the
// terminal given back as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

using tmux_test::TmuxSession;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TitleInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_test::have_tmux()) GTEST_SKIP() << "tmux is not installed";
    dir_ = std::filesystem::temp_directory_path() /
           ("lumivar-title-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    session_.kill();
    std::filesystem::remove_all(dir_);
  }

  // The game inside a shell that records the terminal settings before and
  // after it, and its exit status.
  void start_game(const std::string& args) {
    std::ofstream script(dir_ / "run.sh");
    script << "#!/bin/sh\n"
           << "stty -g > before\n"
           << "sh -c 'echo $$ > pid; exec \"" << LUMIVAR_BINARY << "\" " << args << "'\n"
           // The settings are recorded before the status is shown, so that a
           // test that sees the status finds them written.
           << "status=$?\n"
           << "stty -g > after\n"
           << "echo status=$status\n"
           << "sleep 60\n";
    script.close();
    std::filesystem::permissions(dir_ / "run.sh", std::filesystem::perms::owner_all);
    session_.start((dir_ / "run.sh").string(), dir_.string());
  }

  void end_game_and_expect_restored() {
    tmux_test::run("kill -TERM " + read_file(dir_ / "pid"));
    ASSERT_TRUE(session_.wait_for("status=")) << session_.screen();
    EXPECT_EQ(tmux_test::run(session_.tmux("display -p -t game '#{alternate_on} #{cursor_flag}'")),
              "0 1\n");
    EXPECT_FALSE(read_file(dir_ / "before").empty());
    EXPECT_EQ(read_file(dir_ / "before"), read_file(dir_ / "after"));
  }

  std::filesystem::path dir_;
  TmuxSession session_{"lumivar-title"};
};

TEST_F(TitleInTmux, TextsStandAtTheirCellsAndOnlyEnterGoesOn) {
  start_game("--seed 1");
  ASSERT_TRUE(session_.wait_for("Lumivar")) << session_.screen();
  session_.send("Escape a q Space 5");
  // Give the game time to act on them: it must still be showing the title.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(session_.screen().find("Legends:"), std::string::npos);
  const struct {
    int row;  // 1-based
    const char* text;
  } rows[] = {
      {3, "                                    Quest"},
      {7, "                                   for the"},
      {9, "                                   Lumivar"},
      {12, "                                    v5.7.0"},
      {14, "                                 by the Lumivar team"},
      {18, "  Press Enter to begin a new adventure in Ostrevan."},
  };
  for (const auto& r : rows) EXPECT_EQ(session_.row(r.row - 1), r.text) << "row " << r.row;
  EXPECT_NE(session_.row(2, true).find("\033["), std::string::npos) << "the title is in colour";

  session_.send("Enter");
  EXPECT_TRUE(session_.wait_for("Legends:")) << session_.screen();
  end_game_and_expect_restored();
}

TEST_F(TitleInTmux, NoColourModeSendsNoColour) {
  start_game("-m --seed 1");
  ASSERT_TRUE(session_.wait_for("v5.7.0")) << session_.screen();
  for (int row : {2, 6, 8, 11, 13, 17}) {
    std::string line = session_.row(row, true);
    EXPECT_EQ(line.find("\033[3"), std::string::npos) << "row " << row + 1 << ": " << line;
    EXPECT_EQ(line.find("\033[9"), std::string::npos) << "row " << row + 1 << ": " << line;
  }
  EXPECT_EQ(session_.row(11), "                                    v5.7.0");
  end_game_and_expect_restored();
}

}  // namespace
