// The real binary in a real terminal: `lumivar --key-test` inside a detached
// tmux session of 80 x 25, driven with tmux send-keys and read back with
// capture-pane. Each test runs its own tmux server on a private socket.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

using tmux_test::run;

std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TmuxKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_test::have_tmux()) GTEST_SKIP() << "tmux is not installed";
    dir_ = ::testing::TempDir() + "lumivar_tmux_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::system(("rm -rf '" + dir_ + "' && mkdir -p '" + dir_ + "'").c_str());
    socket_ = "lumivar-test-" + std::to_string(getpid());
    // The shell around the game records the terminal settings before and
    // after, and the exit status; it traps INT and QUIT itself so that a
    // Ctrl+C reaches only the game.
    std::ofstream script(dir_ + "/run.sh");
    script << "#!/bin/sh\n"
           << "trap 'echo shell-saw-signal' INT QUIT\n"
           << "cd '" << dir_ << "'\n"
           << "stty -g > before\n"
           << "sh -c 'echo $$ > pid; exec \"" << LUMIVAR_BINARY << "\" --key-test'\n"
           // The settings are recorded before the status is shown, so that a
           // test that sees the status finds them written.
           << "status=$?\n"
           << "stty -g > after\n"
           << "echo status=$status\n"
           << "sleep 60\n";
    script.close();
    std::system(("chmod +x '" + dir_ + "/run.sh'").c_str());
    next_server();
  }

  void TearDown() override {
    if (session_) session_->kill();
    if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  std::string tmux(const std::string& args) const { return session_->tmux(args); }

  // A fresh tmux server for the next run, so nothing waits on one going down.
  void next_server() {
    if (session_) session_->kill();
    session_ = std::make_unique<tmux_test::TmuxSession>(socket_ + "-" + std::to_string(++server_));
  }

  void start(int cols, int rows) { session_->start(dir_ + "/run.sh", dir_, cols, rows); }
  std::string pane() const { return session_->screen(); }
  std::string pane_row(int row) const { return session_->row(row); }
  bool wait_for(const std::string& text) const { return session_->wait_for(text); }
  void send(const std::string& keys) { session_->send(keys); }

  // The game is gone and the terminal is as the shell left it.
  void expect_restored(const std::string& status) {
    ASSERT_TRUE(wait_for("status=" + status)) << pane();
    EXPECT_EQ(run(tmux("display -p -t game '#{alternate_on} #{cursor_flag}'")), "0 1\n");
    EXPECT_FALSE(read_file(dir_ + "/before").empty());
    EXPECT_EQ(read_file(dir_ + "/before"), read_file(dir_ + "/after"));
  }

  std::string dir_;
  std::string socket_;
  int server_ = 0;
  std::unique_ptr<tmux_test::TmuxSession> session_;
};

TEST_F(TmuxKeyTest, KeysArriveAsGameCodesAndTheTerminalIsGivenBack) {
  start(80, 25);
  ASSERT_TRUE(wait_for("Key test: press keys, q twice to quit")) << pane();
  const struct {
    const char* key;
    const char* shown;
  } cases[] = {
      {"Up", "key 56"},    {"Down", "key 50"}, {"Left", "key 52"},   {"Right", "key 54"},
      {"Home", "key 55"},  {"End", "key 49"},  {"PgUp", "key 57"},   {"PgDn", "key 51"},
      {"F1", "key 161"},   {"F2", "key 192"},  {"F6", "key 222"},    {"S-F1", "key 201"},
      {"Escape", "key 27"}, {"a", "key 97"},   {"Enter", "key 13"},  {"C-j", "key 13"},
  };
  for (const auto& c : cases) {
    send(c.key);
    EXPECT_TRUE(wait_for(c.shown)) << c.key;
    EXPECT_EQ(pane_row(2), c.shown) << c.key;
    send("x");  // something else in between, so a repeat is seen as new
    wait_for("key 120");
  }
  send("q q");
  expect_restored("0");
}

TEST_F(TmuxKeyTest, SignalsEndTheGameWithTheTerminalRestored) {
  const struct {
    const char* how;
    const char* status;
  } cases[] = {{"C-c", "130"}, {"TERM", "143"}, {"HUP", "129"}, {"C-\\", "131"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    next_server();
    std::remove((dir_ + "/pid").c_str());
    std::remove((dir_ + "/after").c_str());
    start(80, 25);
    ASSERT_TRUE(wait_for("Key test")) << pane();
    send("Left");
    ASSERT_TRUE(wait_for("key 52"));
    const std::string how = c.how;
    if (how.rfind("C-", 0) == 0)
      send("'" + how + "'");
    else
      run("kill -" + how + " " + read_file(dir_ + "/pid"));
    expect_restored(c.status);
  }
}

TEST_F(TmuxKeyTest, ASmallTerminalAsksForMoreRoomAndRedrawsWhenItFits) {
  start(60, 20);
  ASSERT_TRUE(wait_for("needs a terminal of 80 x 25")) << pane();
  EXPECT_TRUE(wait_for("This one is 60 x 20."));
  run(tmux("resize-window -t game -x 80 -y 25"));
  ASSERT_TRUE(wait_for("Key test: press keys, q twice to quit")) << pane();
  send("Left");
  ASSERT_TRUE(wait_for("key 52"));
  run(tmux("resize-window -t game -x 79 -y 25"));
  ASSERT_TRUE(wait_for("This one is 79 x 25.")) << pane();
  run(tmux("resize-window -t game -x 80 -y 25"));
  ASSERT_TRUE(wait_for("key 52")) << pane();  // drawn again from the shadow screen
  EXPECT_TRUE(wait_for("Key test: press keys"));
  send("q q");
  expect_restored("0");
}

}  // namespace
