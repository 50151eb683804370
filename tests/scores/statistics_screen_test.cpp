/*
 * Checks the statistics screen cell by cell on a headless terminal. Each test starts from cleared
 * globals, sets counters in player and stats, and calls show, which queues Enter first so that the
 * screen can return and leave its text to be read. The time played also depends on the clock, so
 * start_time is set anew for each test.
 */
#include "scores/statistics_screen.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

constexpr int kEnter = 13;

class StatisticsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    reset_console();
    reset_globals();
    set_terminal(&term);
    clrscr();
    start_time = static_cast<int>(std::time(nullptr));
  }
  void TearDown() override { set_terminal(nullptr); }

  // Shows the screen, keeping what it drew when it waited for Enter.
  void show() {
    term.push_key(kEnter);
    show_stats();
  }
  std::string at(int column, int row, std::size_t length) const {
    return term.row_text(row - 1).substr(column - 1, length);
  }

  HeadlessTerminal term;
};

TEST_F(StatisticsScreenTest, ANewCharacterShowsEveryShareAsZero) {
  show();
  EXPECT_EQ(at(31, 1, 18), "Player Statistics:");
  // All totals are 0 here, so a share must print as zero and not divide by its total.
  for (int row = 9; row <= 13; ++row) EXPECT_EQ(at(34, row, 8), "( 0.00%)") << "row " << row;
  for (int row = 10; row <= 12; ++row) EXPECT_EQ(at(73, row, 6), "(  0%)") << "row " << row;
  EXPECT_EQ(at(3, 3, 24), "Monsters Killed:       0");
}

TEST_F(StatisticsScreenTest, SharesOfHitsCriticalsMissesAndFinds) {
  stats.total_hits = 3;
  stats.total_misses = 1;
  stats.total_crits = 1;
  stats.picked_up[0] = 3;
  stats.picked_up[2] = 1;
  show();
  // Hits and misses are shares of all 4 swings, criticals of the 3 hits only: 75%, 25% and 33%.
  EXPECT_EQ(at(43, 10, 36), "Total Hits:            3      ( 75%)");
  EXPECT_EQ(at(73, 11, 6), "( 33%)");
  EXPECT_EQ(at(73, 12, 6), "( 25%)");
  EXPECT_EQ(at(34, 9, 8), "(75.00%)");
  EXPECT_EQ(at(34, 10, 8), "( 0.00%)");
  EXPECT_EQ(at(34, 11, 8), "(25.00%)");
}

TEST_F(StatisticsScreenTest, CountersStandAtTheirCells) {
  stats.monsters_killed = 12;
  stats.hardest_taken = 77;
  stats.largest_sale = 5000;
  stats.trophy_count = 2;
  show();
  EXPECT_EQ(at(26, 3, 3), "12 ");
  EXPECT_EQ(at(3, 22, 14), "Hardest Taken:");
  EXPECT_EQ(at(26, 22, 2), "77");
  EXPECT_EQ(at(43, 5, 13), "Largest Sale:");
  EXPECT_EQ(at(66, 5, 4), "5000");
  EXPECT_EQ(at(66, 9, 2), "2 ");
  EXPECT_EQ(screen[2][2].color, 2);
  // The screen array is indexed by column, then row, both from 0: this is column 26 of row 3, the
  // value beside the label.
  EXPECT_EQ(screen[25][2].color, 14);
}

TEST_F(StatisticsScreenTest, TimePlayedGrowsWhileTheGameRuns) {
  player.time_played = 100;
  start_time -= 2 * 3600;
  show();
  // 100 + 7200 seconds are 2 hours, 1 minute and 40 seconds, which leaves 20 seconds before the
  // minute changes.
  EXPECT_EQ(at(26, 5, 9), "0D 2H 1M ");
  start_time -= 60;
  show();
  EXPECT_EQ(at(26, 5, 9), "0D 2H 2M ");
}

}  // namespace
