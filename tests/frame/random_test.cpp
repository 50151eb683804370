/*
 * Pins down the random generator: raw draws from 0 to 32767, their scaling to a range, and the one
 * state word behind them. That state is global, so the fixture saves it before each test and puts
 * it back afterwards. scale_random works on its arguments alone and is tested without the fixture.
 */
#include "frame/random.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <vector>

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { saved = random_state(); }
  void TearDown() override { set_random_state(saved); }
  std::uint32_t saved = 0;
};

// A seed must replay the same game everywhere, so the first draws are pinned.
TEST_F(RandomTest, AFixedSeedGivesTheSameSequenceOnEveryMachine) {
  set_random_seed(12345);
  std::vector<int> raw;
  for (int i = 0; i < 8; ++i) raw.push_back(random_raw());
  EXPECT_EQ(raw, (std::vector<int>{1970, 20305, 10658, 32704, 12903, 28681, 10105, 11318}));

  set_random_seed(2026);
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(u_random(100));
  EXPECT_EQ(rolls, (std::vector<int>{41, 18, 89, 3, 44, 9, 25, 58, 42, 10}));
}

TEST_F(RandomTest, SavedStateReplaysTheDrawsThatFollowIt) {
  set_random_seed(7);
  // One draw first, so that the mark lies inside the sequence and is not just the seed.
  u_random(10);
  const std::uint32_t mark = random_state();
  std::vector<int> first, again;
  for (int i = 0; i < 20; ++i) first.push_back(u_random(1000));
  set_random_state(mark);
  for (int i = 0; i < 20; ++i) again.push_back(u_random(1000));
  EXPECT_EQ(first, again);
}

TEST(RandomScale, FollowsTheFractionRule) {
  // The result is r * n / 32767 with the fraction cut off. For n = 2, 16383 gives 0.99997 and so
  // 0, while 16384 gives 1.00003 and so 1. A draw of 32767 would give n itself, outside the range,
  // which is why it counts as 0.
  struct Case {
    int r, n, expected;
  } cases[] = {
      {32767, 6, 0},      // the top draw counts as 0
      {32766, 6, 5},      // the highest result is n - 1
      {0, 6, 0},          //
      {16383, 2, 0},      // just under one half
      {16384, 2, 1},      // just over one half
      {32766, 32767, 32766},
      {12345, 0, 0},      // u_random(0) is 0
      {32766, 1, 0},      // u_random(1) is always 0
      {32766, -6, -5},    // truncated toward zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(scale_random(c.r, c.n), c.expected) << "r=" << c.r << " n=" << c.n;
}

TEST_F(RandomTest, DrawsStayInRangeAndSpreadEvenly) {
  set_random_seed(99);
  constexpr int kDraws = 60000;
  std::array<int, 6> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int d = u_random(6);
    ASSERT_GE(d, 0);
    ASSERT_LT(d, 6);
    ++counts[d];
    ASSERT_EQ(u_random(1), 0);
  }
  // About 10,000 each; a skewed generator would miss this by thousands.
  for (int c : counts) EXPECT_NEAR(c, kDraws / 6, 500);

  // The raw draws are checked apart from the scaling: half should fall below 16384, and so many
  // draws should come close to the top.
  int raw_low = 0, raw_max = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int r = random_raw();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    if (r < 16384) ++raw_low;
    if (r > raw_max) raw_max = r;
  }
  EXPECT_NEAR(raw_low, kDraws / 2, 600);
  EXPECT_GT(raw_max, 32700);
}

TEST_F(RandomTest, RandomizeSeedsFromTheLow20BitsOfTheClock) {
  // The clock is read on both sides of the call because the second may change in between. The
  // state is read before any draw, while it still equals the seed.
  const unsigned before = static_cast<unsigned>(std::time(nullptr)) & 0xFFFFFu;
  u_randomize();
  const unsigned after = static_cast<unsigned>(std::time(nullptr)) & 0xFFFFFu;
  const std::uint32_t seed = random_state();
  EXPECT_TRUE(seed == before || seed == after) << seed;
}

}  // namespace
