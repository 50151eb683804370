// The main loop hands control between the overland and the map loops until a
// mode ends the game; these fakes stand in for the loops and script the modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "game/game.h"

namespace {

std::vector<int> script;  // the modes the fake loops set, one per call
std::string trace;        // which loop ran: 'o' overland, 'm' map

void next_mode() {
  ASSERT_FALSE(script.empty()) << "a loop ran more often than scripted";
  mod_exit = script.front();
  script.erase(script.begin());
}
void fake_overland() { trace += 'o'; next_mode(); }
void fake_map() { trace += 'm'; next_mode(); }

struct Case {
  int start;
  std::vector<int> modes;
  std::string trace;
  char exit_flag;
};

TEST(MainLoop, ModesPassControlAndEndTheGame) {
  const Case cases[] = {
      {kModeOverland, {kModeQuit}, "o", '*'},
      {kModeOverland, {kModeSaveQuit}, "o", 'S'},
      {kModeOverland, {kModeDead}, "o", 'D'},
      // Entering a dungeon from the overland runs the map loop in the same pass.
      {kModeOverland, {kModeDungeon, kModeOverland, kModeQuit}, "omo", '*'},
      // A loaded game saved inside a place starts in the map loop.
      {kModeDungeon, {kModeDead}, "m", 'D'},
      // Death inside a town is caught in the same pass.
      {kModeOverland, {kModeTown, kModeDead}, "om", 'D'},
      // Any other mode set in a town is acted upon in the next pass.
      {kModeOverland, {kModeTown, kModeOverland, kModeSaveQuit}, "omo", 'S'},
      // A quit chosen in a town ends the game on the next pass, with no loop run.
      {kModeOverland, {kModeTown, kModeQuit}, "om", '*'},
  };
  GameLoops loops{fake_overland, fake_map, nullptr};
  for (const Case& c : cases) {
    script = c.modes;
    trace.clear();
    mod_exit = c.start;
    run_main_loop(loops);
    EXPECT_EQ(trace, c.trace) << "start " << c.start;
    EXPECT_EQ(exit_flag, c.exit_flag) << "start " << c.start;
    EXPECT_TRUE(script.empty()) << "start " << c.start;
  }
}

std::vector<bool> save_answers;  // what the fake save dialogue answers, in turn
bool fake_save() {
  const bool saved = save_answers.front();
  save_answers.erase(save_answers.begin());
  return saved;
}

// "Save and end" whose name question is let go of plays on in the loop the
// character is in (a town or dungeon when `dlevel` is not 0); a save that is
// written ends the game.
TEST(MainLoop, ASaveLetGoOfPlaysOn) {
  struct SaveCase {
    int dlevel;
    std::vector<int> modes;
    std::string trace;
  };
  const SaveCase cases[] = {
      {0, {kModeSaveQuit, kModeSaveQuit}, "oo"},
      {3, {kModeSaveQuit, kModeSaveQuit}, "mm"},
  };
  for (const SaveCase& c : cases) {
    player.dlevel = c.dlevel;
    script = c.modes;
    save_answers = {false, true};
    trace.clear();
    mod_exit = c.dlevel != 0 ? kModeDungeon : kModeOverland;
    run_main_loop(GameLoops{fake_overland, fake_map, fake_save});
    EXPECT_EQ(trace, c.trace) << "dlevel " << c.dlevel;
    EXPECT_EQ(exit_flag, 'S') << "dlevel " << c.dlevel;
    EXPECT_TRUE(save_answers.empty()) << "dlevel " << c.dlevel;
  }
  player.dlevel = 0;
}

TEST(MainLoop, AMissingLoopEndsTheRunInsteadOfSpinning) {
  mod_exit = kModeOverland;
  run_main_loop(GameLoops{});
  EXPECT_EQ(exit_flag, ' ');
  mod_exit = kModeTown;
  run_main_loop(GameLoops{fake_overland, nullptr});
  EXPECT_EQ(exit_flag, ' ');
}

}  // namespace
