// A death in a real terminal with keys typed ahead: the keys still waiting
// when the character dies are thrown away, so the farewell and the final
// scores are seen instead of being dismissed by what was typed for the walk;
// and the death leaves a character dump in the game's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tmux_game_test.h"

namespace {

class DeathInTmux : public TmuxGameTest {
 protected:
  DeathInTmux() : TmuxGameTest("lumivar-death") {}

  // A new character, Ann, walks to and fro on the overland until she dies of
  // hunger, on the hundredth step or so; the walk and three Enters are typed
  // at once.
  void starve_ann() {
    start_game_showing_status("-m --seed 1");  // a seed on which no group is met on the way
    ASSERT_TRUE(session_.wait_for("Press")) << session_.screen();  // the title
    for (const char* next : {"Legends:", "lumivars"}) {
      session_.send("Enter");
      ASSERT_TRUE(session_.wait_for(next)) << session_.screen();
    }
    session_.send("Enter");
    ASSERT_TRUE(session_.wait_for("Name   :")) << session_.screen();
    std::string points;
    for (int i = 0; i < 18; ++i) points += " 4";
    session_.send("Ann Enter f 5 1" + points + " Enter");
    ASSERT_TRUE(session_.wait_for("<T>rophies")) << session_.screen();
    session_.send("Enter");
    ASSERT_TRUE(session_.wait_for("Radon Valley")) << session_.screen();
    std::string walk;
    for (int i = 0; i < 55; ++i) walk += " 4 6";
    session_.send(walk + " Enter Enter Enter");
    ASSERT_TRUE(session_.wait_for("Sorry but you have died!!")) << session_.screen();
    ASSERT_TRUE(session_.wait_for("Hall of Remembrance:")) << session_.screen();
  }

  // The files of the game's folder whose names begin with `start`.
  std::vector<std::string> files_starting(const std::string& start) const {
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(folder_)) {
      const std::string name = file.path().filename().string();
      if (name.rfind(start, 0) == 0) found.push_back(name);
    }
    return found;
  }

};

TEST_F(DeathInTmux, KeysTypedAheadDoNotDismissTheLastScreens) {
  ASSERT_NO_FATAL_FAILURE(starve_ann());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_NE(session_.screen().find("Hall of Remembrance:"), std::string::npos) << session_.screen();
  EXPECT_EQ(session_.screen().find("status="), std::string::npos) << "the game went on without her";

  session_.send("Enter");
  EXPECT_TRUE(session_.wait_for("status=0")) << session_.screen();
}

TEST_F(DeathInTmux, HerDeathWritesACharacterDumpAndSaysWhere) {
  ASSERT_NO_FATAL_FAILURE(starve_ann());
  const std::vector<std::string> dumps = files_starting("Ann-");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0].size(), std::string("Ann-YYYYMMDD-HHMMSS.txt").size()) << dumps[0];
  EXPECT_EQ(dumps[0].substr(dumps[0].size() - 4), ".txt");
  EXPECT_EQ(session_.row(24), "Character dump written to " + dumps[0]) << session_.screen();

  const std::string dump = contents(folder_ + "/" + dumps[0]);
  for (const char* text : {"Lumivar: the story of Ann\n", "Died of hunger.", "Seed of the run:         1\n",
                           "Name:                    Ann\n", "Steps Taken:"})
    EXPECT_NE(dump.find(text), std::string::npos) << text << dump;
  session_.send("Enter");
  EXPECT_TRUE(session_.wait_for("status=0")) << session_.screen();
}

}  // namespace
