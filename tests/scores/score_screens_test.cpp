/*
 * Drives the score screens on a headless terminal and checks text and colour at fixed cells. A
 * test first puts records in place, by loading a score file built byte by byte or by calling the
 * scoring functions, then shows a screen and reads back what it drew. Loading, scoring and drawing
 * work on the same global lists, player and positions, so the order of the calls matters. The keys
 * for a screen must be queued, or an exhaustion handler set, before it is shown: a wait that finds
 * neither throws KeysExhausted.
 */
#include "scores/score_screens.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/tables.h"
#include "game/game.h"
#include "score_folder.h"

namespace {

// The helpers count columns and rows from 1, as gotoxy does, while the terminal counts from 0;
// each helper takes the one off, so a test must not do it again.
class ScoreScreens : public ScoreFolder {
 protected:
  // The text at a 1-based column and row.
  std::string at(int column, int row, std::size_t length) const {
    return term.row_text(row - 1).substr(column - 1, length);
  }
  int color(int column, int row) const { return term.color_at(column - 1, row - 1); }
  std::string row(int r) const { return term.row_text(r - 1); }
  // Class numbers start at 1 but the classes table starts at 0, so class 6 is entry 5.
  std::string cls(int k) const { return text_of(classes[k - 1].name); }

  // Writes a file whose Hall of Remembrance holds `count` deaths with
  // falling experience, and reads it.
  void fill_remembrance(int count) {
    std::vector<ResultRecord> deaths;
    // Experience falls by one per record, so the list is already in rank order: index i holds
    // Fallen(i+1) with 100000 - i.
    for (int i = 0; i < count; ++i)
      deaths.push_back(record(("Fallen" + std::to_string(i + 1)).c_str(), 100000.0 - i));
    write_bytes(kScoreFileName, file_bytes(0, count, {}, deaths));
    load_scores();
  }
};

TEST_F(ScoreScreens, LegendsAndHighScoresShareOneLayout) {
  load_scores();
  // Class 3 is entry 2 of the defaults. Five points short of that entry is still enough for the
  // empty High Scores slot of the class, which is what sets score2.
  set_player("Dunmore", 3, default_scores[2].exp - 5);
  check_scores();
  ASSERT_EQ(score2, 3);
  score1 = 6;  // as if this character had taken the Legend of class 6

  term.push_key('x');  // not Enter: the screen stays
  term.push_key(13);
  show_legends();
  // Had 'x' closed the screen, only one key would have been read.
  EXPECT_EQ(term.keys_read(), 2);
  EXPECT_EQ(at(1, 1, 8), "Legends:");
  EXPECT_EQ(color(1, 1), 10);
  // The heading takes row 1, so class k stands on row k + 1 and the twelve classes end on row 13;
  // that is why row 14 must be blank.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(at(5, k + 1, cls(k).size()), cls(k)) << k;
    EXPECT_EQ(at(16, k + 1, 1), ":");
    EXPECT_EQ(color(5, k + 1), 2);
    EXPECT_EQ(color(18, k + 1), k == 6 ? 11 : 14) << k;
    EXPECT_EQ(color(55, k + 1), k == 6 ? 11 : 14) << k;
  }
  // The score is right-aligned in ten columns: six digits after four spaces.
  EXPECT_EQ(at(18, 2, 10), "    836000");
  EXPECT_EQ(at(30, 2, 15), "Elan of Marduk ");
  EXPECT_EQ(at(55, 2, 5), "Lord ");
  EXPECT_EQ(at(30, 12, 7), "Marduk ");
  EXPECT_EQ(at(55, 12, 16), "King of Ostrevan");
  EXPECT_EQ(row(14), std::string(80, ' '));

  term.push_key(13);
  show_scores();
  EXPECT_EQ(at(1, 1, 12), "High Scores:");
  EXPECT_EQ(at(30, 4, 8), "Dunmore ");
  EXPECT_EQ(at(55, 4, 16), "Title of Dunmore");
  // Row 4 is class 3, the one in score2. Row 7 is class 6, which score1 lights up on the legends
  // screen and which must stay plain here.
  EXPECT_EQ(color(18, 4), 11);
  EXPECT_EQ(color(18, 7), 14);
  EXPECT_EQ(at(18, 5, 10), "         0");
}

