/*
 * Checks the game's calendar: what a step costs in minutes, how these carry into hours, days,
 * months and years, and what a new month does to the bank and the houses. take_time prices the
 * step by the cell under the character, moves the clock and takes nourishment; when day 31 runs
 * out, the month's work follows, which later tests reach by calling new_month directly with the
 * day at 32. Everything acts on the global player record, which the fixture resets before each
 * test.
 */
#include "overland/time_and_months.h"

#include <gtest/gtest.h>

#include <string>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"

namespace {

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    set_terminal(&term);
    // A fixed seed makes the chance of riding practice fall the same way on each run.
    set_random_seed(5);
    player.health = 80;
    player.day = player.month = 1;
    player.pos_x = player.pos_y = 10;
  }
  // The terminal belongs to the fixture, so the global pointer to it has to be cleared before the
  // fixture goes.
  void TearDown() override { set_terminal(nullptr); }

  // take_time has no argument for the terrain; it depends on this cell, so a test sets it before
  // the first step.
  void stand_on(int code) { player.map[player.pos_x][player.pos_y] = code; }
  void set_clock(int month, int day, int hour, int minute) {
    player.month = static_cast<byte>(month);
    player.day = static_cast<byte>(day);
    player.hour = static_cast<byte>(hour);
    player.minute = static_cast<byte>(minute);
  }
  void expect_clock(int month, int day, int hour, int minute) {
    EXPECT_EQ(player.month, month);
    EXPECT_EQ(player.day, day);
    EXPECT_EQ(player.hour, hour);
    EXPECT_EQ(player.minute, minute);
  }

  HeadlessTerminal term;
};

TEST_F(CalendarTest, MinutesPerStepByTerrainAndMount) {
  struct Case {
    int code, on_foot, riding;
  };
  // Riding has its own table and not one fixed ratio: 180 minutes become 120, two thirds, but 100
  // become 60.
  const Case cases[] = {{1, 60, 40}, {2, 80, 52}, {3, 180, 120}, {4, 60, 40}, {6, 100, 60},
                        {8, 80, 52}, {9, 120, 80}, {11, 60, 40}, {31, 60, 40}, {177, 60, 40}};
  for (const Case& c : cases) {
    EXPECT_EQ(step_minutes(c.code, false, false), c.on_foot) << c.code;
    EXPECT_EQ(step_minutes(c.code, true, false), c.riding) << c.code;
    EXPECT_EQ(step_minutes(c.code, false, true), 20) << c.code;
    EXPECT_EQ(step_minutes(c.code, true, true), 20) << c.code;  // flying wins
  }
}

TEST_F(CalendarTest, AMountainStepLateAtNightEndsInTheNextDay) {
  stand_on(3);
  set_clock(4, 10, 23, 30);
  // 180 minutes from 23:30 make 26:30, which is 2:30 on the next day.
  take_time();
  expect_clock(4, 11, 2, 30);
  EXPECT_EQ(player.health, 77);  // one point for every full hour
}

TEST_F(CalendarTest, TheLastPointOfNourishmentGoesAndNoMore) {
  stand_on(3);
  player.health = 1;
  // This step takes three hours and would cost three points, but only one is left, so the count
  // must stop at 0 and not go below it.
  take_time();
  EXPECT_EQ(player.health, 0);
  take_time();
  EXPECT_EQ(player.health, 0);
}

TEST_F(CalendarTest, TheEndOfDay31StartsTheNextMonthOnce) {
  stand_on(1);
  set_clock(3, 31, 23, 50);
  player.bank = 1000;
  take_time();
  expect_clock(4, 1, 0, 50);
  // Interest is half a percent, 5 on 1000; paying it twice would give 1010.025.
  EXPECT_DOUBLE_EQ(player.bank, 1005);  // one month's interest, not two
}

TEST_F(CalendarTest, TheYearTurnsAfterTheTwelfthMonth) {
  stand_on(1);
  set_clock(12, 31, 23, 0);
  player.age = 19;
  player.salary_paid = 'Y';
  // Sixty minutes from 23:00 land exactly on midnight, which already counts as the new day, here
  // also a new month and year.
  take_time();
  expect_clock(1, 1, 0, 0);
  EXPECT_EQ(player.age, 20);
  EXPECT_EQ(player.salary_paid, 'N');
}

TEST_F(CalendarTest, RidingAndFlyingCostTwentyMinutesAndStillTrainRiding) {
  stand_on(9);
  player.mount = 1;
  player.winged = 1;
  const int before = player.skill[11];
  for (int i = 0; i < 3; ++i) take_time();
  EXPECT_EQ(player.hour, 1);  // 3 x 20 minutes
  EXPECT_EQ(player.minute, 0);
  // At one chance in 25, 500 steps without any gain would come about once in several hundred
  // million tries.
  for (int i = 0; i < 500; ++i) take_time();
  EXPECT_GT(player.skill[11], before);  // one chance in 25 each step
}

TEST_F(CalendarTest, InterestIsPaidAndItsWholePartCounted) {
  struct Case {
    double bank, after;
    int earned;
  };
  // The bank keeps fractions but the statistics count whole coins: 150 earns 0.75, which is
  // credited in full and counted as 0.
  const Case cases[] = {{1000, 1005, 5}, {150, 150.75, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    player.bank = c.bank;
    stats.interest_earned = 0;
    // new_month is called without take_time, so the day that has run past 31 is set by hand.
    player.day = 32;
    new_month();
    EXPECT_DOUBLE_EQ(player.bank, c.after) << c.bank;
    EXPECT_DOUBLE_EQ(player.bank_interest, c.after - c.bank) << c.bank;
    EXPECT_EQ(stats.interest_earned, c.earned) << c.bank;
    EXPECT_EQ(player.day, 1);
  }
}

TEST_F(CalendarTest, HouseLoansAreChargedAndAnUnpaidHouseIsLost) {
  player.bank = 600;
  House& small = player.house[0];  // a small loan is paid off
  small.site[0] = 9;
  small.principal = 100;
  small.payment = 500;
  House& large = player.house[2];  // more than the bank holds after the first
  large.site[0] = 5;
  large.principal = 10000;
  // The order of the slots matters here: before the first house is charged the bank holds 603,
  // enough for this payment, and afterwards only 502.5.
  large.payment = 600;
  House& third = player.house[4];  // still charged after the loss
  third.site[0] = 7;
  third.principal = 1000;
  third.payment = 50;
  player.day = 32;
  new_month();
  // 600 + 3 interest - 100.5 for the first house: 502.5 left.
  EXPECT_DOUBLE_EQ(small.interest, 0.5);
  // The payment of 500 is cut to what is owed, 100 plus 0.5 interest, so the debt ends at 0 and
  // the house is kept.
  EXPECT_DOUBLE_EQ(small.principal, 0);
  EXPECT_EQ(small.site[0], 9);
  // A cleared first site byte marks the slot as empty. The lost house costs the bank nothing, as
  // the final balance shows.
  EXPECT_EQ(large.site[0], 0);
  EXPECT_EQ(std::string(messages[kMessageLines - 1]).rfind("House repossessed!!!", 0), 0u);
  EXPECT_EQ(msg_clr[kMessageLines - 1], 12);
  // Half a percent on 1000 is added before the payment comes off, which leaves 955.
  EXPECT_DOUBLE_EQ(third.principal, 1005 - 50);
  EXPECT_DOUBLE_EQ(player.bank, 603 - 100.5 - 50);
  EXPECT_EQ(player.house[1].site[0], 0);  // empty slots stay empty and uncharged
  EXPECT_DOUBLE_EQ(player.house[1].principal, 0);
}

}  // namespace
