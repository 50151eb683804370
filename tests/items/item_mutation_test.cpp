// The random bonus codes given to rolled and growing items.
#include "items/item_mutation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "items/item_record.h"

#include "frame/random.h"

namespace {

// Rolls bonus codes and whole items from a seeded generator and checks the results. The draws come
// from one shared generator state, so a test sets the seed or state before the call it examines;
// the same seed then gives the same item. Where the outcome depends on later draws, the expected
// cost or name is worked out from the item's own counts and codes. This first test splits codes
// into kind and amount, such as 730 into 7 and 30.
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
  // All 21 kinds must turn up, and the three kinds with round amounts must between them give 10,
  // 20, 30, 40 and 50.
  EXPECT_EQ(kinds.size(), 21u);
  EXPECT_EQ(big_amounts.size(), 5u);
}

}  // namespace

// Rolling items when they are identified.
namespace {

// The effect class kRolledItem is what marks the item as still to be rolled; sockets and
// enchantments start at zero.
Item rolled_template(const char* name, int type, int level, int power) {
  Item item{};
  std::strncpy(item.name, name, sizeof item.name - 1);
  item.type = type;
  item.level = level;
  item.power = power;
  item.effect_class = kRolledItem;
  item.charges = -1;
  return item;
}

// A generator state from which the first two draws of u_random(n) are a, b.
std::uint32_t state_drawing(int n, int a, int b) {
  for (unsigned seed = 1; seed < 100000; ++seed) {
    set_random_seed(seed);
    // Taken before the draws, since they move the generator on; setting this state again replays a
    // and b as the next two.
    const std::uint32_t state = random_state();
    const int first = u_random(n);
    const int second = u_random(n);
    if (first == a && second == b) return state;
  }
  ADD_FAILURE() << "no seed draws " << a << ", " << b;
  return 0;
}

// The cost added for one, two or three sockets or enchantments; a count of 0 adds nothing.
double extras(int count, double one, double two, double three) {
  return count == 1 ? one : count == 2 ? two : count == 3 ? three : 0;
}

TEST(RollingAnItem, SwordOfLevelSixWithDrawsFiveAndOne) {
  Item sword = rolled_template("Sword", kEdgeWeapon, 6, 9);
  set_random_state(state_drawing(6, 5, 1));
  mutable_item(sword);
  EXPECT_EQ(sword.power, 20);  // 18 + |5 - 1| / 2
  if (sword.effect_class != kIntrinsic) {
    EXPECT_EQ(sword.effect_class, kAttack);
  }
  // The number of bonuses and sockets is left to the draws, so the sum follows the item: one
  // socket and two enchantments without an intrinsic give 400 + 100 + 5000 = 5500.
  const double expected = 400 + (sword.effect_class == kIntrinsic ? 1000 : 0) +
                          extras(sword.socket_count, 100, 500, 1000) +
                          extras(sword.enchant_count, 1000, 5000, 10000);
  EXPECT_EQ(sword.cost, expected);
}

TEST(RollingAnItem, ArmourPowerFromItsOldPower) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Item mail = rolled_template("Chainmail", kArmour, 4, 12);
    set_random_seed(seed);
    mutable_item(mail);
    // 12 / 5 is cut to 2, so equal draws give 2 * 4 = 8, and draws of 0 and 11 give 19.
    EXPECT_GE(mail.power, 8) << seed;  // (12 / 5) * 4 + |a - b|, a and b from 0..11
    EXPECT_LE(mail.power, 19) << seed;
    EXPECT_TRUE(mail.effect_class == kNoEffect || mail.effect_class == kIntrinsic) << seed;
  }
}

// Over many seeds: one or two bonuses, at most three sockets, a name built
// from the words of its bonuses, every roll of the material seen, and the
// item never left to be rolled a second time.
TEST(RollingAnItem, BonusesSocketsNameAndMaterialOverManySeeds) {
  std::set<std::string> materials;
  int with_first_bonus = 0;
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    Item helm = rolled_template("Helm", kHelm, 150, 4);
    set_random_seed(seed);
    mutable_item(helm);
    ASSERT_GE(helm.enchant_count, 1);
    ASSERT_LE(helm.enchant_count, 2);
    ASSERT_LE(helm.socket_count, 3);
    EXPECT_NE(helm.effect_class, kRolledItem);
    const std::string name = helm.name;
    // The last bonus gives the beast and, when there are two, the first gives the colour: codes
    // 105 and 1302 make a name ending in "of the Red Wolf".
    const int last = helm.enchantments[helm.enchant_count - 1];
    EXPECT_EQ(name.substr(name.size() - std::strlen(bonus_beast_word(last / 100))),
              bonus_beast_word(last / 100));
    if (helm.enchant_count == 2) {
      ++with_first_bonus;
      const std::string colour = bonus_colour_word(helm.enchantments[0] / 100);
      EXPECT_NE(name.find(" of the " + colour + " "), std::string::npos) << name;
    }
    if (helm.effect_class == kIntrinsic) {
      // With an intrinsic the material's name leads, so the first word of the name is collected;
      // 3000 seeds must bring out 16 different ones.
      materials.insert(name.substr(0, name.find(' ')));
      EXPECT_EQ(helm.cost >= 1000, true);
    }
  }
  EXPECT_EQ(materials.size(), 16u);
  // Between 600 and 960 of the 3000 helms must carry two bonuses.
  EXPECT_GT(with_first_bonus, 3000 * 20 / 100);
  EXPECT_LT(with_first_bonus, 3000 * 32 / 100);
}

