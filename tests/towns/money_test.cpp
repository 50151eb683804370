/*
 * Checks how typed text becomes a sum of gold and how sums are kept within bounds, without a
 * player or a screen. read_amount returns a reading together with a value, and read_choice changes
 * the caller's number only for a good reading. room_for and fair_sum judge sums against
 * kGoldLimit, and count_gold adds to an int counter without passing its largest value.
 */
#include "towns/money.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

struct AmountCase {
  const char* text;
  double most;
  AmountReading reading;
  double value;
};

TEST(TypedAmounts, AreReadStrictlyAndBounded) {
  // The value is 0 for every refused reading. The bound itself is allowed, as 1000 of 1000 shows.
  // 2000000001 is too much although most is 1e12, so a limit besides most applies.
  const AmountCase cases[] = {
      {"250", 1000, AmountReading::kAmount, 250},
      {"  250  ", 1000, AmountReading::kAmount, 250},
      {"12.5", 1000, AmountReading::kAmount, 12.5},
      {"1000", 1000, AmountReading::kAmount, 1000},
      {"0", 1000, AmountReading::kAmount, 0},
      {"-0", 1000, AmountReading::kAmount, 0},
      {"", 1000, AmountReading::kEmpty, 0},
      {"   ", 1000, AmountReading::kEmpty, 0},
      {"1001", 1000, AmountReading::kTooMuch, 0},
      {"-5", 1000, AmountReading::kNegative, 0},
      {"- 5", 1000, AmountReading::kNegative, 0},
      {"abc", 1000, AmountReading::kNotNumber, 0},
      {"12abc", 1000, AmountReading::kNotNumber, 0},
      {"1e3", 1000, AmountReading::kNotNumber, 0},
      {"+5", 1000, AmountReading::kNotNumber, 0},
      {"1.2.3", 1000, AmountReading::kNotNumber, 0},
      {".", 1000, AmountReading::kNotNumber, 0},
      {"5 6", 1000, AmountReading::kNotNumber, 0},
      {"nan", 1000, AmountReading::kNotNumber, 0},
      {"inf", 1000, AmountReading::kNotNumber, 0},
      // More digits than any sum of gold: refused, never wrapped.
      {"99999999999999999999", kGoldLimit, AmountReading::kNotNumber, 0},
      {"2000000001", 1e12, AmountReading::kTooMuch, 0},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TypedAmount a = read_amount(c.text, c.most);
    EXPECT_EQ(a.reading, c.reading);
    EXPECT_DOUBLE_EQ(a.value, c.value);
  }
  // A null pointer is read like an empty line.
  EXPECT_EQ(read_amount(nullptr, 10).reading, AmountReading::kEmpty);
}

TEST(TypedChoices, AreWholeNumbersAndAnythingElseLeavesTheChoice) {
  int choice = 7;
  EXPECT_EQ(read_choice("12", choice), AmountReading::kAmount);
  EXPECT_EQ(choice, 12);
  EXPECT_EQ(read_choice("", choice), AmountReading::kEmpty);
  EXPECT_EQ(read_choice("2.5", choice), AmountReading::kNotNumber);
  EXPECT_EQ(read_choice("-3", choice), AmountReading::kNegative);
  EXPECT_EQ(read_choice("x", choice), AmountReading::kNotNumber);
  EXPECT_EQ(read_choice("9999999999", choice), AmountReading::kTooMuch);
  // Still the 12 of the first call: none of the five refused readings may write to choice.
  EXPECT_EQ(choice, 12);
}

TEST(GoldBounds, RefuseSumsPastTheLimitOrBelowNothing) {
  EXPECT_TRUE(room_for(0, kGoldLimit));
  EXPECT_TRUE(room_for(kGoldLimit - 1, 1));
  EXPECT_FALSE(room_for(kGoldLimit, 1));
  EXPECT_FALSE(room_for(10, -1));
  EXPECT_FALSE(room_for(10, std::numeric_limits<double>::infinity()));
  // NaN compares false with everything, so a plain "greater than the limit" test would let it in.
  EXPECT_FALSE(room_for(10, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(fair_sum(0));
  EXPECT_FALSE(fair_sum(-0.5));
  EXPECT_FALSE(fair_sum(kGoldLimit * 2));
}

TEST(GoldCounters, KeepWholeGoldAndStopAtTheLargestInt) {
  int counter = 10;
  count_gold(counter, 5.9);
  // The fraction is dropped, 10 + 5, and the negative sum below changes nothing.
  EXPECT_EQ(counter, 15);
  count_gold(counter, -100);
  EXPECT_EQ(counter, 15);
  counter = INT_MAX - 3;
  count_gold(counter, 1e9);
  // Adding 1e9 in int would overflow, which is undefined, so the counter has to stop at the top.
  EXPECT_EQ(counter, INT_MAX);
}

}  // namespace
