// Texts on the scroll: how they are cut into lines, how an unreadable one
// looks, finding unread texts, and the reading and quest logs.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../maploop/map_commands_fixture.h"
#include "data/tables.h"
#include "lore/logs.h"
#include "lore/reading.h"
#include "lore/scroll.h"

namespace {

// Checks the path of a text from its record to the screen: cutting it into lines, mirroring its
// letters, finding it by a word, marking it read and listing it in the logs. The two helpers below
// run the two cutters into the same zeroed buffer of forty lines, so their results can be
// compared. The screen tests use a scripted terminal: keys are pushed beforehand, or a handler
// supplies one whenever the log waits and keeps the screen it saw.
struct Lines {
  char text[40][31];
  int count;
};

Lines scroll_of(const char* text) {
  Lines l{};
  l.count = scroll_lines(text, l.text, 40);
  return l;
}

Lines library_of(const char* text) {
  Lines l{};
  l.count = library_lines(text, l.text, 40);
  return l;
}

TEST(ScrollText, BreakAtTheLastBlankWithinThirty) {
  const Lines one = scroll_of("twenty-nine characters long.!");  // 29
  ASSERT_EQ(one.count, 1);
  EXPECT_STREQ(one.text[0], "twenty-nine characters long.!");

  // Thirty characters are already too many for one line. The blank at 12 is dropped and the 17
  // characters after it form the second line.
  const Lines two = scroll_of("abcdefghijkl nopqrstuvwxyz0123");  // 30, a blank at 12
  ASSERT_EQ(two.count, 2);
  EXPECT_STREQ(two.text[0], "abcdefghijkl");
  EXPECT_STREQ(two.text[1], "nopqrstuvwxyz0123");

  // A line feed ends the line even though all 17 characters would have fitted.
  const Lines fed = scroll_of("first\nsecond line");
  ASSERT_EQ(fed.count, 2);
  EXPECT_STREQ(fed.text[0], "first");
  EXPECT_STREQ(fed.text[1], "second line");
}

TEST(ScrollText, AWordLongerThanALineIsEatenOneCharacterAtATime) {
  // No blank among positions 1..30: an empty line, and on from the second
  // character, until the rest is short enough.
  const Lines l = scroll_of("0123456789012345678901234567890123");  // 34 characters
  // Five steps eat one character each, and 34 - 5 = 29 characters fit on the sixth line.
  ASSERT_EQ(l.count, 6);
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(l.text[i], "") << i;
  EXPECT_STREQ(l.text[5], "56789012345678901234567890123");
}

TEST(LibraryLines, CutAtThirtyWhenThereIsNoBlank) {
  const Lines l = library_of("0123456789012345678901234567890123");
  ASSERT_EQ(l.count, 2);
  EXPECT_STREQ(l.text[0], "012345678901234567890123456789");
  EXPECT_STREQ(l.text[1], "123");  // the 31st character is dropped
  // The blank at 26 is the last one within reach, as the next stands at 31, after "open".
  const Lines w = library_of("the gate of the north lies open to the sea");
  ASSERT_EQ(w.count, 2);
  EXPECT_STREQ(w.text[0], "the gate of the north lies");
  EXPECT_STREQ(w.text[1], "open to the sea");
}

TEST(ScrambledText, LettersAreMirroredAndTheRestStays) {
  char text[] = "Az by, 42 Mn!";
  scramble_text(text);
  // A changes places with Z and M with N, and each letter keeps its case.
  EXPECT_STREQ(text, "Za yb, 42 Nm!");
}

class Reading : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    count_world_tables();
  }
  // The first lore record containing `word` (upper case), or -1.
  static int first_lore_with(const char* word, int from = 0) {
    for (int r = from; r < NO_OF_LORE; ++r) {
      std::string t(lore[r].text);
      for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (t.find(word) != std::string::npos) return r;
    }
    return -1;
  }
};

TEST_F(Reading, FindingSkipsWhatHasBeenRead) {
  const int first = first_lore_with("GATE");
  ASSERT_GE(first, 0);
  char pattern[] = "gate";
  // The result is the record's index plus one, which leaves 0 free for "not found". The pattern is
  // turned to upper case in place, so it must be a writable array and not a literal.
  EXPECT_EQ(find_lore(pattern), first + 1);
  EXPECT_STREQ(pattern, "GATE");
  player.lore_seen[first] = 255;
  const int next = first_lore_with("GATE", first + 1);
  char again[] = "gAtE";
  // If no second text held the word, next would be -1 and the expected result 0, so the check
  // holds either way.
  EXPECT_EQ(find_lore(again), next + 1);
  char none[] = "no text holds this";
  EXPECT_EQ(find_lore(none), 0);
}

