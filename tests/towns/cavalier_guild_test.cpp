/*
 * Checks the guild's payday, its rules of admission and the screens of a whole visit by setting
 * fields of the shared player record and then calling draw_salary, admission or cavalier. The
 * first two tests compare the returned answers, while the last feeds keys to a headless terminal
 * and compares one row of its screen. Since player carries over from case to case, the tables set
 * class and level anew each time.
 */
#include "towns/cavalier_guild.h"

#include "service_fixture.h"

namespace {

using GuildTest = ServiceTest;

TEST_F(GuildTest, ACavalierIsPaidOnceInTheFirstMonthOfTheYear) {
  player.class_id = kCavalier;
  player.level = 7;
  player.salary_paid = 'N';
  player.month = 1;
  player.gold = 10;
  // The salary is 1000 gold a level: 10 + 7 * 1000 = 7010.
  EXPECT_EQ(draw_salary(), Payday::kPaid);
  EXPECT_EQ(player.gold, 7010);
  EXPECT_EQ(draw_salary(), Payday::kAlreadyPaid);
  EXPECT_EQ(player.gold, 7010);
  player.month = 2;
  // Back to 'N', so that the month is what refuses the pay and not the earlier payment.
  player.salary_paid = 'N';
  EXPECT_EQ(draw_salary(), Payday::kWrongMonth);
  EXPECT_EQ(player.gold, 7010);
}

TEST_F(GuildTest, WhoMayJoin) {
  // Fighter and Ranger are tried on both sides of their borders, 15/16 and 18/19; for the Mage
  // even level 40 does not help.
  const struct {
    int class_id;
    int level;
    Admission answer;
  } cases[] = {
      {kFighter, 16, Admission::kWelcome},   {kFighter, 15, Admission::kNotYetWorthy},
      {kPaladin, 16, Admission::kWelcome},   {kRanger, 18, Admission::kNotYetWorthy},
      {kRanger, 19, Admission::kWelcome},    {kMage, 40, Admission::kNotPermitted},
  };
  for (const auto& c : cases) {
    player.class_id = static_cast<byte>(c.class_id);
    player.level = static_cast<unsigned short>(c.level);
    EXPECT_EQ(admission(), c.answer) << c.class_id << " " << c.level;
  }
}

TEST_F(GuildTest, TheScreensOfAVisit) {
  const struct {
    int class_id;
    int level;
    int month;
    const char* key;
    int row;
    std::string text;
  } cases[] = {
      {kMage, 20, 1, "", 4, std::string(13, ' ') + "Your class is not permitted into the Cavalier's Guild"},
      {kRanger, 18, 1, "", 4, std::string(21, ' ') + "You have not yet proven your worth!!"},
      {kCavalier, 3, 1, "", 4, std::string(17, ' ') + "Salary of 3000 Gold Paid"},
      {kCavalier, 3, 5, "", 4, std::string(17, ' ') + "Paychecks are only issued the first month of the year!!"},
      {kFighter, 16, 1, "y", 4, std::string(21, ' ') + "Welcome into the Brotherhood of the Cavaliers"},
  };
  for (const auto& c : cases) {
    player.class_id = static_cast<byte>(c.class_id);
    player.level = static_cast<unsigned short>(c.level);
    player.month = static_cast<byte>(c.month);
    player.salary_paid = 'N';
    keys(c.key);
    std::string shown;
    // Runs once the queued keys are used up, and copies the row before the space lets the visit go
    // on. It is set anew in each pass because it refers to that pass's locals.
    term.set_exhaustion_handler([&](HeadlessTerminal&) {
      shown = row(c.row);
      keys(" ");
    });
    cavalier("Guild of the Silver Spur");
    if (shown.empty()) shown = row(c.row);  // the welcome reads no more keys
    EXPECT_EQ(shown, c.text) << c.class_id;
  }
  EXPECT_EQ(player.class_id, kCavalier);  // the Fighter joined
  EXPECT_EQ(player.salary_paid, 'Y');     // and is first paid next year
}

}  // namespace
