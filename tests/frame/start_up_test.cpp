// The first steps of a run: the flags, the calendar, the seed, the message
// log and the save name, before the title screen.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "data/globals.h"
#include "game/command_line.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

class StartUpTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

TEST_F(StartUpTest, FlagsLogAndSaveNameTakeTheirStartValues) {
  // Leftovers of an earlier game that start-up must not keep.
  in_arena = 'Y';
  combat_mode = 'x';
  score1 = score2 = 4;
  wizardmode = 'Y';
  soundon = 'N';
  bottom = 3;
  for (int i = 0; i < kMessageLines; ++i) {
    messages[i][0] = 'x';
    msg_clr[i] = 2;
  }
  Options options;
  options.no_color = true;
  options.load = true;
  options.save_name = "Tamsin";
  options.seed_given = true;
  options.seed = 77;

  const std::time_t before = std::time(nullptr);
  testing::internal::CaptureStdout();
  start_up(options);
  const std::string printed = testing::internal::GetCapturedStdout();

  EXPECT_EQ(in_arena, 'N');
  EXPECT_EQ(combat_mode, 's');
  EXPECT_EQ(score1, 0);
  EXPECT_EQ(score2, 0);
  EXPECT_EQ(wizardmode, 'N');
  EXPECT_EQ(soundon, 'Y');
  EXPECT_EQ(bottom, 10);
  EXPECT_EQ(no_color, 'Y');
  EXPECT_EQ(random_state(), 77u);
  EXPECT_STREQ(loadname, "Tamsin");
  EXPECT_GE(start_time, before);
  for (int i = 0; i < kMessageLines; ++i) {
    EXPECT_STREQ(messages[i], "") << "line " << i;
    EXPECT_EQ(msg_clr[i], 15) << "line " << i;
  }
  // The calendar holds the month from 1 and the full year.
  std::tm local{};
  localtime_r(&before, &local);
  EXPECT_EQ(date[kMonth], local.tm_mon + 1);
  EXPECT_EQ(date[kYear], local.tm_year + 1900);
  EXPECT_EQ(printed.rfind("Object Count: ", 0), 0u) << printed;
}

}  // namespace
