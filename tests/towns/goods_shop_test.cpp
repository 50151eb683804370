// Buying and haggling in Radon's goods shops through 'b' at their doors.
#include "towns/goods_shop.h"

#include <cmath>
#include <string>

#include "items/item_record.h"
#include "towns/haggling.h"
#include "town_fixture.h"
#include "towns/services.h"

namespace {

class GoodsShopTest : public TownTest {
 protected:
  // The first template a shop of these types sells: common enough, never
  // seasonal, in table order.
  static const Item& first_ware(std::initializer_list<int> types, int minimum) {
    // Record 0 is left out of the search and returned when nothing fits, so the caller checks the
    // type of what it gets. The table is the outer loop: its order picks the ware, not the order
    // of the types.
    for (int t = 1; t < objects_records; ++t) {
      const Item& o = objects[t];
      for (int type : types)
        if (o.type == type && o.rarity >= minimum && o.month >= 0) return o;
    }
    return objects[0];
  }
  // The cast cuts off any fraction, 19.9 becoming "19", so a price that must be met exactly has to
  // be whole.
  static std::string typed(double amount) { return std::to_string(static_cast<long>(amount)); }
};

// A ware counts as common from a rarity of minimum upwards. The list does not own its numbers:
// they last as long as the array brace-initialised with them, so no copy of a case should be kept
// beyond it.
struct ShopCase {
  int kind;
  std::initializer_list<int> types;
  int minimum;
};

TEST_F(GoodsShopTest, EveryGoodsShopOfRadonSellsItsFirstWareAtTheAskingPrice) {
  const ShopCase cases[] = {
      {kWeaponShop, {kEdgeWeapon, kPolearm, kDaggerType, kMissile, kBluntWeapon}, 5000},
      {kArmourShop, {kArmour, kShield, kHelm}, 5000},
      {kPotionShop, {kPotion}, 1000},
      {kJewellerShop, {kRing, kNecklace, kJewel}, 1000},
      {kScrollShop, {kScroll, kBook}, 1000},
      {kRobeShop, {kRobe}, 1000},
      {kStaffShop, {kStaff, kMiscellaneous}, 500},
      {kFoodShop, {kFood}, 1000},
      {kCraftShop, {kCraftItem}, 200},
  };
  for (const ShopCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Emptied for every shop, with Charm set to 0 below, so that one packed ware and 5000 points
    // can be expected each time.
    for (Item& p : player.pack) p = Item{};
    player.skill[14] = 0;
    const Item& ware = first_ware(c.types, c.minimum);
    ASSERT_GT(ware.type, 0);
    const double price = item_cost(ware);  // a plain man of middling charm pays the tag
    // With a fraction, typed(price) would offer less than the tag and start a haggle instead of a
    // plain sale.
    ASSERT_EQ(price, std::floor(price));
    player.gold = price + 7;
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and the 0 would become part of it.
    const std::string shelf = visit_and_look(c.kind, "1\r", typed(price) + "\r\x1b" "0\r");
    EXPECT_NE(shelf.find("Ah, a " + std::string(ware.name) + " A fine selection!"), std::string::npos)
        << shelf;
    EXPECT_DOUBLE_EQ(player.gold, 7);
    ASSERT_EQ(packed_named(ware.name), 1);
    EXPECT_EQ(player.pack[1].level, -1);  // sold identified
    EXPECT_EQ(player.skill[14], 5000);    // paying the tag trains Charm once
  }
}

TEST_F(GoodsShopTest, HagglingDownBuysBelowTheTagAndTrainsCharmFivefold) {
  // Stocks the shelf here to learn what ware 1 is and costs; the test relies on the visit offering
  // the same ware first.
  stock_category(kWeapons);
  const Item ware = shop_items[0];
  const double price = item_cost(ware);
  // Below 20 a whole price times 0.95 rounds up to the tag itself, and nothing would be haggled
  // off: 19 gives 18.05, so 19. At 20 the offer is 19.
  ASSERT_GE(price, 20);
  // Rounded up so that repeating the offer meets his counter. For a tag of 50 the offer is 48 and
  // his floor 45; he comes down by 3 to 47, which 48 covers. An offer under 95 in 100 would stay
  // below the counter.
  const double offer = std::ceil(price * 0.95);  // above his floor of 90 in 100
  player.gold = 100000;
  const std::string talk =
      visit_and_look(kWeaponShop, "1\r" + typed(offer) + "\r", typed(offer) + "\r\x1b" "0\r");
  // He counters with as much off the tag as the offer rose above his floor.
  char counter[32];
  std::snprintf(counter, sizeof counter, "%.0f", price - (offer - price * 0.9));
  EXPECT_NE(talk.find(counter), std::string::npos) << talk;
  EXPECT_DOUBLE_EQ(player.gold, 100000 - offer);
  EXPECT_EQ(packed_named(ware.name), 1);
  EXPECT_EQ(player.skill[14], 25000);
}

TEST_F(GoodsShopTest, AnInsultAWalkAwayAndABadOfferBuyNothing) {
  stock_category(kWeapons);
  const double price = item_cost(shop_items[0]);
  player.gold = 100000;
  // Half the tag lies far below the floor of 90 in 100, which makes it an insult.
  std::string seen = visit_and_look(kWeaponShop, "1\r" + typed(price / 2) + "\r", "0\r0\r");
  EXPECT_NE(seen.find("Please do not insult me!"), std::string::npos) << seen;
  // The text looked at is the answer to "ten"; that -5 buys nothing shows in the unchanged gold,
  // pack and Charm below.
  seen = visit_and_look(kWeaponShop, "1\rten\r", "-5\r\r0\r");
  EXPECT_NE(seen.find("Name a price in gold, friend."), std::string::npos) << seen;
  EXPECT_DOUBLE_EQ(player.gold, 100000);
  EXPECT_EQ(pack_count(), 0);
  EXPECT_EQ(player.skill[14], 0);
}

TEST_F(GoodsShopTest, WithoutTheGoldOrRoomInThePackTheWareStaysAndSoDoesTheGold) {
  stock_category(kWeapons);
  const Item ware = shop_items[0];
  const double price = item_cost(ware);
  // One gold short while the full tag is offered, so the purse is the reason for the refusal.
  // Below, the gold is exact and the full pack is the reason.
  player.gold = price - 1;
  term.push_text(std::to_string(static_cast<long>(price)) + "\r");
  EXPECT_FALSE(haggle(price, ware));
  EXPECT_TRUE(on_screen("But you do not have that much!!"));
  EXPECT_DOUBLE_EQ(player.gold, price - 1);

  player.gold = price;
  fill_pack();
  term.push_text(std::to_string(static_cast<long>(price)) + "\r");
  EXPECT_FALSE(haggle(price, ware));
  EXPECT_TRUE(on_screen("Your pack is full!!"));
  EXPECT_DOUBLE_EQ(player.gold, price);
  EXPECT_EQ(packed_named(ware.name), 0);
  EXPECT_EQ(player.skill[14], 0);
}

TEST_F(GoodsShopTest, AnItemLaidAtHisFeetOnTheFlagstonesIsPackedInstead) {
  stock_category(kFoods);
  const Item ware = shop_items[0];
  const double price = item_cost(ware);
  player.gold = price;
  player.map[player.pos_x][player.pos_y] = kFloorCell;
  term.push_text(std::to_string(static_cast<long>(price)) + "\r\x1b");
  EXPECT_TRUE(haggle(price, ware));
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kFloorCell);
  EXPECT_EQ(packed_named(ware.name), 1);
  // Looks through all floor records, so a ware left behind under any index would be noticed.
  for (const Item& f : player.floor) EXPECT_EQ(f.type, 0);
}

