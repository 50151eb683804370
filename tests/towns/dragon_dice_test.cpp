/*
 * Checks the dice table in three steps: the factor a throw pays, the change a settled bet makes to
 * player.gold, and whole sessions of dragon_dice with typed bets. In a session the terminal calls
 * a handler when its input runs out; the handler reads the screen and types 0 to end the game. The
 * looped sessions clear the screen before each round, so no answer is left from the round before.
 */
#include "towns/dragon_dice.h"

#include <cstdlib>

#include "frame/random.h"
#include "service_fixture.h"

namespace {

using DragonDiceTest = ServiceTest;

TEST_F(DragonDiceTest, PayoutsOfTheThrows) {
  struct Case {
    std::array<int, 3> dice;
    int factor;
  };
  // With two sixes the third die decides, wherever it lies: 1 pays 2, 3 pays 4 and 5 pays 6. Two
  // fives pay nothing.
  const Case cases[] = {
      {{1, 1, 1}, 4},  {{2, 2, 2}, 8},  {{3, 3, 3}, 10}, {{4, 4, 4}, 12},
      {{5, 5, 5}, 24}, {{6, 6, 6}, 36}, {{1, 6, 6}, 2},  {{6, 3, 6}, 4},
      {{6, 6, 5}, 6},  {{5, 5, 6}, 0},  {{1, 2, 3}, 0},  {{6, 1, 2}, 0},
      {{0, 0, 0}, 0},  // not a die: nothing paid
  };
  for (const Case& c : cases)
    EXPECT_EQ(dice_payout(c.dice), c.factor) << c.dice[0] << c.dice[1] << c.dice[2];
}

TEST_F(DragonDiceTest, TheStakeStaysWithAWinnerAndGoesFromALoser) {
  player.gold = 100;
  // A win adds stake times factor without taking the stake first: 100 + 10 * 36 = 460.
  settle_bet(10, 36);
  EXPECT_EQ(player.gold, 460);
  settle_bet(10, 4);
  EXPECT_EQ(player.gold, 500);
  settle_bet(25, 0);
  EXPECT_EQ(player.gold, 475);
}

TEST_F(DragonDiceTest, TheTableRefusesBetsItCannotTake) {
  // Less than the limit of 25, so 21 fails on the purse alone, while 26 breaks both rules and must
  // get the limit's answer.
  player.gold = 20;
  const struct {
    const char* bet;
    const char* answer;
  } cases[] = {
      {"26", "The table limit is 25 gold"},
      {"21", "You do not have that much"},
      {"-5", "Bets are whole gold pieces"},  // a negative stake would pay a loser
      {"2.5", "Bets are whole gold pieces"},
      {"", "Bets are whole gold pieces"},
  };
  for (const auto& c : cases) {
    clrscr();
    line(c.bet);
    std::string answer;
    term.set_exhaustion_handler([&](HeadlessTerminal&) {
      answer = row(5);
      line("0");
    });
    dragon_dice();
    EXPECT_EQ(answer, std::string(26, ' ') + c.answer) << c.bet;
    EXPECT_EQ(player.gold, 20) << c.bet;
  }
}

TEST_F(DragonDiceTest, AnAnswerOrASumLeavesNothingOfTheLongerOneBefore) {
  player.gold = 100;
  line("lots");  // 26 characters of answer
  int asked = 0;
  term.set_exhaustion_handler([&](HeadlessTerminal&) {
    if (++asked == 1) {
      player.gold = 20;  // as after lost throws: the next ask shows it
      line("21");        // 25 characters of answer
    } else {
      // Whole rows are compared: unerased, the last letter of "pieces" would still stand behind
      // "much", and "Gold = 20" written over "Gold = 100" would read "Gold = 200".
      EXPECT_EQ(row(5), std::string(26, ' ') + "You do not have that much");
      EXPECT_EQ(row(24), std::string(34, ' ') + "Gold = 20");
      line("0");
    }
  });
  dragon_dice();
}

TEST_F(DragonDiceTest, AThrowIsWonOrLostAsTheScreenSays) {
  int wins = 0, losses = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    set_random_seed(static_cast<unsigned>(seed));
    // The whole purse is staked, so a loss must leave exactly 0.
    player.gold = 25;
    clrscr();
    line("25");
    std::string dice, answer;
    term.set_exhaustion_handler([&](HeadlessTerminal&) {
      dice = term.row_text(10).substr(35, 9);  // "d | d | d"
      answer = row(5);
      line("0");
    });
    dragon_dice();
    // In "d | d | d" the digits stand at 0, 4 and 8.
    const std::array<int, 3> shown = {dice[0] - '0', dice[4] - '0', dice[8] - '0'};
    if (answer.find("Sorry!! you lost") != std::string::npos) {
      EXPECT_EQ(player.gold, 0) << seed;
      ++losses;
    } else {
      ++wins;
      ASSERT_EQ(answer.rfind(std::string(26, ' ') + "You won ", 0), 0u) << seed << answer;
      // 34 skips the 26 blanks and the 8 characters of "You won "; atoi stops behind the number.
      const int won = std::atoi(answer.substr(34).c_str());
      EXPECT_EQ(player.gold, 25 + won) << seed;
      EXPECT_EQ(won % 25, 0) << seed;
    }
    for (int d : shown) {
      EXPECT_GE(d, 1) << seed;
      EXPECT_LE(d, 6) << seed;
    }
  }
  EXPECT_GT(wins, 0);  // the seeds cover both outcomes
  EXPECT_GT(losses, 0);
}

}  // namespace