TEST_F(ScoreScreens, AHallRowShowsPlaceNameTimeClassLevelAndExperience) {
  // Class 200 is far outside the twelve classes, and 90061 seconds are 86400 + 3600 + 60 + 1, one
  // of each unit.
  ResultRecord damaged = record("", 5, 'D', 200, 90061, 12);
  std::memset(damaged.name, 'Z', sizeof damaged.name);  // no end inside the record
  write_bytes(kScoreFileName, file_bytes(1, 2, {record("Quickfoot", 123456, 'W', 6, 3723, 30)},
                                         {record("Brannoc", 987, 'D', 2, 61, 4), damaged}));
  load_scores();
  score_position = -1;
  term.push_key(13);
  show_final_scores();

  EXPECT_EQ(at(32, 1, 16), "Hall of Legends:");
  EXPECT_EQ(row(2).substr(0, 76),
            " Place   Name            Time                Class       Level           Exp");
  // The Hall of Legends has rows 3 to 12 for its places, so the second hall starts on row 13 and
  // its places on row 15, numbered from 1 again.
  EXPECT_EQ(at(30, 13, 20), "Hall of Remembrance:");
  EXPECT_EQ(color(30, 13), 10);
  EXPECT_EQ(color(1, 14), 2);

  EXPECT_EQ(at(1, 3, 5), "    1");
  EXPECT_EQ(at(10, 3, 10), "Quickfoot ");
  // 3723 seconds are 3600 + 2 * 60 + 3.
  EXPECT_EQ(at(28, 3, 12), "0D 1H 2M 3S ");
  EXPECT_EQ(at(46, 3, cls(6).size()), cls(6));
  EXPECT_EQ(at(61, 3, 3), "30 ");
  EXPECT_EQ(at(65, 3, 12), "      123456");
  EXPECT_EQ(color(10, 3), 14);
  EXPECT_EQ(row(4), std::string(80, ' '));  // empty records stay blank

  EXPECT_EQ(at(1, 15, 5), "    1");
  EXPECT_EQ(at(10, 15, 8), "Brannoc ");
  // A damaged record: its name is cut before the time, its class is NONE.
  EXPECT_EQ(at(10, 16, 18), std::string(17, 'Z') + " ");
  EXPECT_EQ(at(28, 16, 12), "1D 1H 1M 1S ");
  EXPECT_EQ(at(46, 16, 5), "NONE ");
  EXPECT_EQ(row(17), std::string(80, ' '));
  EXPECT_EQ(term.screen_text().find('*'), std::string::npos);
}

TEST_F(ScoreScreens, ANewDeathIsShownInAWindowOfTenHighlightedAndStarred) {
  fill_remembrance(30);
  // Fallen20 has 99981 and Fallen21 has 99980, so 99980.5 falls between them.
  set_player("Newcomer", 1, 100000.0 - 19.5);  // after Fallen20, at index 20
  final_score('D');
  ASSERT_EQ(death_position, 20);
  term.push_key(13);
  show_final_scores();
  for (int r = 15; r <= 24; ++r) {
    // The window starts four entries before the new one: index 20 gives indices 16 to 25 on rows
    // 15 to 24, with the newcomer on row 19 as place 21.
    const int index = 16 + (r - 15);
    char place[16];
    std::snprintf(place, sizeof place, "%5d", index + 1);
    // Column 1 is left out of the comparison because the star may stand there in place of the
    // first character of the number.
    EXPECT_EQ(at(2, r, 4), std::string(place).substr(1)) << r;
    EXPECT_EQ(color(10, r), index == 20 ? 11 : 14) << r;
    EXPECT_EQ(at(1, r, 1), index == 20 ? "*" : " ") << r;
  }
  EXPECT_EQ(at(10, 19, 9), "Newcomer ");
}

