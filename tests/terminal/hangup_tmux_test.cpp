// A hang-up in a real terminal: the resumed game runs in a detached tmux
// session on a private socket, and killing the server hangs its terminal up.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "data/save_file.h"
#include "data/state.h"
#include "tmux_game_test.h"

namespace {

using tmux_test::run;

class HangUpTest : public TmuxGameTest {
 protected:
  HangUpTest() : TmuxGameTest("lumivar-hangup") {}
  std::string screen() const { return session_.screen(); }
  bool wait_for_text(const std::string& text) const { return session_.wait_for(text); }

  // Waits (at most five seconds) until `ready` holds.
  template <typename Ready>
  static bool wait_for(Ready ready) {
    for (int i = 0; i < 100; ++i) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The game in a terminal that can be hung up, its errors kept in err.txt.
  void start_game(const std::string& args) {
    session_.start("exec '" + std::string(LUMIVAR_BINARY) + "' " + args + " 2> err.txt", folder_);
  }

};

TEST_F(HangUpTest, TheGameIsSavedUnderTheCharactersNameAndResumes) {
  ready_ayla_moon(9, 70);
  player.gold = 777;
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  ASSERT_TRUE(write_save_file("ab.sav"));
  remove_swap_file();
  write("Ayla_Moon.sav", "someone else's game");

  start_game("ab");
  ASSERT_TRUE(wait_for_text("Press"));  // the title
  session_.send("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session_.send("Enter");  // past the legends
  ASSERT_TRUE(wait_for_text("Ayla Moon")) << screen();
  EXPECT_FALSE(std::filesystem::exists("ab.sav")) << "a loaded save is out of the player's way";
  EXPECT_TRUE(std::filesystem::exists("ab.sav.resumed")) << "kept until a newer save is complete";

  session_.kill();
  ASSERT_TRUE(wait_for([] { return !std::filesystem::exists(kSwapFileName); })) << "the game did not end";
  EXPECT_EQ(contents("Ayla_Moon.sav"), "someone else's game");
  ASSERT_TRUE(std::filesystem::exists("Ayla_Moon-2.sav")) << contents("err.txt");
  EXPECT_EQ(std::filesystem::file_size("Ayla_Moon-2.sav"), kSaveFileSize);
  EXPECT_NE(contents("err.txt").find("lumivar Ayla_Moon-2"), std::string::npos) << contents("err.txt");
  EXPECT_FALSE(std::filesystem::exists("ab.sav.resumed")) << "the newer save replaces it";

  reset_state();
  ASSERT_TRUE(load_save_file("Ayla_Moon-2").ok);
  EXPECT_STREQ(player.name, "Ayla Moon");
  EXPECT_EQ(player.gold, 777);
}

TEST_F(HangUpTest, ANewCharacterIsSavedFromHisFirstSheet) {
  start_game("");
  ASSERT_TRUE(wait_for_text("Press"));  // the title
  for (const char* next : {"Legends:", "lumivars"}) {
    session_.send("Enter");
    ASSERT_TRUE(wait_for_text(next)) << screen();
  }
  session_.send("Enter");  // past the introduction
  ASSERT_TRUE(wait_for_text("Name   :")) << screen();
  // Tam, male, a Human Fighter with every point in strength.
  std::string points;
  for (int i = 0; i < 18; ++i) points += " 4";
  session_.send("Tam Enter m 1 1" + points + " Enter");
  ASSERT_TRUE(wait_for_text("<T>rophies")) << screen();

  session_.kill();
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

TEST_F(HangUpTest, AHangUpBeforeAnyGameLeavesNoFileBehind) {
  start_game("");
  ASSERT_TRUE(wait_for_text("Press"));  // the title
  ASSERT_TRUE(std::filesystem::exists(kSwapFileName)) << "the run holds the folder";
  session_.kill();
  EXPECT_TRUE(wait_for([] { return !std::filesystem::exists(kSwapFileName); })) << contents("err.txt");
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_NE(entry.path().extension(), ".sav") << entry.path() << ": there was no game to save";
}

}  // namespace