TEST_F(GoodsShopTest, APricePastAnyPurseIsRefused) {
  // A copy, so that the absurd cost does not get into the shared objects table.
  Item hoard = objects[1];
  hoard.cost = 1e15;
  player.gold = 1e9;
  term.push_text("\r");
  EXPECT_FALSE(haggle(item_cost(hoard), hoard));
  EXPECT_TRUE(on_screen("Alas, no purse in the land could pay for that."));
  EXPECT_DOUBLE_EQ(player.gold, 1e9);
}

TEST_F(GoodsShopTest, TheShelvesAndTheirPages) {
  // Weapons fill more than one column: two columns from 2 and 42.
  stock_category(kWeapons);
  // The counts are checked first because the layout depends on them. Ware 19 heads the second
  // column, so the first one holds 18.
  ASSERT_GT(n_shop_items, 17);
  term.push_text("0\r");
  shop("The Whetted Blade", kWeapons);
  EXPECT_EQ(text_at(26, 0, 28), "Welcome to The Whetted Blade");
  EXPECT_EQ(text_at(1, 2, 3), " 1 ");
  EXPECT_EQ(text_at(41, 2, 3), "19 ");
  // Robes are few: one column from 22.
  stock_category(kRobes);
  ASSERT_LT(n_shop_items, 17);
  term.push_text("0\r");
  shop("Threads", kRobes);
  EXPECT_EQ(text_at(21, 2, 3), " 1 ");
  EXPECT_EQ(term.row_text(24).substr(34, 6), "Gold =");
}

TEST_F(GoodsShopTest, ANumberPastTheWaresIsAnsweredAndAnEmptyLineChoosesAgain) {
  player.gold = 0;
  // An empty first line chooses ware 1, which he cannot pay for.
  std::string seen = visit_and_look(kFoodShop, "\r", "\r0\r");
  EXPECT_NE(seen.find("Ah, a "), std::string::npos) << seen;
  // 99 has to stay above the number of wares the food shop lists.
  seen = visit_and_look(kFoodShop, "99\r", "0\r");
  EXPECT_NE(seen.find("I have nothing of that number for sale."), std::string::npos) << seen;
}

}  // namespace
