// The numbers of trade: price factors, haggling, pawn offers and fees,
// fares, house terms and the pawn shops' monthly stock.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "game/game.h"
#include "frame/random.h"
#include "items/item_record.h"
#include "towns/haggling.h"
#include "towns/houses.h"
#include "towns/pawn_shop.h"
#include "towns/price_factor.h"
#include "towns/travel_agency.h"

namespace {

constexpr int kFighter = 1;
constexpr int kNoble = 11;
constexpr int kSkillPointsPerLevel = 100000;

class TradeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    player.class_id = kFighter;
    player.sex = 'M';
    for (int a = 1; a <= 6; ++a) player.attr[a] = 15;
  }
};

TEST_F(TradeRulesTest, ShopFactorFollowsSexCharmCharismaAndClass) {
  struct Case {
    byte sex;
    int charisma;
    int charm_levels;
    int class_id;
    double factor;
  };
  const Case cases[] = {
      {'M', 15, 0, kFighter, 1.0},   {'F', 15, 0, kFighter, 0.95}, {'M', 7, 0, kFighter, 1.08},
      {'M', 0, 0, kFighter, 1.08},   {'M', 11, 0, kFighter, 1.05}, {'M', 14, 0, kFighter, 1.01},
      {'M', 16, 0, kFighter, 1.0},   {'M', 18, 0, kFighter, 0.98}, {'M', 20, 0, kFighter, 0.97},
      {'M', 23, 0, kFighter, 0.95},  {'M', 24, 0, kFighter, 0.9},  {'M', 99, 0, kFighter, 0.9},
      {'F', 24, 0, kNoble, 0.65},    // the female Noble of great charm
      {'M', 15, 99, kFighter, 1.0},  // Charm below 100 levels changes no price
      {'M', 15, 100, kFighter, 0.05},  // never free: the least factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sex << " chr " << c.charisma << " charm " << c.charm_levels
                                    << " class " << c.class_id);
    player.sex = c.sex;
    player.attr[6] = c.charisma;
    player.skill[14] = c.charm_levels * kSkillPointsPerLevel;
    player.class_id = static_cast<byte>(c.class_id);
    EXPECT_NEAR(shop_price_factor(), c.factor, 1e-9);
  }
}

TEST_F(TradeRulesTest, PawnFactorSwingsTwiceAsFarAndReadsRawCharisma) {
  player.sex = 'F';
  player.attr[6] = 24;
  player.class_id = kNoble;
  EXPECT_NEAR(pawn_price_factor(), 0.5, 1e-9);
  player.sex = 'M';
  player.class_id = kFighter;
  const int charismas[] = {3, 10, 13, 16, 17, 20, 22};
  const double factors[] = {1.16, 1.1, 1.06, 1.0, 0.92, 0.88, 0.85};
  for (int i = 0; i < 7; ++i) {
    player.attr[6] = charismas[i];
    EXPECT_NEAR(pawn_price_factor(), factors[i], 1e-9) << charismas[i];
  }
}

TEST(Haggling, EachRaiseLowersTheAskByAsMuchAndTheFloorHolds) {
  HaggleState s = start_haggle(100, 0);
  EXPECT_DOUBLE_EQ(s.last, 90);
  EXPECT_EQ(weigh_offer(s, 50), OfferAnswer::kInsult);
  EXPECT_EQ(weigh_offer(s, 91), OfferAnswer::kCounter);
  EXPECT_DOUBLE_EQ(s.ask, 99);
  EXPECT_EQ(weigh_offer(s, 92), OfferAnswer::kCounter);
  EXPECT_DOUBLE_EQ(s.ask, 98);
  EXPECT_EQ(weigh_offer(s, 95), OfferAnswer::kCounter);
  EXPECT_DOUBLE_EQ(s.ask, 95);
  EXPECT_EQ(weigh_offer(s, 94), OfferAnswer::kInsult);
  EXPECT_EQ(weigh_offer(s, 95), OfferAnswer::kAccept);
  EXPECT_EQ(weigh_offer(s, 0), OfferAnswer::kWalkAway);
}

TEST(Haggling, TheAskStartsAtThePriceAndCharmLowersTheFloor) {
  HaggleState s = start_haggle(200, 0);
  EXPECT_EQ(weigh_offer(s, 200), OfferAnswer::kAccept);
  // Ten Charm levels lower the floor by five percent of the price.
  EXPECT_DOUBLE_EQ(start_haggle(200, 10 * kSkillPointsPerLevel).last, 200 * 0.85);
  // An offer just above the floor never leaves the ask above the price less one.
  HaggleState t = start_haggle(1000, 0);
  weigh_offer(t, 900.5);
  EXPECT_DOUBLE_EQ(t.ask, 999);
}

