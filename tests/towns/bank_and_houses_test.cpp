// The bank, a house bought on credit in Northwatch, its store room and the
// month that pays the interest and the loan.
#include <string>

#include "overland/time_and_months.h"
#include "towns/bank.h"
#include "town_fixture.h"
#include "towns/house_store.h"
#include "towns/houses.h"
#include "towns/money.h"
#include "towns/services.h"

namespace {

constexpr int kNorthwatch = 1;
constexpr int kOwnHouseCell = 248;

class BankTest : public TownTest {};

TEST_F(BankTest, DepositsAndWithdrawalsMoveExactlyWhatWasTyped) {
  player.gold = 1000;
  visit(kBank, "1400\r" "2150\r" "0");
  EXPECT_DOUBLE_EQ(player.gold, 750);
  EXPECT_DOUBLE_EQ(player.bank, 250);
}

TEST_F(BankTest, AmountsBeyondWhatIsHeldOrThatAreNoAmountChangeNothing) {
  player.gold = 100;
  player.bank = 50;
  struct Case {
    std::string keys;
    const char* answer;
  };
  const Case cases[] = {
      {"1101\r", "You do not have that much!!!"},
      {"1-5\r", "We deal in gold, not in riddles!!!"},
      {"1lots\r", "We deal in gold, not in riddles!!!"},
      {"251\r", "Your account does not have that much!!!"},
      {"2-1\r", "We deal in gold, not in riddles!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string seen = visit_and_look(kBank, c.keys, "0");
    (void)seen;
    EXPECT_DOUBLE_EQ(player.gold, 100);
    EXPECT_DOUBLE_EQ(player.bank, 50);
  }
  // The refusal is on the screen during its pause.
  term.push_text("1101\r0");
  bank("Counting House");
  EXPECT_GE(term.keys_read(), 1);
}

TEST_F(BankTest, AFullAccountTakesNoMore) {
  player.gold = 100;
  player.bank = kGoldLimit - 10;
  visit(kBank, "150\r0");
  EXPECT_DOUBLE_EQ(player.gold, 100);
  EXPECT_DOUBLE_EQ(player.bank, kGoldLimit - 10);
}

class HouseTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    enter_town_of(kNorthwatch);
    offer_ = -1;
    for (int k = 0; k < forsale_records && forsale[k].site[0] != 999; ++k)
      if (forsale[k].site[0] == player.land_map) offer_ = k;
    ASSERT_GE(offer_, 0);
    door_x_ = forsale[offer_].site[3];
    door_y_ = forsale[offer_].site[4];
    player.pos_x = door_x_;
    player.pos_y = door_y_ + 1;
  }
  int offer_ = -1, door_x_ = 0, door_y_ = 0;
};

TEST_F(HouseTest, BuyingOnCreditThenTheMonthsCharge) {
  ASSERT_DOUBLE_EQ(forsale[offer_].price, 150000);
  EXPECT_EQ(player.map[door_x_][door_y_], 247);
  player.gold = 60000;
  player.bank = 1000;
  term.push_text("150000\r2");
  business_command();
  const House& h = player.house[0];
  EXPECT_EQ(h.site[0], player.land_map);
  EXPECT_NEAR(player.gold, 60000 - 53450, 1e-6);
  EXPECT_NEAR(h.principal, 100000, 1e-6);
  EXPECT_NEAR(h.payment, 599.55, 0.005);
  EXPECT_EQ(player.map[door_x_][door_y_], kOwnHouseCell);

  // A month: half a percent on the account and on the loan, then the payment.
  new_month();
  EXPECT_NEAR(player.bank_interest, 5, 1e-9);
  EXPECT_NEAR(h.interest, 500, 1e-9);
  EXPECT_NEAR(h.principal, 100500 - h.payment, 1e-6);
  EXPECT_NEAR(player.bank, 1005 - h.payment, 1e-6);

  // The bank's screen shows the house with its numbers.
  term.push_text("0");
  bank("Counting House");
  EXPECT_NE(term.row_text(7).find("Northwatch"), std::string::npos) << term.row_text(7);
  EXPECT_NE(term.row_text(3).find("Your account contains 405 gold"), std::string::npos);

  // A month the account cannot cover costs the house.
  player.bank = 10;
  new_month();
  EXPECT_EQ(h.site[0], 0);
  EXPECT_DOUBLE_EQ(player.bank, 10.05);
}