TEST_F(ScoreScreens, TheWindowFollowsThePositionUpToTheEndOfTheList) {
  fill_remembrance(kRemembranceCapacity);
  struct Case {
    int position;
    // Positions 0 to 9 fit the first window and do not move it. Beyond that the first place is
    // position - 3, so 10 gives 7, until the last ten places stop it: 9995 would give 9992 but is
    // held at 9991.
    int first_place;
  } cases[] = {{-1, 1}, {9, 1}, {10, 7}, {5000, 4997}, {9995, 9991}, {9999, 9991}};
  for (const Case& c : cases) {
    death_position = c.position;
    score_position = -1;
    term.push_key(13);
    show_final_scores();
    // std::stoi throws on text that begins with a star, so this needs column 1 free of it;
    // position 9, for one, is itself on the last row.
    EXPECT_EQ(std::stoi(at(1, 15, 5)), c.first_place) << c.position;
    EXPECT_EQ(std::stoi(at(1, 24, 5)), c.first_place + 9) << c.position;
  }
}

TEST_F(ScoreScreens, ANoticeAboutTheFileStandsOnTheLastRowOnce) {
  // A hundred bytes are fewer than the header alone, so no list can be read; the file is set aside
  // and the default legends are shown.
  write_bytes(kScoreFileName, std::vector<unsigned char>(100, 1));
  load_scores();
  term.push_key(13);
  show_legends();
  EXPECT_NE(row(25).find("lumivar.sco.damaged-1"), std::string::npos) << row(25);
  EXPECT_EQ(color(1, 25), 12);
  EXPECT_EQ(at(30, 2, 14), "Elan of Marduk");
  term.push_key(13);
  show_scores();
  EXPECT_EQ(row(25), std::string(80, ' '));
}

TEST_F(ScoreScreens, TheVictoryPaysTheRewardAndEntersTheHallOfLegends) {
  // Both winners have only 9 experience against Victor's 2500000, yet he must come second: the
  // Hall of Legends ranks by time, and his 500 seconds lie between 100 and 1000.
  write_bytes(kScoreFileName,
              file_bytes(2, 0, {record("Swift", 9, 'W', 1, 100), record("Steady", 9, 'W', 1, 1000)}, {}));
  load_scores();
  set_player("Victor", 7, 2500000, 40, 400);
  player.gold = 120;
  player.dlevel = 5;
  // This run's 100 seconds are added to the 400 already saved. The upper bound of 502 below leaves
  // room for the clock to tick during the test.
  start_time = static_cast<int>(std::time(nullptr)) - 100;
  gotoxy(1, 25);
  txt_write("before the victory");

  // The story is told first and waits for a key before anything is paid.
  EXPECT_THROW(winner(), HeadlessTerminal::KeysExhausted);
  EXPECT_EQ(row(5).substr(0, 40), std::string(text_of(end_text[0])).substr(0, 40));
  EXPECT_EQ(color(1, 5), 2);
  EXPECT_EQ(player.gold, 120);

  // The interrupted call left the story on the screen, so the text to be restored is written
  // again.
  gotoxy(1, 25);
  txt_write("before the victory");
  // The space passes the story and Enter closes the halls screen that follows.
  term.push_key(' ');
  term.push_key(13);
  winner();
  EXPECT_EQ(player.gold, 50120);
  EXPECT_EQ(player.quest_state, 'F');
  EXPECT_EQ(player.dlevel, 0);
  ASSERT_EQ(hall_position, 1);
  const ResultRecord& entry = hall_of_fame[1];
  EXPECT_STREQ(entry.name, "Victor");
  EXPECT_EQ(entry.ending, 'W');
  EXPECT_GE(entry.time, 500);  // the saved time and this run's
  EXPECT_LE(entry.time, 502);
  EXPECT_EQ(entry.class_id, 7);
  EXPECT_EQ(num_hall_of_fame, 3);
  // The header takes 1944 bytes and each record 64, so the size shows that the third entry reached
  // the file.
  EXPECT_EQ(read_bytes(kScoreFileName).size(), 1944u + 3 * 64);
  EXPECT_EQ(row(25).substr(0, 18), "before the victory");  // the screen is given back
}

