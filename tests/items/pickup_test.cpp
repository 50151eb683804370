// The finding statistics, identification by chance with a fixed seed, and the
// trophy counters of items taken up.
#include "items/pickup.h"

#include <gtest/gtest.h>

#include "character/experience.h"
#include "frame/random.h"
#include "item_fixture.h"
#include "items/item_record.h"

namespace {

// Checks how picked-up items are counted, identified by chance and credited to trophies, with the
// game state reset around each test. Chance is tested by replay: the expected draws are made from
// a seed, the seed is set again, and the real call must reach both the same outcome and the same
// generator state. Equal states show that the same draws were used up, so a change in the number
// of tries breaks these tests.
class PickupTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_game_state(); }
  void TearDown() override { reset_game_state(); }
};

TEST_F(PickupTest, RarityBandsOfTheScreenAndOfPackingFromTheMap) {
  struct Case {
    int rarity, screen_band, packed_band;  // -1: counted nowhere
  };
  // The two counters cut at different rarities: 2500, 500, 100 and 10 for the screen, 2500, 100,
  // 50 and 5 for packing. A rarity of 200 thus lands in band 2 or band 1.
  const Case cases[] = {
      {20000, 0, 0}, {2501, 0, 0}, {2500, 1, 1}, {501, 1, 1}, {500, 2, 1}, {101, 2, 1},
      {100, 3, 2},   {51, 3, 2},   {50, 3, 3},   {11, 3, 3},  {10, 4, 3},  {6, 4, 3},
      {5, 4, 4},     {1, 4, 4},    {0, -1, -1},  {-3000, -1, -1},
  };
  for (const Case& c : cases) {
    stats = Stats{};
    count_pick_up(c.rarity);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(stats.picked_up[b], b == c.screen_band) << c.rarity;
    stats = Stats{};
    count_packed_pick_up(c.rarity);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(stats.picked_up[b], b == c.packed_band) << c.rarity;
  }
}

TEST_F(PickupTest, CommonItemsAreKnownAtOnceAndCountedOrKnownItemsDrawNothing) {
  set_random_seed(7);
  const auto before = random_state();
  Item common = make_item("Torch", 7, 3000);
  identify_by_chance(common);
  // The sign flips and the size stays, so 3 becomes -3.
  EXPECT_EQ(common.level, -3);

  Item counted = make_item("Ring", 4, -400);  // rarity already made negative
  identify_by_chance(counted);
  Item known = make_item("Ring", 4, 400);
  known.level = -2;
  identify_by_chance(known);
  Item rolled = make_item("Odd Blade", 1, 3000);
  // kRolledItem keeps even a Common rarity from being known at once.
  rolled.effect_class = kRolledItem;
  identify_by_chance(rolled);
  EXPECT_EQ(counted.level, 3);
  EXPECT_EQ(known.level, -2);
  EXPECT_EQ(rolled.level, 3);
  EXPECT_EQ(random_state(), before);  // not one draw was made
}

// With Lore 5 an Uncommon item gets four tries: draws of u_random(100) up to
// 49, u_random(1000) up to 74, u_random(10000) up to 99, u_random(100000) up
// to 124. The expected outcome is replayed from the same seed.
TEST_F(PickupTest, UncommonItemWithLoreFiveGetsFourTries) {
  player.skill[kSkillLore] = 5 * kSkillPointsPerLevel;
  int identified = 0;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    set_random_seed(seed);
    // The || stops at the first success, just as the tries do: a first draw of 30 ends it after
    // one draw, while 50 goes on to the next.
    bool expected = u_random(100) <= 49 || u_random(1000) <= 74 || u_random(10000) <= 99 ||
                    u_random(100000) <= 124;
    const auto after_expected = random_state();
    set_random_seed(seed);
    Item item = make_item("Amulet", kNecklace, 1200);
    identify_by_chance(item);
    EXPECT_EQ(item.level < 0, expected) << seed;
    EXPECT_EQ(random_state(), after_expected) << seed;
    identified += expected;
  }
  EXPECT_GT(identified, 100);  // both outcomes occur over the seeds
  EXPECT_LT(identified, 300);
}

TEST_F(PickupTest, UltraRareItemGetsOnlyTheLastTry) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    set_random_seed(seed);
    // A success needs one of 25 values in 100000, so the compared states carry the proof that no
    // other try was made.
    const bool expected = u_random(100000) <= 24;
    const auto after_one = random_state();
    set_random_seed(seed);
    Item item = make_item("Crown", kHelm, 7);
    identify_by_chance(item);
    EXPECT_EQ(item.level < 0, expected);
    EXPECT_EQ(random_state(), after_one);
  }
}

TEST_F(PickupTest, LevelZeroItemBecomesIdentifiedAtLevelOne) {
  Item item = make_item("Lantern", 7, 5000);
  item.level = 0;
  identify_by_chance(item);
  // Zero has no sign to flip, so it becomes -1 to read as identified.
  EXPECT_EQ(item.level, -1);
  EXPECT_TRUE(is_identified(item));
}

TEST_F(PickupTest, TrophyCountersFollowTypesLinksAndLinkBits) {
  const Trophy* by_type = first_trophy(22);
  const Trophy* by_link = first_trophy(25);
  const Trophy* bits = first_trophy(35);
  if (by_type == nullptr || by_link == nullptr || bits == nullptr) GTEST_SKIP() << "no such trophies";

  Item item = make_item("Thing", by_type->p[0], 100);
  count_item_trophies(item);
  count_item_trophies(item);
  EXPECT_EQ(stat_counter(stats, by_type->p[2]), 2);

  item = make_item("Thing", 7, 100);
  item.link = by_link->p[0];
  count_item_trophies(item);
  EXPECT_EQ(stat_counter(stats, by_link->p[2]), 1);

  // Links from p[0] to p[1] set bit link - p[0]: the first three here set bits 0, 2 and span. The
  // two just outside the range set none.
  for (int link : {bits->p[0], bits->p[0] + 2, bits->p[1], bits->p[1] + 1, bits->p[0] - 1}) {
    item.link = link;
    count_item_trophies(item);
  }
  const unsigned span = static_cast<unsigned>(bits->p[1] - bits->p[0]);
  EXPECT_EQ(static_cast<unsigned>(stat_counter(stats, bits->p[2])), 1u | 4u | (1u << span));
}

}  // namespace
