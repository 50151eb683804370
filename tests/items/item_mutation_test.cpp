// The random bonus codes given to rolled and growing items.
#include "items/item_mutation.h"

#include <gtest/gtest.h>

#include <set>

#include "frame/random.h"

namespace {

TEST(RandomBonusCode, EveryKindWithAnAmountInItsRange) {
  set_random_seed(77);
  std::set<int> kinds;
  std::set<int> big_amounts;  // amounts of the mana and hit-point kinds
  for (int i = 0; i < 5000; ++i) {
    const int code = mutable_enchant();
    const int kind = code / 100;
    const int amount = code % 100;
    ASSERT_GE(kind, 1) << code;
    ASSERT_LE(kind, 21) << code;
    kinds.insert(kind);
    if (kind == 7 || kind == 8 || kind == 17) {
      EXPECT_EQ(amount % 10, 0) << code;
      EXPECT_GE(amount, 10) << code;
      EXPECT_LE(amount, 50) << code;
      big_amounts.insert(amount);
    } else if (kind >= 9 && kind <= 11) {
      EXPECT_GE(amount, 1) << code;
      EXPECT_LE(amount, 16) << code;
    } else {
      EXPECT_GE(amount, 1) << code;
      EXPECT_LE(amount, 5) << code;
    }
  }
  EXPECT_EQ(kinds.size(), 21u);
  EXPECT_EQ(big_amounts.size(), 5u);
}

}  // namespace
