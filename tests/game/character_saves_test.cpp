// The saves of a character while he is played: the one he was resumed from
// is kept aside until a newer save is whole, a killed run's leftovers are
// put right at the next start, and a dead character leaves nothing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "../data/game_folder.h"
#include "data/globals.h"
#include "data/save_file.h"
#include "data/save_keeping.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"
#include "game/game.h"
#include "scores/score_file.h"

namespace fs = std::filesystem;

namespace {

class CharacterSaves : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    reset_game_state();
    set_terminal(&term_);
    std::strcpy(player.name, "Brin");
    player.class_id = 1;
    player.race_id = 1;
    player.land_map = 2;
    player.pos_x = player.pos_y = 50;
    player.hp = player.max_hp = 10;
    player.health = 80;
    player.exp = 10;
    ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    create_swap_file();
    ASSERT_TRUE(write_save_file("brin.sav"));
    saved_ = contents("brin.sav");
  }
  void TearDown() override {
    disarm_termination_save();
    remove_character_saves();  // nothing of this game reaches the next test
    set_terminal(nullptr);
    reset_game_state();
    GameFolderTest::TearDown();
  }
  // Resumes brin.sav as the command line would.
  void resume() {
    ASSERT_TRUE(load_save_file("brin").ok);
    arm_termination_save();
  }
  // The end of the game, Enter pressed on every closing screen.
  void end_game(char how) {
    exit_flag = how;
    start_time = static_cast<int>(std::time(nullptr));
    term_.set_exhaustion_handler([](HeadlessTerminal& t) { t.push_key(13); });
    end_of_game();
  }

  HeadlessTerminal term_;
  std::string saved_;
};

TEST_F(CharacterSaves, TheResumedSaveWaitsAsideUntilANewerOneIsWhole) {
  resume();
  EXPECT_FALSE(fs::exists("brin.sav")) << "the player cannot resume the same game twice";
  EXPECT_EQ(contents("brin.sav.resumed"), saved_);
  player.gold = 55;
  ASSERT_TRUE(write_save_file("later.sav"));
  EXPECT_FALSE(fs::exists("brin.sav.resumed"));
  EXPECT_TRUE(fs::exists("later.sav"));
}

TEST_F(CharacterSaves, TheNextStartPutsBackWhatAKilledRunLeft) {
  resume();
  write("old.sav.tmpAb12Cd", "half a save");
  write("lumivar.sco.tmpZZ99zz", "not ours to judge here");
  write("notes.tmp", "the player's");
  write("other.sav.resumed", "aside, but its newer save is whole");
  write("other.sav", "the newer save");
  fs::create_symlink("other.sav", "link.sav.tmpQQQQQQ");
  tidy_game_folder();
  EXPECT_EQ(contents("brin.sav"), saved_) << "the character resumes from his last save";
  EXPECT_FALSE(fs::exists("brin.sav.resumed"));
  EXPECT_FALSE(fs::exists("old.sav.tmpAb12Cd"));
  EXPECT_FALSE(fs::exists("other.sav.resumed"));
  EXPECT_EQ(contents("other.sav"), "the newer save");
  EXPECT_TRUE(fs::exists("lumivar.sco.tmpZZ99zz")) << "left to the score file's own lock";
  EXPECT_TRUE(fs::exists("notes.tmp"));
  EXPECT_TRUE(fs::is_symlink("link.sav.tmpQQQQQQ"));
}

TEST_F(CharacterSaves, ADeadCharacterLeavesNoSaveBehind) {
  resume();
  write("someone.sav", "another character's save");
  ASSERT_TRUE(write_save_file("midway.sav"));  // 'S' during the run
  load_scores();
  player.hp = 0;
  end_game('D');
  EXPECT_FALSE(fs::exists("midway.sav"));
  EXPECT_FALSE(fs::exists("brin.sav"));
  EXPECT_FALSE(fs::exists("brin.sav.resumed"));
  EXPECT_EQ(contents("someone.sav"), "another character's save");
  tidy_game_folder();
  EXPECT_FALSE(fs::exists("brin.sav")) << "nothing comes back at the next start";
}

TEST_F(CharacterSaves, AGameGivenUpKeepsNoneOfTheSaveItCameFrom) {
  resume();
  load_scores();
  end_game('*');
  tidy_game_folder();
  EXPECT_FALSE(fs::exists("brin.sav"));
  EXPECT_FALSE(fs::exists("brin.sav.resumed"));
}

// A hang-up or a termination request after the death (on the closing
// screens, say) saves nothing and removes what the character had on disk.
TEST_F(CharacterSaves, ASignalAfterDeathSavesNothing) {
  const struct {
    const char* what;
    void (*kill)();
  } deaths[] = {
      {"no hit points", [] { player.hp = 0; }},
      {"starved", [] { player.health = 0; }},
      {"dead on the map", [] { mod_exit = kModeDead; }},
  };
  for (const auto& death : deaths) {
    for (int signal : {SIGHUP, SIGTERM}) {
      write_save_file("brin.sav");
      resume();
      ASSERT_TRUE(write_save_file("midway.sav"));
      death.kill();
      save_on_termination(signal);
      EXPECT_FALSE(fs::exists("Brin.sav")) << death.what << " " << signal;
      EXPECT_FALSE(fs::exists("midway.sav")) << death.what << " " << signal;
      EXPECT_FALSE(fs::exists("brin.sav.resumed")) << death.what << " " << signal;
      player.hp = 10;
      player.health = 80;
      mod_exit = kModeOverland;
      ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    }
  }
}

}  // namespace
