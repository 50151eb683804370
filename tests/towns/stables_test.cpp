/*
 * Checks the buying of mounts by direct calls, which answer with a MountSale value, and by a visit
 * to the stables' screen. A sale takes the price from player.gold and writes the animal into one
 * of the party places 1 to 5 whose member has no hit points left.
 */
#include "towns/stables.h"

#include "character/experience.h"
#include "data/tables.h"
#include "service_fixture.h"

namespace {

using StablesTest = ServiceTest;

TEST_F(StablesTest, ExactlyThePriceBuysAMountForGood) {
  player.gold = 1000;
  ASSERT_EQ(buy_mount(1), MountSale::kObtained);
  EXPECT_EQ(player.gold, 0);
  const Creature& horse = player.party[1];
  EXPECT_EQ(horse.sprite, 131);
  EXPECT_EQ(horse.service, 255);
  EXPECT_GE(horse.hp, 1);
  // Hit points may differ from one horse to the next, so the test takes anything from 1 to the
  // template's figure.
  EXPECT_LE(horse.hp, monsters[121].hp);
  EXPECT_EQ(horse.exp, needed(monsters[121].level) * 10);
}

TEST_F(StablesTest, TooDearOrAFullPartyTakesNothing) {
  player.gold = 74999;
  EXPECT_EQ(buy_mount(2), MountSale::kTooDear);
  EXPECT_EQ(player.gold, 74999);
  for (int m = 1; m <= 5; ++m) player.party[m].hp = 3;
  // Far more than the price, so only the lack of a place can refuse the sale.
  player.gold = 1000000;
  EXPECT_EQ(buy_mount(1), MountSale::kPartyFull);
  EXPECT_EQ(player.gold, 1000000);
  EXPECT_EQ(buy_mount(7), MountSale::kNoSuchMount);
  EXPECT_EQ(buy_mount(0), MountSale::kNoSuchMount);
}

TEST_F(StablesTest, APlaceLeftByAFallenMemberIsReused) {
  for (int m = 1; m <= 5; ++m) player.party[m].hp = 3;
  player.party[4].hp = 0;  // fell, its name still in the record
  std::snprintf(player.party[4].name, sizeof player.party[4].name, "Old Friend");
  player.gold = 1000;
  ASSERT_EQ(buy_mount(1), MountSale::kObtained);
  EXPECT_EQ(player.party[4].sprite, 131);
  EXPECT_STRNE(player.party[4].name, "Old Friend");
}

TEST_F(StablesTest, APegasusGivesRidingAndFlightWhenTheStablesAreLeft) {
  player.gold = 125000;
  keys("93");  // '9' is nothing here
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(row(3), std::string(26, ' ') + "1> Horse" + std::string(16, ' ') + "  1000");
    // The 3 has been served and paid for by now, yet flight is still off.
    EXPECT_EQ(player.winged, 0);  // not before leaving
    keys("0");
  });
  mounts("Radon Valley Stables");
  EXPECT_EQ(player.mount, 1);
  EXPECT_EQ(player.winged, 1);
  EXPECT_EQ(player.gold, 0);
}

}  // namespace
