/*
 * Checks what a look in one direction reports: the first thing worth naming on the way, or
 * nothing. Each test sets cells in a line from the character at (50, 50), queues a direction key
 * and compares the message lines that follow the prompt, text and colour together. The word tables
 * for terrain and creature kinds are then tested directly, without a map.
 */
#include "dungeon/look.h"

#include <cstring>
#include <string>

#include "data/globals.h"
#include "ui/prompts.h"
#include "../view/map_screen_fixture.h"

namespace {

class LookTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    fill_map(21, 1);
    player.pos_x = 50;
    player.pos_y = 50;
  }

  // Looks in the direction of a keypad key and answers the lines the look
  // added after the "Dir ?" prompt, newest last, with their colours.
  std::vector<std::pair<std::string, int>> look(char key, int seethrough = 7) {
    // The key has to be queued before the call, because the look reads its direction from the
    // terminal.
    term.push_key(key);
    view(seethrough);
    // Searches back from the newest line, so that a second look in the same test does not pick up
    // the answer to the first.
    int first = kMessageLines;
    while (first > 0 && std::strncmp(messages[first - 1], "Dir ?", 5) != 0) --first;
    std::vector<std::pair<std::string, int>> lines;
    for (int i = first; i < kMessageLines; ++i) {
      std::string text = messages[i];
      // For a line of blanks only, the search gives npos, and npos + 1 wraps to 0, so the whole
      // text is erased.
      text.erase(text.find_last_not_of(' ') + 1);
      lines.emplace_back(text, msg_clr[i]);
    }
    return lines;
  }
  using Lines = std::vector<std::pair<std::string, int>>;
};

TEST_F(LookTest, TheLookPassesFloorTownFloorAndHiddenTraps) {
  player.map[51][50] = 7;
  player.map[52][50] = 15;
  player.map[53][50] = 810;
  player.map[54][50] = 7;
  player.map[55][50] = 40;
  EXPECT_EQ(look('6'), (Lines{{"Disarmed Trap", 14}}));
  player.map[49][49] = 898;
  player.map[48][48] = 801;
  player.map[47][47] = 899;  // not a hidden trap: has no word
  EXPECT_EQ(look('7'), Lines{});
  player.map[50][51] = 22;
  EXPECT_EQ(look('2'), (Lines{{"Closed Door", 14}}));
}

TEST_F(LookTest, ACreatureGivesOnlyItsKind) {
  // A negative cell is a group: -3 leads to member 1 of group 3, whose sprite picks the word.
  player.map[50][49] = -3;
  player.map_mon[1][3].sprite = 123;
  EXPECT_EQ(look('8'), (Lines{{"Orc Like", 14}}));
  // Codes from 301 name party members: 302 is party[2].
  player.map[50][49] = 302;
  player.party[2].sprite = 142;
  EXPECT_EQ(look('8'), (Lines{{"Scorpian", 14}}));
  // Codes from 401 name members of the group in a_mon, so 404 with a_mon = 9 reads map_mon[4][9].
  a_mon = 9;
  player.map[50][49] = 404;
  player.map_mon[4][9].sprite = 36;  // a picture that is not a kind
  EXPECT_EQ(look('8'), Lines{});
}

TEST_F(LookTest, AnItemGivesItsNameAlone) {
  Item& gem = player.floor[17];
  gem.type = kJewel;
  gem.level = -3;
  std::strcpy(gem.name, "Amber");
  player.map[51][50] = 7;
  // The item code holds the floor slot: 1017 stands for floor[17], filled in above.
  player.map[52][50] = 1017;
  const Lines lines = look('6');
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first.rfind("Amber", 0), 0u) << lines[0].first;
  EXPECT_EQ(lines[0].second, 3);
  player.map[52][50] = 2050;  // a lore book is no floor item: nothing to name
  EXPECT_EQ(look('6'), Lines{});
}

TEST_F(LookTest, OpenGroundEndsTheLookAtTheGridsEdge) {
  fill_map(1, 1);  // an overland of plains only
  // Three steps right of x = 97 is column 100, the last one, so the rightward looks soon run out
  // of grid.
  player.pos_x = 97;
  player.pos_y = 3;
  for (char key : {'6', '9', '8', '3'}) EXPECT_EQ(look(key, 1), (Lines{{"Plains", 14}})) << key;
  player.pos_x = 100;
  EXPECT_EQ(look('6', 1), Lines{});  // the edge itself: nothing to see
}

TEST(LookWords, TerrainAndKindsAsTheGameWritesThem) {
  struct Case {
    int code;
    const char* word;
  } terrain[] = {{1, "Plains"},
                 {7, ""},
                 {11, "Dungeon Entrance"},
                 {12, "Your Ship"},
                 {15, ""},
                 {176, "Rock"},
                 {177, ""},
                 {32, "Gateway"},
                 {38, "Wall of Fire"},
                 {600, "Forbidding"},
                 {699, "Forbidding"},
                 {742, "Phase Door"},
                 {901, "Altar"},
                 {910, "Cyan Runestone"},
                 {1005, ""},
                 {-2, ""}};
  // EXPECT_STREQ tells a null pointer from an empty text, so a code without a word must answer ""
  // and not null.
  for (const Case& c : terrain) EXPECT_STREQ(terrain_word(c.code), c.word) << c.code;
  // Kinds run from 101 to 166; 100 and 167 test the codes just outside. Words are compared letter
  // for letter, so their spelling here must match the table exactly.
  Case kinds[] = {{100, ""},
                  {101, "Air Elemental"},
                  {107, "Blob"},
                  {116, "Gelletanous Cube"},
                  {147, "Will-o-Wisp"},
                  {153, "Dragon"},
                  {159, "Dragon"},
                  {160, "Dalek"},
                  {166, "Dark Magi"},
                  {167, ""}};
  for (const Case& c : kinds) EXPECT_STREQ(creature_kind(c.code), c.word) << c.code;
}

}  // namespace
