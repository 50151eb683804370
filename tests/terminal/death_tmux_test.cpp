// A death in a real terminal with keys typed ahead: the keys still waiting
// when the character dies are thrown away, so the farewell and the final
// scores are seen instead of being dismissed by what was typed for the walk.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tmux_game_test.h"

namespace {

class DeathInTmux : public TmuxGameTest {
 protected:
  DeathInTmux() : TmuxGameTest("lumivar-death") {}
};

TEST_F(DeathInTmux, KeysTypedAheadDoNotDismissTheLastScreens) {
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

  // She starves on the hundredth step or so; everything is typed at once.
  std::string walk;
  for (int i = 0; i < 55; ++i) walk += " 4 6";
  session_.send(walk + " Enter Enter Enter");
  ASSERT_TRUE(session_.wait_for("Sorry but you have died!!")) << session_.screen();
  ASSERT_TRUE(session_.wait_for("Hall of Remembrance:")) << session_.screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_NE(session_.screen().find("Hall of Remembrance:"), std::string::npos) << session_.screen();
  EXPECT_EQ(session_.screen().find("status="), std::string::npos) << "the game went on without her";

  session_.send("Enter");
  EXPECT_TRUE(session_.wait_for("status=0")) << session_.screen();
}

}  // namespace
