// A test of the real binary in tmux, in a game folder of its own: skipped
// where tmux is missing, and its session ended with the test.
#pragma once

#include <string>

#include "../data/game_folder.h"
#include "tmux_session.h"

class TmuxGameTest : public GameFolderTest {
 protected:
  explicit TmuxGameTest(const std::string& session) : session_(session) {}
  void SetUp() override {
    if (!tmux_test::have_tmux()) GTEST_SKIP() << "tmux is not installed";
    GameFolderTest::SetUp();
    started_ = true;
  }
  void TearDown() override {
    if (!started_) return;
    session_.kill();
    GameFolderTest::TearDown();
  }

  // The game in a shell that shows its exit status ("status=N") when it ends.
  void start_game_showing_status(const std::string& args) {
    session_.start("'" + std::string(LUMIVAR_BINARY) + "' " + args + "; echo status=\\$?; sleep 60", folder_);
  }

  tmux_test::TmuxSession session_;
  bool started_ = false;
};
