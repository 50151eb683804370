// The nap and the words of power: the typed answer, the number in it, the
// hours slept, each word's chance and its risk.
#include "maploop/rest_and_words.h"

#include <gtest/gtest.h>

#include <string>

#include "../maploop/map_commands_fixture.h"
#include "frame/random.h"

namespace {

constexpr char kEnter = 13;
constexpr char kBackspace = 8;

// mval joins the digits and skips everything else, so "1h2" is 12 and " 3 0 " is 30. Text without
// a digit gives 0, the same as a typed 0.
TEST(Mval, TheDigitsOfTheTextInOrder) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"1h2", 12}, {"2h", 2}, {"", 0}, {"none", 0}, {"007", 7}, {" 3 0 ", 30},
      {"99999999999999999999", 1000000000},  // stops growing instead of wrapping
  };
  for (const auto& c : cases) EXPECT_EQ(mval(c.text), c.value) << c.text;
}

class RestAndWords : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    napping = ' ';
    word_counter = 0;
  }
  void type(const std::string& text) { term.push_text(text + kEnter); }
  // Seeds the generator so that the next u_random(100) is at most (or above)
  // `most`.
  static void seed_word_draw(int most, bool success) {
    for (unsigned s = 1; s < 10000; ++s) {
      set_random_seed(s);
      // Comparing with success lets one loop look for either outcome: a draw of at most `most`, or
      // one above it.
      if ((u_random(100) <= most) == success) {
        // The trial draw used up the number, so the seed is set again and the word's own draw
        // repeats it. This holds as long as nothing else draws in between.
        set_random_seed(s);
        return;
      }
    }
    ADD_FAILURE() << "no seed found";
  }
};

TEST_F(RestAndWords, ANapOfTwoHoursSleepsOneHundredAndTwentyTurns) {
  type("2h");
  nap();
  // Two hours of 60 turns; word_counter is set to the same 120.
  EXPECT_EQ(player.effect[kSleep], 120);
  EXPECT_EQ(napping, '*');
  EXPECT_EQ(stats.hours_napped, 2);
  EXPECT_EQ(word_counter, 120);
  EXPECT_TRUE(ever_said("How long ? 2h"));
}

TEST_F(RestAndWords, NoHoursNoSleep) {
  for (const char* answer : {"0", "", "zz"}) {
    type(answer);
    nap();
    EXPECT_EQ(player.effect[kSleep], 0) << answer;
    EXPECT_EQ(napping, ' ') << answer;
  }
  EXPECT_EQ(stats.hours_napped, 0);
}

TEST_F(RestAndWords, AnAbsurdNapIsRefusedAndALongAnswerIsCut) {
  type(std::string(60, '7'));  // only 19 characters are taken
  nap();
  // The digits past the nineteenth and the Enter are read too, so none of them is left over for a
  // later prompt.
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(stats.hours_napped, 0);
  EXPECT_TRUE(ever_said("How long ? 7777777777777777777"));
  EXPECT_TRUE(said("That is far too long"));
}

TEST_F(RestAndWords, BackspaceMendsTheAnswer) {
  // The third backspace meets an empty answer and has to do nothing; the "1" that follows then
  // means one hour, 60 turns.
  term.push_text(std::string("35") + kBackspace + kBackspace + kBackspace + "1" + kEnter);
  nap();
  EXPECT_EQ(player.effect[kSleep], 60);
}

TEST_F(RestAndWords, WordsIgnoreCaseButNotBlanks) {
  player.effect[kPoison] = 8;
  seed_word_draw(89, true);
  type("InDrAl");
  say_word();
  EXPECT_EQ(player.effect[kPoison], 0);
  EXPECT_EQ(word_counter, 120);

  player.effect[kPoison] = 8;
  word_counter = 0;
  // The trailing blank is kept, so the text does not match the word and the poison stays at 8.
  type("indral ");
  say_word();
  EXPECT_EQ(player.effect[kPoison], 8);
  EXPECT_EQ(word_counter, 120);  // a wrong word still waits
}

// A draw above the word's limit turns it against the speaker: poison and fear double, light goes
// out, and hurar brings sleep. Doubling leaves a poison of 0 at 0, so a healthy character is not
// poisoned.
TEST_F(RestAndWords, AFailedWordBitesBack) {
  const struct {
    const char* word;
    int most;
    int slot;
    int before, after;
  } cases[] = {
      {"indral", 89, kPoison, 8, 16},
      {"indral", 89, kPoison, 0, 0},
      {"illumina", 74, kLight, 300, 0},
      {"hurar", 59, kSleep, 0, 10},
      {"fearaway", 59, kFear, 12, 24},
  };
  for (const auto& c : cases) {
    player.effect[c.slot] = c.before;
    seed_word_draw(c.most, false);
    type(c.word);
    say_word();
    EXPECT_EQ(player.effect[c.slot], c.after) << c.word;
  }
  player.mana = 9;
  seed_word_draw(49, false);
  type("manatal");
  say_word();
  EXPECT_EQ(player.mana, 0);
}

TEST_F(RestAndWords, WordsThatWork) {
  player.effect[kLight] = 100;
  seed_word_draw(74, true);
  type("illumina");
  say_word();
  // The word adds 5000 to the 100 turns left instead of replacing them.
  EXPECT_EQ(player.effect[kLight], 5100);

  player.mana = 7;
  seed_word_draw(49, true);
  type("MANATAL");
  say_word();
  EXPECT_EQ(player.mana, 14);

  seed_word_draw(74, true);
  type("mintaal");
  say_word();
  EXPECT_EQ(player.dlevel, 0);
}

TEST_F(RestAndWords, AFailedVisoraeForgetsTheMap) {
  // One cell lies far from the character, so the loss is shown to reach beyond his surroundings.
  player.seen[50][50] = player.seen[51][50] = player.seen[3][3] = 1;
  seed_word_draw(49, false);
  type("visorae");
  say_word();
  EXPECT_EQ(player.seen[50][50], 0);
  EXPECT_EQ(player.seen[3][3], 0);
}

}  // namespace