TEST(RollingAnItem, WordsOfTheWorkedExamples) {
  EXPECT_STREQ(material_name(7), "Oak");
  EXPECT_EQ(material_intrinsic(7), 15);
  EXPECT_STREQ(bonus_colour_word(1), "Red");
  EXPECT_STREQ(bonus_beast_word(13), "Wolf");
  EXPECT_STREQ(bonus_beast_word(14), "Bear");
  EXPECT_STREQ(bonus_colour_word(21), "Ochre");
  for (int roll : {0, 17, 47, -1, 48}) {
    EXPECT_STREQ(material_name(roll), "") << roll;
    EXPECT_EQ(material_intrinsic(roll), 0) << roll;
  }
  EXPECT_STREQ(bonus_colour_word(22), "");
  EXPECT_STREQ(bonus_beast_word(0), "");
}

TEST(RollingAnItem, LongNameIsCutAtThirtyTwo) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    Item bow = rolled_template("Long_Bow_of_the_Far_North_Wind", kMissile, 3, 5);
    set_random_seed(seed);
    mutable_item(bow);
    const std::string name(bow.name, strnlen(bow.name, sizeof bow.name));
    ASSERT_LE(name.size(), 32u) << seed;
    if (bow.effect_class != kIntrinsic) {
      // The template name has 30 characters, so just the blank and the o of "of the" fit before
      // the limit of 32.
      EXPECT_EQ(name, "Long_Bow_of_the_Far_North_Wind o") << seed;
    }
  }
}

TEST(RollingAnItem, IdentifiedAtLevelMinusOneGetsNoSockets) {
  for (unsigned seed = 1; seed <= 500; ++seed) {
    Item boots = rolled_template("Boots", kBoots, -1, 3);
    set_random_seed(seed);
    mutable_item(boots);
    ASSERT_EQ(boots.socket_count, 0) << seed;
  }
}

TEST(RollingAnItem, IdentifyingRollsOnceAndLeavesLevelMinusOne) {
  Item cloak = rolled_template("Cloak", kRobe, 5, 2);
  set_random_seed(9);
  identify_and_roll(cloak);
  EXPECT_EQ(cloak.level, -1);
  const Item once = cloak;
  identify_and_roll(cloak);
  // Compares the whole record: the second call must not add bonuses or draw a new power.
  EXPECT_EQ(std::memcmp(&once, &cloak, sizeof cloak), 0);

  Item potion{};
  potion.type = kPotion;
  potion.level = 3;
  // This potion is not a kRolledItem, so it is merely identified. Level 3 becomes -1, not -3.
  identify_and_roll(potion);
  EXPECT_EQ(potion.level, -1);
  EXPECT_EQ(potion.enchant_count, 0);
}

// A damaged save: an extreme level or power, an enchantment count out of
// range, a name filling its whole field.
TEST(RollingAnItem, DamagedRecordsStayWithinTheirFields) {
  Item wild = rolled_template("", kArmour, INT_MIN, INT_MAX);
  std::memset(wild.name, 'X', sizeof wild.name);
  // A count of 7 lies beyond the three places; it must come out as 3 and not be used to index a
  // new bonus.
  wild.enchant_count = 7;
  set_random_seed(4);
  mutable_item(wild);
  EXPECT_LE(strnlen(wild.name, sizeof wild.name), 32u);
  EXPECT_EQ(wild.enchant_count, 3);  // every place was taken: nothing was added

  Item full = rolled_template("Axe", kEdgeWeapon, 2, 5);
  full.enchant_count = 3;
  full.enchantments[0] = full.enchantments[1] = full.enchantments[2] = 101;
  set_random_seed(5);
  mutable_item(full);
  EXPECT_EQ(full.enchant_count, 3);
  EXPECT_EQ(full.enchantments[2], 101);
}

}  // namespace
