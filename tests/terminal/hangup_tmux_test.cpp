// A hang-up in a real terminal: the resumed game runs in a detached tmux
// session on a private socket, and killing the server hangs its terminal up.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "../data/game_folder.h"
#include "data/save_file.h"
#include "data/state.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

class HangUpTest : public GameFolderTest {
 protected:
  void SetUp() override {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    GameFolderTest::SetUp();
    socket_ = "lumivar-hangup-" + std::to_string(::getpid());
  }
  void TearDown() override {
    if (socket_.empty()) return;
    const std::string path = run(tmux("display -p '#{socket_path}'"));
    run(tmux("kill-server"));
    if (path.size() > 1) std::remove(path.substr(0, path.size() - 1).c_str());
    GameFolderTest::TearDown();
  }
  std::string tmux(const std::string& args) const { return "tmux -L " + socket_ + " " + args + " 2>/dev/null"; }
  std::string screen() const { return run(tmux("capture-pane -p -t game")); }

  // Waits (at most five seconds) until `ready` holds.
  template <typename Ready>
  static bool wait_for(Ready ready) {
    for (int i = 0; i < 100; ++i) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  bool wait_for_text(const std::string& text) const {
    return wait_for([&] { return screen().find(text) != std::string::npos; });
  }

  std::string socket_;
};

TEST_F(HangUpTest, TheGameIsSavedUnderTheCharactersNameAndResumes) {
  reset_state();
  std::strcpy(player.name, "Ayla Moon");
  player.class_id = 4;
  player.race_id = 2;
  player.land_map = 3;
  player.pos_x = 40;
  player.pos_y = 61;
  player.gold = 777;
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  ASSERT_TRUE(write_save_file("ab.sav"));
  remove_swap_file();
  write("Ayla_Moon.sav", "someone else's game");

  run(tmux("new-session -d -s game -x 80 -y 25 \"cd '" + folder_ + "' && exec '" + LUMIVAR_BINARY +
           "' ab 2> err.txt\""));
  ASSERT_TRUE(wait_for_text("Press"));  // the title
  run(tmux("send-keys -t game Enter"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  run(tmux("send-keys -t game Enter"));  // past the legends
  ASSERT_TRUE(wait_for_text("Ayla Moon")) << screen();
  EXPECT_FALSE(std::filesystem::exists("ab.sav")) << "a loaded save is deleted";

  run(tmux("kill-server"));
  ASSERT_TRUE(wait_for([] { return !std::filesystem::exists(kSwapFileName); })) << "the game did not end";
  EXPECT_EQ(contents("Ayla_Moon.sav"), "someone else's game");
  ASSERT_TRUE(std::filesystem::exists("Ayla_Moon-2.sav")) << contents("err.txt");
  EXPECT_EQ(std::filesystem::file_size("Ayla_Moon-2.sav"), kSaveFileSize);
  EXPECT_NE(contents("err.txt").find("lumivar Ayla_Moon-2"), std::string::npos) << contents("err.txt");

  reset_state();
  ASSERT_TRUE(load_save_file("Ayla_Moon-2").ok);
  EXPECT_STREQ(player.name, "Ayla Moon");
  EXPECT_EQ(player.gold, 777);
}

TEST_F(HangUpTest, ANewCharacterIsSavedFromHisFirstSheet) {
  run(tmux("new-session -d -s game -x 80 -y 25 \"cd '" + folder_ + "' && exec '" + LUMIVAR_BINARY +
           "' 2> err.txt\""));
  ASSERT_TRUE(wait_for_text("Press"));  // the title
  for (const char* next : {"Legends:", "lumivars"}) {
    run(tmux("send-keys -t game Enter"));
    ASSERT_TRUE(wait_for_text(next)) << screen();
  }
  run(tmux("send-keys -t game Enter"));  // past the introduction
  ASSERT_TRUE(wait_for_text("Name   :")) << screen();
  // Tam, male, a Human Fighter with every point in strength.
  std::string points;
  for (int i = 0; i < 18; ++i) points += " 4";
  run(tmux("send-keys -t game Tam Enter m 1 1" + points + " Enter"));
  ASSERT_TRUE(wait_for_text("<T>rophies")) << screen();

  run(tmux("kill-server"));
  ASSERT_TRUE(wait_for([] { return !std::filesystem::exists(kSwapFileName); })) << "the game did not end";
  ASSERT_TRUE(std::filesystem::exists("Tam.sav")) << contents("err.txt");
  EXPECT_EQ(std::filesystem::file_size("Tam.sav"), kSaveFileSize);
  reset_state();
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  ASSERT_TRUE(load_save_file("Tam").ok);
  EXPECT_STREQ(player.name, "Tam");
  EXPECT_EQ(player.class_id, 1);
  EXPECT_EQ(player.attr[1], 28 + 1);  // the Human's strength on top of 10 + 18
}

}  // namespace