TEST_F(Reading, AReadTextIsMarkedAndShownOnTheScroll) {
  term.push_key(' ');
  show_gen(0);
  EXPECT_EQ(player.gen_seen[0], 255);
  EXPECT_NE(term.screen_text().find("+------+"), std::string::npos);
  show_gen(-1);  // nothing there: no key is read
  // NO_OF_LORE is one past the last record, the other end of the range from -1.
  show_lore(NO_OF_LORE);
  EXPECT_EQ(term.keys_left(), 0u);
}

// Every 21 rows (2 to 22) the log waits for a key and goes on on a cleared
// screen; a long text runs on over the next rows.
TEST_F(Reading, TheReadingLogPausesAfterTwentyOneRows) {
  for (int r = 0; r < 15; ++r) player.gen_seen[r] = 255;
  player.lore_seen[1] = 255;
  std::vector<std::string> pages;
  // The handler runs when the log wants a key and none is left: it keeps the page as it stands,
  // then gives the key that lets the log go on.
  term.set_exhaustion_handler([&pages](HeadlessTerminal& t) {
    pages.push_back(t.screen_text());
    t.push_key(' ');
  });
  show_log();
  ASSERT_GE(pages.size(), 2u);
  // The last page is left out because it may be only partly filled.
  for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
    std::istringstream in(pages[p]);
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    ASSERT_GE(rows.size(), 24u);
    EXPECT_NE(rows[21].find_first_not_of(' '), std::string::npos) << "page " << p;  // row 22
    EXPECT_EQ(rows[22].find_first_not_of(' '), std::string::npos) << "page " << p;  // row 23
    EXPECT_NE(rows[23].find("Press any key to continue"), std::string::npos);
  }
}

TEST_F(Reading, TheLogStartsWithTheFirstRowOfAReadText) {
  std::string first_page;
  term.set_exhaustion_handler([&first_page](HeadlessTerminal& t) {
    // Later pages are still answered with a key, but only the first is kept.
    if (first_page.empty()) first_page = t.screen_text();
    t.push_key(' ');
  });
  player.gen_seen[0] = 255;
  show_log();
  const std::string text(gen[0].text);
  // Rows break at blanks, so the text up to its last blank at or before position 80 must stand
  // unbroken on the page.
  const std::string start = text.substr(0, text.rfind(' ', 80));
  EXPECT_NE(first_page.find(start), std::string::npos);
  EXPECT_NE(first_page.find("Press any key to continue"), std::string::npos);
}

TEST_F(Reading, TheQuestLogSuggestsTheOpenQuestOfLowestOrder) {
  int a = -1, b = -1;
  for (int k = 0; k < links_records && links[k].region != 99; ++k) {
    if (links[k].quest_order == 2) a = k;
    if (links[k].quest_order == 3) b = k;
    // With every quest done there is nothing to suggest; the two reopened below are then the only
    // candidates, and order 2 must win over 3.
    player.quest[k] = 'Y';
  }
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_EQ(suggested_quest(), -1);
  player.quest[a] = player.quest[b] = 'N';
  EXPECT_EQ(suggested_quest(), a);
  term.push_key(' ');
  show_quest();
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(Reading, TheQuestLogScreen) {
  int a = -1;
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].quest_order == 1) a = k;
  ASSERT_GE(a, 0);
  player.quest[0] = 'Y';  // a town done
  std::string seen;
  term.set_exhaustion_handler([&seen](HeadlessTerminal& t) {
    seen = t.screen_text();
    t.push_key(' ');
  });
  show_quest();
  EXPECT_NE(seen.find("Quest Log"), std::string::npos);
  EXPECT_NE(seen.find("Completed Quests:"), std::string::npos);
  EXPECT_NE(seen.find(links[0].name), std::string::npos);
  // The label and the name follow each other without a blank.
  EXPECT_NE(seen.find(std::string("Suggested quest:") + links[a].name), std::string::npos);
}

}  // namespace
