#include "towns/tavern.h"

#include "overland/time_and_months.h"
#include "service_fixture.h"

namespace {

class TavernTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    set_tavern_hooks({.month_change = new_month, .place_window = nullptr});
  }
};

TEST_F(TavernTest, EveryChoiceHasItsPriceAndOnlyChoicesOneToNine) {
  const double prices[] = {-1, 4, 6, 2, 2, 2, 2, 20, 120, 500, -1};
  for (int choice = 0; choice <= 10; ++choice)
    EXPECT_EQ(tavern_price(choice), prices[choice]) << choice;
}

TEST_F(TavernTest, MealsAndDrinksFeedAndMendOnlyTheWounded) {
  struct Case {
    int choice;
    int hp_before;
    int health_before;
    int hp_after;
    int health_after;
  };
  const Case cases[] = {
      {1, 15, 50, 25, 60},    // a meal may mend past the most hit points
      {1, 20, 99, 20, 109},   // at full hit points it only feeds
      {2, 5, 100, 25, 100},   // a full stomach takes nothing more
      {3, 19, 10, 20, 13},
      {6, 25, 10, 25, 13},
  };
  for (const Case& c : cases) {
    player.hp = c.hp_before;
    player.health = static_cast<byte>(c.health_before);
    player.gold = 10;
    ASSERT_TRUE(tavern_serve(c.choice));
    EXPECT_EQ(player.hp, c.hp_after) << c.choice;
    EXPECT_EQ(player.health, c.health_after) << c.choice;
    EXPECT_EQ(player.gold, 10 - tavern_price(c.choice));
  }
}

TEST_F(TavernTest, RoomsRestoreAndMoveTheCalendar) {
  player.day = 5;
  player.month = 3;
  player.max_mana = 8;
  player.mana = 2;
  player.hp = 50;  // above the most: a night keeps it
  player.gold = 20;
  ASSERT_TRUE(tavern_serve(7));
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(player.mana, 8);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.day, 6);
  EXPECT_EQ(player.gold, 0);

  player.gold = 120;
  ASSERT_TRUE(tavern_serve(8));  // a week: twice the most even from higher
  EXPECT_EQ(player.hp, 40);
  EXPECT_EQ(player.day, 13);
}

TEST_F(TavernTest, AMonthsRoomOnTheLastDayEndsOnTheLastDayOfTheNextMonth) {
  player.day = 31;
  player.month = 4;
  player.gold = 500;
  ASSERT_TRUE(tavern_serve(9));
  EXPECT_EQ(player.day, 31);
  EXPECT_EQ(player.month, 5);
  EXPECT_EQ(player.hp, 60);
}

TEST_F(TavernTest, WithoutTheGoldNothingIsServed) {
  player.gold = 119;
  player.day = 2;
  EXPECT_FALSE(tavern_serve(8));
  EXPECT_EQ(player.gold, 119);
  EXPECT_EQ(player.day, 2);
  EXPECT_EQ(player.hp, 5);
}

TEST_F(TavernTest, AGuestIsPutUpInARoomOfHisOwnInn) {
  RoomCell room{};
  ASSERT_TRUE(inn_room(17, 44, 23, room));  // diagonally next to the inn
  EXPECT_EQ(room.y, 22);
  EXPECT_GE(room.x, 12);
  EXPECT_LE(room.x, 34);
  EXPECT_EQ(room.x % 2, 0);
  EXPECT_FALSE(inn_room(17, 45, 22, room));  // two cells away
  EXPECT_FALSE(inn_room(15, 43, 22, room));  // the same cell in another town
}

TEST_F(TavernTest, AVisitRefusesLinesThatAreNotNumbersAndSaysWhenGoldIsShort) {
  player.gold = 5;
  line("");     // an empty line buys nothing
  line("1x");   // nor does a number with letters after it
  line("-1");
  line("2");    // 6 gold: too dear
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(row(19), std::string(14, ' ') + "But you do not have enough gold!");
    line("1");
    line("0");
  });
  tavern("The Gilded Flagon");
  EXPECT_EQ(player.gold, 1);
  EXPECT_EQ(player.hp, 15);
}

}  // namespace
