/*
 * Checks the temple's services by direct calls first and then through visits with queued keys.
 * Healing, prayer and alignment report by their result whether the service was given, and a
 * refused healing or alignment must leave gold and character as they were. The visits read the
 * screen in the exhaustion handler, which runs when the queued keys have been answered and the
 * temple waits for another.
 */
#include "towns/temple.h"

#include "service_fixture.h"

namespace {

using TempleTest = ServiceTest;

TEST_F(TempleTest, HealingCostsExactlyAHundredAndADruidIsHealedTwiceOver) {
  player.gold = 100;
  EXPECT_TRUE(temple_heal());
  EXPECT_EQ(player.hp, 20);
  EXPECT_EQ(player.gold, 0);

  player.class_id = kDruid;
  player.hp = 1;
  player.gold = 99;
  EXPECT_FALSE(temple_heal());  // one short: nothing taken, nothing healed
  EXPECT_EQ(player.hp, 1);
  EXPECT_EQ(player.gold, 99);
  player.gold = 150;
  // A druid is brought to twice max_hp, here 2 x 20 = 40, for the same fee of 100.
  EXPECT_TRUE(temple_heal());
  EXPECT_EQ(player.hp, 40);
  EXPECT_EQ(player.gold, 50);
}

TEST_F(TempleTest, PrayerCostsFiveHundredEvenWithoutManaAndDoublesForTheFavoured) {
  player.gold = 500;
  // With no mana to restore, the prayer still succeeds and still takes its fee.
  player.max_mana = 0;
  EXPECT_TRUE(temple_prayer());
  EXPECT_EQ(player.gold, 0);
  EXPECT_EQ(player.mana, 0);

  player.class_id = kHierophant;
  player.max_mana = 30;
  player.gold = 600;
  EXPECT_TRUE(temple_prayer());
  // The favoured class gets twice max_mana, 2 x 30 = 60, while the fee stays at 500.
  EXPECT_EQ(player.mana, 60);
  EXPECT_EQ(player.gold, 100);
}

TEST_F(TempleTest, AlignmentNeedsMoreGoldThanItsPriceWhichIsNeverNegative) {
  struct Case {
    int align;
    double gold;
    bool restored;
    double gold_after;
  };
  // The price is 500 gold for each point below 100, so 90 costs 5000 and 0 costs 50000. Gold must
  // exceed the price: 5001 passes and leaves 1.
  const Case cases[] = {
      {100, 0, false, 0},     // free, but still needs more than nothing
      {100, 1, true, 1},
      {90, 5000, false, 5000}, // exactly the price is not more than it
      {90, 5001, true, 1},
      {130, 3, true, 3},      // above the best: nothing is paid out
      {0, 50001, true, 1},
  };
  for (const Case& c : cases) {
    player.align = c.align;
    player.gold = c.gold;
    EXPECT_EQ(restore_alignment(), c.restored) << c.align << " " << c.gold;
    EXPECT_EQ(player.gold, c.gold_after) << c.align << " " << c.gold;
    // Success ends at exactly 100 from either side, so 130 comes down to it.
    EXPECT_EQ(player.align, c.restored ? 100 : c.align);
  }
}

TEST_F(TempleTest, UncursingCostsAThousandAPointOfTheCurse) {
  Item item{};
  // A negative plus is the curse, and its size sets the price: 3 x 1000. Zero or a positive plus
  // gives 0, not a negative price.
  item.plus = -3;
  EXPECT_EQ(uncurse_price(item), 3000);
  item.plus = 0;
  EXPECT_EQ(uncurse_price(item), 0);
  item.plus = 4;
  EXPECT_EQ(uncurse_price(item), 0);
}

TEST_F(TempleTest, AVisitShowsThePricesAndHealsOnOne) {
  player.gold = 1000;
  player.align = 95;
  keys("1");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    // The screen as it stands once the healing is done and asked again.
    EXPECT_EQ(row(1), "                          Welcome to Temple of Dawn");
    // Columns 27 and 51: 26 and 50 cells before them.
    EXPECT_EQ(row(3), std::string(26, ' ') + "1> Healing" + std::string(14, ' ') + "  100");
    // Alignment 95 is five points short, hence 5 x 500 = 2500.
    EXPECT_EQ(row(5), std::string(26, ' ') + "3> Restore allignment" + std::string(3, ' ') + " 2500");
    EXPECT_EQ(row(9), "                          0> Leave");
    EXPECT_EQ(row(24), "                                  Gold = 900");
    term.push_key('0');
  });
  temple("Temple of Dawn");
  EXPECT_EQ(player.hp, 20);
  EXPECT_EQ(player.gold, 900);
}

TEST_F(TempleTest, ADruidOfThirtyOneBecomesAHierophantOnce) {
  player.class_id = kDruid;
  player.level = 31;
  // With an empty purse, the change can only succeed if it costs nothing.
  player.gold = 0;
  keys("5");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    // Once changed the offer is gone: a second '5' would start him over.
    EXPECT_EQ(row(7), "");
    term.push_text("50");
  });
  temple("Temple of Dawn");
  EXPECT_EQ(player.class_id, kHierophant);
  EXPECT_EQ(player.level, 1);
}

TEST_F(TempleTest, ADruidBelowThirtyOneIsNotOfferedTheChange) {
  player.class_id = kDruid;
  // One level short of the offer, so the 5 typed below must do nothing.
  player.level = 30;
  keys("5");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(row(7), "");
    term.push_key('0');
  });
  temple("Temple of Dawn");
  EXPECT_EQ(player.class_id, kDruid);
}

}  // namespace