TEST_F(TradeRulesTest, PawnOffersAndFees) {
  Item ring{};
  ring.type = kRing;
  ring.cost = 1000;
  ring.level = 3;  // not identified
  EXPECT_DOUBLE_EQ(pawn_offer(ring, 1.0), 40);
  ring.level = -3;
  EXPECT_DOUBLE_EQ(pawn_offer(ring, 1.0), 80);
  EXPECT_DOUBLE_EQ(pawn_offer(ring, 0.5), 160);
  Item jewel = ring;
  jewel.type = kJewel;
  jewel.level = 2;
  EXPECT_DOUBLE_EQ(pawn_offer(jewel, 1.0), 950);
  Item trinket = ring;
  trinket.cost = 5;
  EXPECT_DOUBLE_EQ(pawn_offer(trinket, 1.0), 1);
  EXPECT_DOUBLE_EQ(identify_fee(ring), 80);
  trinket.cost = 37;
  EXPECT_DOUBLE_EQ(identify_fee(trinket), 2);  // 2.96 in whole gold
  // A factor of nothing would pay without end: the least factor stands in.
  EXPECT_DOUBLE_EQ(pawn_offer(ring, 0), 80 / kLeastPriceFactor);
}

TEST(Fares, GrowWithTheDistanceAndTheCityOwnFare) {
  EXPECT_EQ(world_cell(9, 72, 16).x, 72);
  EXPECT_EQ(world_cell(9, 72, 16).y, 216);
  EXPECT_EQ(world_cell(1, 46, 49).x, 46);
  EXPECT_EQ(world_cell(8, 60, 70).x, 360);
  EXPECT_EQ(world_cell(8, 60, 70).y, 170);
  // Radon (region 9, 72, 16) to Northwatch (region 1, 46, 49).
  EXPECT_EQ(passage_fare(0, 1), 3 * (26 + 167));
  EXPECT_EQ(passage_fare(1, 0), 3 * (26 + 167));
  // Elvenhold asks 2,500 on top of the distance from everywhere.
  for (int from = 0; from < 8; ++from) {
    const Place& a = links[from];
    const Place& b = links[8];
    const WorldCell p = world_cell(a.region, a.x, a.y), q = world_cell(b.region, b.x, b.y);
    EXPECT_EQ(passage_fare(from, 8), 3 * (std::abs(p.x - q.x) + std::abs(p.y - q.y)) + 2500);
  }
}

TEST(HouseTerms, ClosingCostsDownPaymentAndTheMonthlyPayment) {
  const HouseTerms t = house_terms(150000, 0);
  EXPECT_NEAR(t.closing, 3450, 1e-6);
  EXPECT_NEAR(t.payment, 899.33, 0.005);
  EXPECT_NEAR(t.due, 3450, 1e-6);
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.0f", t.payment);
  EXPECT_STREQ(shown, "899");
  const HouseTerms d = house_terms(150000, 50000);
  EXPECT_NEAR(d.financed, 100000, 1e-6);
  EXPECT_NEAR(d.payment, 599.55, 0.005);
  EXPECT_NEAR(d.due, 53450, 1e-6);
  // A down payment above the price, or below nothing, is no down payment.
  EXPECT_DOUBLE_EQ(house_terms(150000, 200000).down, 0);
  EXPECT_DOUBLE_EQ(house_terms(150000, -5).down, 0);
}

TEST_F(TradeRulesTest, PawnStockIsRedrawnFromRealTemplatesOnly) {
  std::FILE* sink = std::fopen("/dev/null", "w");
  count_tables(sink);
  std::fclose(sink);
  set_random_seed(11);
  new_pawn();
  const Item before = player.pawn_stock[1][1];
  for (int s = 1; s <= kPawnShops; ++s)
    for (int i = 1; i <= kPawnItems; ++i) {
      const Item& item = player.pawn_stock[s][i];
      SCOPED_TRACE(testing::Message() << s << "," << i);
      EXPECT_GT(item.type, 0);
      EXPECT_LT(item.type, 999);  // never the table's end marker
      EXPECT_GT(item.rarity, 0);  // rarity 0 (quest items) is never kept
    }
  new_pawn();
  int changed = 0;
  for (int s = 1; s <= kPawnShops; ++s)
    for (int i = 1; i <= kPawnItems; ++i)
      changed += player.pawn_stock[s][i].cost != before.cost ||
                 std::string(player.pawn_stock[s][i].name) != before.name;
  EXPECT_GT(changed, 45);
  EXPECT_EQ(player.pawn_stock[0][0].type, 0);  // index 0 stays unused
}

}  // namespace
