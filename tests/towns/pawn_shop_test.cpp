// Selling, identifying and buying at Radon's pawn shop.
#include "towns/pawn_shop.h"

#include <string>

#include "items/equipment.h"
#include "items/item_record.h"
#include "town_fixture.h"
#include "towns/money.h"
#include "towns/services.h"

namespace {

class PawnShopTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    player.attr[6] = 15;  // raw charisma of a factor 1
    new_pawn();
  }
  static Item ring(double cost, bool identified) {
    Item r{};
    r.type = kRing;
    r.cost = cost;
    r.level = identified ? -2 : 2;
    r.rarity = 500;
    std::snprintf(r.name, sizeof r.name, "Copper Ring");
    return r;
  }
};

TEST_F(PawnShopTest, SellingFromThePackTakesEachYesAndPassesEachNo) {
  player.gold = 0;
  player.pack[2] = ring(1000, false);  // 40 unidentified
  player.pack[5] = ring(1000, true);   // 80
  player.pack[9] = ring(5, true);      // the floor of 1
  // Keys other than Y and N are passed over at the question.
  visit(kPawnShop, "13\rxyny0\r");
  EXPECT_DOUBLE_EQ(player.gold, 41);
  EXPECT_EQ(player.pack[2].type, 0);
  EXPECT_EQ(player.pack[5].type, kRing);
  EXPECT_EQ(player.pack[9].type, 0);
  EXPECT_EQ(stats.items_sold, 2);
  EXPECT_EQ(stats.gold_from_sales, 41);
  EXPECT_EQ(stats.largest_sale, 40);
}

TEST_F(PawnShopTest, SellingAWornItemEmptiesItsSlot) {
  player.gold = 10;
  player.inv[kRing1] = ring(1000, true);
  // 11, the inventory: row 'm' (the first left ring), ENTER; then yes.
  visit(kPawnShop, "11\rm\ry0\r");
  EXPECT_EQ(player.inv[kRing1].type, 0);
  EXPECT_DOUBLE_EQ(player.gold, 90);
  // Refused: the item stays.
  player.inv[kRing1] = ring(1000, true);
  visit(kPawnShop, "11\rm\rn0\r");
  EXPECT_EQ(player.inv[kRing1].type, kRing);
  EXPECT_DOUBLE_EQ(player.gold, 90);
}

TEST_F(PawnShopTest, SellingTheItemHeldUpInTheAirSellsItOnceAndOnlyOnce) {
  player.gold = 0;
  player.pack[1] = ring(1000, true);
  player.map[shops[merchant(kPawnShop)].x][shops[merchant(kPawnShop)].y + 1] = kFloorCell;
  // 'T' takes the ring from the pack into the air (the pack screen: ENTER
  // on its first place), ENTER chooses it, Y sells it.
  visit(kPawnShop, "11\rT\r\ry0\r");
  EXPECT_DOUBLE_EQ(player.gold, 80);
  EXPECT_EQ(pack_count(), 0);
  for (const Item& f : player.floor) EXPECT_EQ(f.type, 0);  // no copy left lying
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kFloorCell);
}

TEST_F(PawnShopTest, IdentifyingCostsEightInAHundredOfTheWorth) {
  player.inv[kRing1] = ring(1000, false);
  player.gold = 79;
  visit(kPawnShop, "12\rm\r0\r");
  EXPECT_FALSE(is_identified(player.inv[kRing1]));
  EXPECT_DOUBLE_EQ(player.gold, 79);
  player.gold = 100;
  visit(kPawnShop, "12\rm\ry0\r");
  EXPECT_TRUE(is_identified(player.inv[kRing1]));
  EXPECT_DOUBLE_EQ(player.gold, 20);
}

TEST_F(PawnShopTest, BuyingSecondHandLeavesTheStockAsItWas) {
  player.pawn_stock[1][4] = ring(300, false);
  player.gold = 300;
  visit(kPawnShop, "4\r300\r\x1b" "0\r");
  EXPECT_DOUBLE_EQ(player.gold, 0);
  ASSERT_EQ(packed_named("Copper Ring"), 1);
  EXPECT_TRUE(is_identified(player.pack[1]));
  EXPECT_EQ(player.pawn_stock[1][4].type, kRing);  // still on the shelf
}

TEST_F(PawnShopTest, AFullPurseRefusesTheSaleAndKeepsTheItem) {
  player.gold = kGoldLimit;
  player.pack[1] = ring(1000, true);
  visit(kPawnShop, "13\ry0\r");
  EXPECT_EQ(player.pack[1].type, kRing);
  EXPECT_DOUBLE_EQ(player.gold, kGoldLimit);
  EXPECT_EQ(stats.items_sold, 0);
}

TEST_F(PawnShopTest, TheScreenListsTenItemsAndTheThreeServices) {
  term.push_text("0\r");
  pawn("Honest Orrin's Pawnshop", 1);
  EXPECT_EQ(text_at(26, 0, 34), "Welcome to Honest Orrin's Pawnshop");
  EXPECT_EQ(text_at(21, 2, 4), " 1  ");
  EXPECT_EQ(text_at(21, 11, 4), "10  ");
  EXPECT_EQ(text_at(21, 13, 16), "11  Sell an item");
  EXPECT_EQ(text_at(21, 14, 20), "12  Identify an item");
  EXPECT_EQ(text_at(21, 15, 18), "13  Sell from Pack");
}

}  // namespace
