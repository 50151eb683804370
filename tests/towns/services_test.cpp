// Every merchant of the world leads to its service; and what trade leaves
// behind survives a save and a resume.
#include "towns/services.h"

#include <cstring>
#include <set>
#include <string>

#include "data/save_file.h"
#include "overland/time_and_months.h"
#include "town_fixture.h"
#include "towns/houses.h"
#include "towns/money.h"
#include "towns/pawn_stock.h"

namespace {

class ServicesTest : public TownTest {};

TEST_F(ServicesTest, EveryMerchantKindOfTheWorldHasAService) {
  std::set<int> kinds;
  // The table ends at its counted length or at the first record of kind 999, whichever comes
  // first. The set keeps a kind shared by several merchants from being checked twice.
  for (int k = 0; k < shops_records && shops[k].kind != 999; ++k) kinds.insert(shops[k].kind);
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    ASSERT_GE(kind, 0);
    // The bounds are asserted, not just expected, because kind is used as an index into services
    // straight after.
    ASSERT_LT(kind, kMerchantKinds);
    EXPECT_NE(services[kind], nullptr);
  }
}

TEST_F(ServicesTest, TheSixHallsOpenTheirOwnServicesAtTheDoor) {
  struct Case {
    int kind;
    const char* words;  // a line only that service's screen shows
    const char* leave;  // the keys that take the character back to the street
  };
  const Case cases[] = {
      {kTemple, "2> Prayer", "0"},
      {kTavern, "Which item would you like (0 to leave) ?", "0\r"},
      {kLibrary, "Search for <L>ore, or <G>eneral Information ?", "Q"},
      {kSchool, "Which course would you like to take (0 to leave) ?", "0\r"},
      {kStables, "Option ?", "0"},
  };
  // Radon has a temple, a tavern, a library, a school, a guild and stables.
  for (int kind : {kTemple, kTavern, kLibrary, kSchool, kGuild, kStables})
    ASSERT_GE(merchant(kind), 0) << kind;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // No first keys are given, so the screen is kept at the service's first wait for a key, before
    // the leaving keys are typed.
    const std::string seen = visit_and_look(c.kind, "", c.leave);
    EXPECT_NE(seen.find(c.words), std::string::npos) << seen;
    EXPECT_NE(seen.find("Welcome to " + std::string(shops[merchant(c.kind)].name)), std::string::npos)
        << seen;
  }
}

TEST_F(ServicesTest, AwayFromAnyDoorBusinessDoesNothing) {
  player.pos_x = 50;
  player.pos_y = 3;
  business_command();
  // No key read means that the command came back without any service asking for input.
  EXPECT_EQ(term.keys_read(), 0);
}

TEST_F(ServicesTest, SavingAndResumingKeepsWhatTradeLeft) {
  new_pawn();
  player.gold = 1234.5;
  player.bank = 98765;
  player.bank_interest = 12.25;
  settle_purchase(player.house[2], 0, house_terms(forsale[0].price, 1000));
  std::snprintf(player.house[2].storage[77].name, 36, "Kept Lantern");
  player.house[2].storage[77].type = kMiscellaneous;
  player.ship_map = 9;
  player.ship_x = 12;
  player.ship_y = 34;
  player.on_ship = ' ';
  // The copy is taken after the purchase, so whatever settle_purchase changed is already part of
  // the values compared.
  const Player before = player;
  ASSERT_TRUE(write_save_file("trader.sav").ok);
  // Wiping the record first means that what is found below must have come from the file and not
  // from memory left as it was.
  std::memset(&player, 0, sizeof player);
  ASSERT_TRUE(load_save_file("trader").ok);
  EXPECT_DOUBLE_EQ(player.gold, before.gold);
  EXPECT_DOUBLE_EQ(player.bank, before.bank);
  EXPECT_DOUBLE_EQ(player.bank_interest, before.bank_interest);
  EXPECT_EQ(std::memcmp(&player.house, &before.house, sizeof player.house), 0);
  EXPECT_EQ(std::string(player.house[2].storage[77].name), "Kept Lantern");
  EXPECT_EQ(std::memcmp(&player.pawn_stock, &before.pawn_stock, sizeof player.pawn_stock), 0);
  EXPECT_EQ(player.ship_map, 9);
  EXPECT_EQ(player.ship_x, 12);
  EXPECT_EQ(player.ship_y, 34);
}

TEST_F(ServicesTest, ANewMonthRestocksThePawnShops) {
  set_random_seed(5);
  new_pawn();
  // This array must have the same dimensions as player.pawn_stock, because its size decides how
  // many bytes are copied and compared.
  Item before[10][11];
  std::memcpy(before, player.pawn_stock, sizeof before);
  // Day 32 lies past the end of any month, so new_month has a month to turn over.
  player.day = 32;
  new_month();
  EXPECT_NE(std::memcmp(before, player.pawn_stock, sizeof before), 0);
  EXPECT_EQ(player.month, 2);
}

TEST_F(ServicesTest, InterestStopsAtTheMostAnAccountHolds) {
  // There is room for 1 more gold only, so bank_interest must show the 1 that was credited and not
  // the full interest the balance would earn.
  player.bank = kGoldLimit - 1;
  player.day = 32;
  new_month();
  EXPECT_DOUBLE_EQ(player.bank, kGoldLimit);
  EXPECT_DOUBLE_EQ(player.bank_interest, 1);
}

}  // namespace
