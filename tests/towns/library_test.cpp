/*
 * Checks the library's paid searches: a key picks the lore or the gen table, y agrees to the fee,
 * and a typed text marks a matching unread entry as read. The tests queue the keys of a visit, add
 * more from a handler when the input runs out, and then look at player.gold and at the entries
 * marked 255 in lore_seen or gen_seen. Lore costs 500 gold and gen 100.
 */
#include "towns/library.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/table_counts.h"
#include "data/tables.h"
#include "service_fixture.h"

namespace {

class LibraryTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // These counts are globals, filled from the tables before a test calls library().
    NO_OF_LORE = count_texts(lore, lore_records);
    NO_OF_GENS = count_texts(gen, gen_records);
  }
};

std::string upper_text(const char* text) {
  std::string s = text;
  // Through unsigned char, because toupper is undefined for negative values other than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The texts of a table marked read.
std::vector<int> read_texts(const byte* seen, int count) {
  std::vector<int> read;
  for (int r = 0; r < count; ++r)
    if (seen[r] == 255) read.push_back(r);
  return read;
}

TEST_F(LibraryTest, TheFeeIsTakenBeforeTheSearchTextWhichNeedsFiveLetters) {
  player.gold = 500;
  keys("LY");
  line("gate");  // too short: asked again, the gold already gone
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(row(9), std::string(9, ' ') + "Enter Search String (5 chars min.) ? _");  // asked afresh
    // Five letters are just enough, and part of a word in another case still finds GATEWAY.
    line("gatew");
    // Replaces the running handler, so the checks above are made once and the next wait gets the
    // keys to leave.
    term.set_exhaustion_handler([this](HeadlessTerminal&) { keys(" q"); });
  });
  library("The Valley Library");
  const std::vector<int> read = read_texts(player.lore_seen, lore_records);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_NE(upper_text(lore[read[0]].text).find("GATEWAY"), std::string::npos);
}

TEST_F(LibraryTest, ASecondSearchFindsTheNextUnreadTextAndNoYesCostsNothing) {
  player.gold = 250;
  keys("gn");  // declined: free
  keys("gY");
  line("gateway");
  keys(" ");
  keys("gy");
  line("GATEWAY");
  keys(" q");
  library("The Valley Library");
  // The declined search is free and the other two cost 100 each: 250 - 200 = 50.
  EXPECT_EQ(player.gold, 50);
  const std::vector<int> read = read_texts(player.gen_seen, gen_records);
  ASSERT_EQ(read.size(), 2u);
  for (int r : read) EXPECT_NE(upper_text(gen[r].text).find("GATEWAY"), std::string::npos);
}

TEST_F(LibraryTest, NothingLeftToFindKeepsTheFee) {
  player.gold = 100;
  keys("gy");
  line("no such words here");
  term.set_exhaustion_handler([this](HeadlessTerminal&) { keys("q"); });
  library("The Valley Library");
  EXPECT_EQ(player.gold, 0);
  EXPECT_TRUE(read_texts(player.gen_seen, gen_records).empty());
}

TEST_F(LibraryTest, TooLittleGoldForALoreSearch) {
  // One gold short of the fee.
  player.gold = 499;
  keys("ly");
  term.set_exhaustion_handler([this](HeadlessTerminal&) { keys("q"); });
  library("The Valley Library");
  EXPECT_EQ(player.gold, 499);
  EXPECT_TRUE(read_texts(player.lore_seen, lore_records).empty());
}

}  // namespace
