#include "towns/library.h"

#include <cstring>

#include "data/tables.h"
#include "service_fixture.h"

namespace {

// A shelf that answers from a fixed list: the searches made are recorded.
struct FakeShelf {
  static inline std::string last_pattern;
  static inline int answer = 0;
  static int find(char* pattern) {
    last_pattern = pattern;
    return answer;
  }
  static TextShelf shelf() { return TextShelf{find, find, nullptr}; }
};

class LibraryTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    FakeShelf::last_pattern.clear();
    FakeShelf::answer = 0;
  }
};

TEST_F(LibraryTest, TheFeeIsTakenBeforeTheSearchTextWhichNeedsFiveLetters) {
  player.gold = 500;
  FakeShelf::answer = 0;
  keys("LY");
  line("gate");   // too short: asked again, the gold already gone
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(player.gold, 0);
    line("gatew");
    term.set_exhaustion_handler([this](HeadlessTerminal&) { keys("q"); });
  });
  library("The Valley Library", FakeShelf::shelf());
  EXPECT_EQ(FakeShelf::last_pattern, "gatew");
  EXPECT_EQ(player.gold, 0);  // nothing found, nothing given back
}

TEST_F(LibraryTest, AFoundTextIsMarkedReadAndNoYesCostsNothing) {
  player.gold = 150;
  FakeShelf::answer = 3;
  keys("gn");     // a general search declined: free
  keys("gY");
  line("valley");
  keys(" q");     // a key after the text, then leave
  library("The Valley Library", FakeShelf::shelf());
  EXPECT_EQ(player.gold, 50);
  EXPECT_EQ(player.gen_seen[2], 255);
  EXPECT_EQ(player.lore_seen[2], 0);
}

TEST_F(LibraryTest, TooLittleGoldForALoreSearch) {
  player.gold = 499;
  keys("ly");
  term.set_exhaustion_handler([this](HeadlessTerminal&) { keys("q"); });
  library("The Valley Library", FakeShelf::shelf());
  EXPECT_EQ(player.gold, 499);
  EXPECT_EQ(FakeShelf::last_pattern, "");
}

TEST_F(LibraryTest, TextsAreCutIntoScrollLinesAtBlanks) {
  const auto lines = scroll_lines("The old road runs north past the mill and over the hills");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "The old road runs north past");
  EXPECT_EQ(lines[1], "the mill and over the hills");

  // A run without blanks loses a character a line until it is short enough.
  const auto solid = scroll_lines("abcdefghijklmnopqrstuvwxyzABCDEF");  // 32
  ASSERT_EQ(solid.size(), 4u);
  EXPECT_EQ(solid[0], "");
  EXPECT_EQ(solid[2], "");
  EXPECT_EQ(solid[3], "defghijklmnopqrstuvwxyzABCDEF");
}

}  // namespace