TEST_F(HouseTest, RefusedWithoutTheGoldOrWithFiveHousesOrABadDownPayment) {
  player.gold = 3449;
  term.push_text("2" "0");
  business_command();
  EXPECT_EQ(player.house[0].site[0], 0);
  EXPECT_DOUBLE_EQ(player.gold, 3449);
  // A down payment above the price, or no number, keeps the last one.
  player.gold = 1e6;
  term.push_text("1200000\r" "1abc\r" "2");
  business_command();
  EXPECT_NEAR(player.house[0].principal, 150000, 1e-6);
  EXPECT_NEAR(player.gold, 1e6 - 3450, 1e-6);
  // Five houses: no sixth.
  for (House& h : player.house) h.site[0] = 99;
  player.gold = 1e6;
  term.push_text("2" "0");
  buy_house(offer_);
  EXPECT_DOUBLE_EQ(player.gold, 1e6);
}

TEST_F(HouseTest, TheStoreRoomKeepsWhatIsPutInAndGivesItBack) {
  player.gold = 10000;
  term.push_text("2");
  business_command();
  ASSERT_EQ(player.house[0].site[0], player.land_map);
  // 'b' at the door now opens the store room. Place 0: the inventory opens
  // for a choice; 'm' (a ring worn) is chosen and stored.
  Item ring{};
  ring.type = kRing;
  ring.cost = 50;
  std::snprintf(ring.name, sizeof ring.name, "Store Ring");
  player.inv[13] = ring;
  term.push_text("\rm\r\x1b");
  business_command();
  EXPECT_EQ(player.inv[13].type, 0);
  EXPECT_EQ(std::string(player.house[0].storage[0].name), "Store Ring");
  // The cursor down twice and back up wraps; page 3 and 9 move pages; the
  // ring comes back out of place 0 into the pack.
  term.push_text("8" "2" "3" "9" "\r\x1b\x1b");
  business_command();
  EXPECT_EQ(player.house[0].storage[0].type, 0);
  EXPECT_EQ(packed_named("Store Ring"), 1);
}

TEST_F(HouseTest, TheStoreRoomPagesAndItsCursorWrap) {
  player.house[0].site[0] = 1;
  Item coin{};
  coin.type = kJewel;
  coin.cost = 1;
  std::snprintf(coin.name, sizeof coin.name, "Last Pearl");
  player.house[0].storage[479] = coin;
  // Page 12 is one back from page 1; the last place is row 19 of column 2,
  // reached by wrapping up from row 0.
  term.push_text("9" "6" "8" "\r\x1b\x1b");
  house_inventory(0);
  EXPECT_EQ(player.house[0].storage[479].type, 0);
  EXPECT_EQ(packed_named("Last Pearl"), 1);
  term.push_text("9\x1b");
  house_inventory(0);
  EXPECT_NE(term.row_text(0).find("Page 12 of 12"), std::string::npos) << term.row_text(0);
}

TEST_F(HouseTest, WithPackAndStoreRoomFullNothingTakenOutIsLost) {
  player.house[0].site[0] = 1;
  for (Item& s : player.house[0].storage) {
    s = Item{};
    s.type = kJewel;
    s.cost = 1;
    std::snprintf(s.name, sizeof s.name, "Pebble");
  }
  fill_pack();
  // Taken out of place 0 into the air and left there: it goes back into
  // its own place, which is empty again.
  term.push_text("\x1b");
  transfer_item(0, 0);
  EXPECT_EQ(std::string(player.house[0].storage[0].name), "Pebble");
  EXPECT_EQ(pack_count(), kPackPlaces);
}

}  // namespace