// The won game leaves a character dump, named on the ending's screen and on
// the halls screen after it.
TEST_F(ScoreScreens, TheWinnerLeavesACharacterDumpAndIsToldWhere) {
  load_scores();
  set_player("Victor", 7, 2500000, 40, 400);
  std::vector<std::string> told;
  term.set_exhaustion_handler([&](HeadlessTerminal& t) {
    // These are rows 23 and 25 counted from 1: the ending shows the notice on the first of them,
    // the halls screen on the second. The handler runs once per wait, so each screen adds one
    // string.
    told.push_back(t.row_text(22) + "|" + t.row_text(24));
    t.push_key(13);
  });
  winner();
  std::vector<std::string> dumps;
  for (const auto& file : std::filesystem::directory_iterator("."))
    if (file.path().filename().string().rfind("Victor-", 0) == 0) dumps.push_back(file.path().filename().string());
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(contents(dumps[0]).find("Won the quest"), std::string::npos) << contents(dumps[0]);
  const std::string notice = "Character dump written to " + dumps[0];
  ASSERT_EQ(told.size(), 2u);  // the ending, then the halls
  EXPECT_EQ(told[0].substr(0, notice.size()), notice) << told[0];
  EXPECT_NE(told[1].find("|" + notice), std::string::npos) << told[1];
}

// The end of a game that was given up or lost: the farewell, the entry in
// the Hall of Remembrance and its screen, then the class lists and theirs.
TEST_F(ScoreScreens, TheEndOfAGameEntersAndShowsTheScores) {
  for (const char ending : {'*', 'D'}) {
    // The second pass reads back the file the first one wrote, so it meets the Quitter's equal
    // score in class 3.
    load_scores();
    set_player(ending == 'D' ? "Fallen" : "Quitter", 3, 4000, 6);
    exit_flag = ending;
    start_time = static_cast<int>(std::time(nullptr));
    std::string screens;
    term.set_exhaustion_handler([&](HeadlessTerminal& t) {
      screens += t.row_text(0) + "|";
      t.push_key(13);
    });
    end_of_game();
    EXPECT_NE(screens.find("Hall of Legends:"), std::string::npos) << ending;
    EXPECT_NE(screens.find("High Scores:"), std::string::npos) << ending;
    EXPECT_EQ(score2, 3);
    EXPECT_STREQ(final_scores[death_position].name, player.name);
    // A game given up ends with '*' but is recorded as 'Q'; a death keeps its 'D'.
    EXPECT_EQ(final_scores[death_position].ending, ending == 'D' ? 'D' : 'Q');
  }
  load_scores();
  EXPECT_EQ(num_final_scores, 2);
  EXPECT_STREQ(scores.high_names[3], "Quitter");  // the first took the slot, the equal second did not
}

// Single flipped bits anywhere in a file: each one is either read or kept
// aside, and every screen still draws from what was read.
TEST_F(ScoreScreens, FlippedBitsNeverBreakTheGame) {
  std::vector<ResultRecord> hall = {record("Swift", 900, 'W', 2, 50)};
  std::vector<ResultRecord> deaths;
  for (int i = 0; i < 12; ++i) deaths.push_back(record("Gone", 800.0 - i, 'D', 1 + i, 10 * i));
  const auto good = file_bytes(1, 12, hall, deaths);
  // The fixed seed makes the same 150 flips on every run, so a failure can be repeated.
  std::mt19937 bits(7);
  term.set_exhaustion_handler([](HeadlessTerminal& t) { t.push_key(13); });
  for (int flip = 0; flip < 150; ++flip) {
    auto bytes = good;
    const std::size_t at = bits() % bytes.size();
    bytes[at] ^= static_cast<unsigned char>(1u << (bits() % 8));
    write_bytes(kScoreFileName, bytes);
    score_file_notice.clear();
    load_scores();
    const bool kept_aside = !score_file_notice.empty();
    // Only the two counts, between the class lists and the first record, can be checked against
    // the file's size. A flip elsewhere leaves a file that is read with the changed value in it.
    const bool in_counts = at >= sizeof(ScoreLists) && at < kScoreHeaderSize;
    EXPECT_EQ(kept_aside, in_counts) << "byte " << at;
    show_legends();
    show_scores();
    death_position = 11;
    show_final_scores();
    set_player("Probe", 1, 850);
    final_score('D');
    // In the undamaged list 850 would come first, above 800, but a flipped bit may have raised
    // another entry, so only having a place is required.
    EXPECT_GE(death_position, 0) << "byte " << at;
  }
}

}  // namespace
