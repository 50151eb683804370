/*
 * Checks that the score file and the lists in memory stay in step when games end, when the file is
 * damaged and when two processes write at once. A test may first put a file, folder or link at
 * kScoreFileName; load_scores then fills the global lists. set_player describes the character
 * whose game ends, final_score enters him in one of the two halls and check_scores offers him to
 * the lists by class, both saving what changed. Results are read from the globals, from raw bytes
 * at fixed offsets and from score_file_notice.
 */
#include "scores/score_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/tables.h"
#include "score_folder.h"

namespace fs = std::filesystem;

namespace {

using ScoreFile = ScoreFolder;

std::string slot_text(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&bytes[at]));
}
// memcpy takes the value from a byte offset without needing an aligned address.
double double_at(const std::vector<unsigned char>& bytes, std::size_t at) {
  double value;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}
std::int32_t int_at(const std::vector<unsigned char>& bytes, std::size_t at) {
  std::int32_t value;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

// The offsets follow from 13 places per list, place 0 unused so that class k sits at k. Legend
// names take 13 * 33 = 429 bytes and titles end at 858; the experience doubles start at 864, the
// next multiple of 8, and end at 968. The high scores repeat this up to 1936, where two counts of
// 4 bytes bring the header to 1944.
TEST_F(ScoreFile, NoFileStartsFromTheLegendsAndWritesAnEmptyFile) {
  load_scores();
  const auto bytes = read_bytes(kScoreFileName);
  ASSERT_EQ(bytes.size(), 1944u);
  EXPECT_EQ(fs::status(kScoreFileName).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(slot_text(bytes, 33 * k), text_of(default_scores[k - 1].name)) << k;
    EXPECT_EQ(slot_text(bytes, 429 + 33 * k), text_of(default_scores[k - 1].title)) << k;
    EXPECT_EQ(double_at(bytes, 864 + 8 * k), default_scores[k - 1].exp) << k;
    // A high score not yet made is a single blank with 0 experience, not an empty text.
    EXPECT_EQ(slot_text(bytes, 968 + 33 * k), " ");
    EXPECT_EQ(slot_text(bytes, 1397 + 33 * k), " ");
    EXPECT_EQ(double_at(bytes, 1832 + 8 * k), 0.0);
  }
  EXPECT_EQ(slot_text(bytes, 33), "Elan of Marduk");
  EXPECT_EQ(double_at(bytes, 864 + 8 * 11), 1550292000.0);
  EXPECT_EQ(int_at(bytes, 1936), 0);
  EXPECT_EQ(int_at(bytes, 1940), 0);
  EXPECT_EQ(num_hall_of_fame, 0);
  EXPECT_EQ(num_final_scores, 0);
  EXPECT_EQ(final_scores[0].ending, ' ');
  EXPECT_TRUE(score_file_notice.empty());
}

// Hall entries come first in the file, then the remembrance, in records of 64 bytes: name at 0,
// experience at 40, level at 48, ending at 52, class at 53 and time at 56. A win goes to the first
// list; quitting and dying go to the second.
TEST_F(ScoreFile, EntriesReachTheFileAtTheirOffsetsAndComeBack) {
  load_scores();
  set_player("Wren", 6, 5000, 7, 3661);
  final_score('W');
  set_player("Tobin", 2, 900, 3, 120);
  final_score('Q');
  set_player("Ysolde", 4, 1200, 4, 240);
  final_score('D');

  const auto bytes = read_bytes(kScoreFileName);
  ASSERT_EQ(bytes.size(), 1944u + 64 * 3);
  EXPECT_EQ(int_at(bytes, 1936), 1);
  EXPECT_EQ(int_at(bytes, 1940), 2);
  const std::size_t wren = 1944, first_death = 1944 + 64;
  EXPECT_EQ(slot_text(bytes, wren), "Wren");
  EXPECT_EQ(double_at(bytes, wren + 40), 5000.0);
  EXPECT_EQ(int_at(bytes, wren + 48), 7);
  EXPECT_EQ(bytes[wren + 52], 'W');
  EXPECT_EQ(bytes[wren + 53], 6);
  EXPECT_EQ(int_at(bytes, wren + 56), 3661);
  EXPECT_EQ(slot_text(bytes, first_death), "Ysolde");  // more experience, so first
  EXPECT_EQ(bytes[first_death + 52], 'D');
  EXPECT_EQ(slot_text(bytes, first_death + 64), "Tobin");
  EXPECT_EQ(bytes[first_death + 64 + 52], 'Q');

  // Fills the list with junk, so that what is right afterwards must come from load_scores.
  std::memset(final_scores, 0x5a, sizeof final_scores);
  load_scores();
  EXPECT_EQ(num_hall_of_fame, 1);
  EXPECT_EQ(num_final_scores, 2);
  EXPECT_STREQ(final_scores[1].name, "Tobin");
  EXPECT_EQ(final_scores[1].time, 120);
  EXPECT_EQ(final_scores[2].ending, ' ');  // the rest is emptied, not left over
  EXPECT_EQ(final_scores[2].exp, 0.0);
}

TEST_F(ScoreFile, TheHallOfRemembranceKeepsTheOlderOfEqualScoresFirst) {
  load_scores();
  const double earlier[] = {900, 800, 700, 600, 500, 400};
  for (double exp : earlier) {
    set_player("Older", 1, exp);
    final_score('D');
  }
  // Equal to the 500 at index 4, so it goes in at 5 and pushes 400 to 6.
  set_player("Newer", 3, 500, 9, 77);
  final_score('D');
  EXPECT_EQ(death_position, 5);
  EXPECT_EQ(score_position, 5);
  EXPECT_EQ(hall_position, -1);
  EXPECT_STREQ(final_scores[4].name, "Older");
  EXPECT_STREQ(final_scores[5].name, "Newer");
  EXPECT_EQ(final_scores[5].class_id, 3);
  EXPECT_EQ(final_scores[6].exp, 400.0);
  EXPECT_EQ(num_final_scores, 7);

  // No experience, no entry, and nothing marked.
  set_player("Nobody", 1, 0);
  final_score('Q');
  EXPECT_EQ(death_position, -1);
  EXPECT_EQ(score_position, -1);
  EXPECT_EQ(num_final_scores, 7);
}

// The position is that at the moment of entry: Tied goes in at 1 behind Second and moves Third to
// 2, then Fastest moves all three down by one.
TEST_F(ScoreFile, TheHallOfLegendsPutsTheFastestFirstAndEqualTimesAfter) {
  load_scores();
  struct Case {
    const char* name;
    int time;
    int position;
  } cases[] = {{"Second", 200, 0}, {"Third", 300, 1}, {"Tied", 200, 1}, {"Fastest", 50, 0}};
  for (const Case& c : cases) {
    set_player(c.name, 2, 10000, 20, c.time);
    final_score('W');
    EXPECT_EQ(hall_position, c.position) << c.name;
    EXPECT_EQ(death_position, -1);
  }
  const char* order[] = {"Fastest", "Second", "Tied", "Third"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(hall_of_fame[i].name, order[i]);
  EXPECT_EQ(num_hall_of_fame, 4);
}

TEST_F(ScoreFile, FullHallsLetOnlyBetterResultsInAndDropTheLast) {
  std::vector<ResultRecord> hall, remembrance;
  // Times rise from 10 and experience falls from 50000 in steps of one, so the value at index i
  // tells which entry stands there.
  for (int i = 0; i < kHallCapacity; ++i) hall.push_back(record("Winner", 1000, 'W', 1, 10 + i));
  for (int i = 0; i < kRemembranceCapacity; ++i) remembrance.push_back(record("Fallen", 50000.0 - i));
  write_bytes(kScoreFileName, file_bytes(kHallCapacity, kRemembranceCapacity, hall, remembrance));
  load_scores();

  set_player("Slow", 1, 1000, 10, 5000);
  final_score('W');
  EXPECT_EQ(hall_position, -1);
  set_player("Weak", 1, 40000.5);
  final_score('D');
  EXPECT_EQ(death_position, -1);

  // Ties with the first winner at 10 and so lands at 1. The old last entry, 10 + kHallCapacity -
  // 1, falls out and the one before it takes its place.
  set_player("Quick", 1, 1000, 10, 10);
  final_score('W');
  EXPECT_EQ(hall_position, 1);
  EXPECT_EQ(hall_of_fame[kHallCapacity - 1].time, 10 + kHallCapacity - 2);
  set_player("Strong", 1, 49999.5);
  final_score('D');
  EXPECT_EQ(death_position, 1);
  EXPECT_EQ(final_scores[kRemembranceCapacity - 1].exp, 50000.0 - (kRemembranceCapacity - 2));

  EXPECT_EQ(num_hall_of_fame, kHallCapacity);
  EXPECT_EQ(num_final_scores, kRemembranceCapacity);
  EXPECT_EQ(read_bytes(kScoreFileName).size(), 1944u + 64 * (kHallCapacity + kRemembranceCapacity));
}

// check_scores reports the class number in score1 when its high score is beaten and in score2 when
// its legend is; 0 means not beaten. The rows build on one another: the second fails against the
// high score the first one set.
TEST_F(ScoreFile, ClassListsTakeOnlyScoresThatBeatThem) {
  load_scores();
  const double legend3 = default_scores[2].exp;
  struct Case {
    int class_id;
    double exp;
    int score1, score2;
  } cases[] = {
      {3, legend3 - 1, 0, 3},            // beats the empty high score, not the legend
      {3, legend3 - 2, 0, 0},            // beats neither now
      {5, default_scores[4].exp, 0, 5},  // equal to the legend is not above it
      {5, default_scores[4].exp + 1, 5, 5},
      {0, 1e12, 0, 0},  // a class number outside the lists changes nothing
  };
  for (const Case& c : cases) {
    score1 = score2 = 0;
    set_player("Corin", c.class_id, c.exp);
    check_scores();
    EXPECT_EQ(score1, c.score1) << c.class_id << " " << c.exp;
    EXPECT_EQ(score2, c.score2) << c.class_id << " " << c.exp;
  }
  EXPECT_STREQ(scores.high_names[3], "Corin");
  EXPECT_STREQ(scores.high_titles[3], "Title of Corin");
  EXPECT_EQ(scores.high_scores[3], legend3 - 1);
  EXPECT_EQ(scores.legend_scores[3], legend3);
  EXPECT_STREQ(scores.legend_names[5], "Corin");

  const auto bytes = read_bytes(kScoreFileName);
  EXPECT_EQ(slot_text(bytes, 968 + 33 * 3), "Corin");
  EXPECT_EQ(slot_text(bytes, 33 * 5), "Corin");
  EXPECT_EQ(double_at(bytes, 864 + 8 * 5), default_scores[4].exp + 1);
}

// Every kind of damage: the file is kept aside byte for byte, the lists
// start again from the legends, a notice says where the old file went.
TEST_F(ScoreFile, ADamagedFileIsKeptAsideAndTheLegendsAreUsed) {
  const std::vector<ResultRecord> one = {record("Kept", 10)};
  const auto good = file_bytes(0, 1, {}, one);
  auto truncated = good;
  truncated.resize(truncated.size() - 1);
  auto overlong = good;
  overlong.insert(overlong.end(), 5, 0);
  auto flipped_count = good;
  // Turns the remembrance count from 1 into 5 while one record is stored.
  flipped_count[1940] ^= 0x04;
  // -1 and 2 add up to the one record stored, so the size fits and the negative count itself must
  // be caught.
  auto negative_count = file_bytes(-1, 2, {}, one);
  const std::vector<unsigned char> short_header(1000, 0x41);
  // One byte over 8 MiB of zeros, far more than its counts of 0 call for.
  const std::vector<unsigned char> runaway((std::size_t{8} << 20) + 1, 0);

  struct Case {
    const char* what;
    const std::vector<unsigned char>* bytes;
  } cases[] = {{"truncated", &truncated},         {"overlong", &overlong},
               {"flipped count", &flipped_count}, {"negative count", &negative_count},
               {"short header", &short_header},   {"runaway", &runaway}};
  int kept = 0;
  for (const Case& c : cases) {
    write_bytes(kScoreFileName, *c.bytes);
    score_file_notice.clear();
    load_scores();
    ++kept;
    const std::string aside = std::string(kScoreFileName) + ".damaged-" + std::to_string(kept);
    EXPECT_EQ(read_bytes(aside), *c.bytes) << c.what;
    EXPECT_NE(score_file_notice.find(aside), std::string::npos) << c.what << ": " << score_file_notice;
    EXPECT_LE(score_file_notice.size(), 79u) << "the notice must fit its row: " << score_file_notice;
    EXPECT_STREQ(scores.legend_names[1], "Elan of Marduk") << c.what;
    EXPECT_EQ(num_final_scores, 0) << c.what;
    EXPECT_EQ(read_bytes(kScoreFileName).size(), 1944u) << c.what;
  }
  // An earlier damaged file is never replaced by a later one.
  EXPECT_EQ(read_bytes(std::string(kScoreFileName) + ".damaged-1"), truncated);

  write_bytes(kScoreFileName, good);
  score_file_notice.clear();
  load_scores();
  EXPECT_TRUE(score_file_notice.empty());
  EXPECT_STREQ(final_scores[0].name, "Kept");
  EXPECT_STREQ(scores.legend_names[1], "Old legend 1");
}

// final_score reads the file again before it adds an entry. When that reading finds damage, the
// lists in memory are used, so Earlier survives from the first load and Later joins it in the new
// file.
TEST_F(ScoreFile, DamageFoundAtTheEndKeepsTheListsOfThisGame) {
  write_bytes(kScoreFileName, file_bytes(0, 1, {}, {record("Earlier", 300)}));
  load_scores();
  // Longer than the header, but with 0xff in both counts, which reads as -1.
  write_bytes(kScoreFileName, std::vector<unsigned char>(1950, 0xff));
  set_player("Later", 1, 200);
  final_score('D');
  EXPECT_EQ(death_position, 1);
  EXPECT_FALSE(score_file_notice.empty());
  EXPECT_TRUE(fs::exists(std::string(kScoreFileName) + ".damaged-1"));
  load_scores();
  EXPECT_STREQ(final_scores[0].name, "Earlier");
  EXPECT_STREQ(final_scores[1].name, "Later");
}

TEST_F(ScoreFile, TextsWithoutAnEndAndUnreadableNumbersAreMadeSafe) {
  ResultRecord odd = record("x", 10);
  // All 40 bytes hold a letter, so loading must cut the name to 39 to make room for the closing
  // zero; the 33 bytes of a legend name likewise give 32.
  std::memset(odd.name, 'N', sizeof odd.name);
  ResultRecord nan_score = record("NotANumber", 0);
  nan_score.exp = std::numeric_limits<double>::quiet_NaN();
  auto bytes = file_bytes(0, 2, {}, {odd, nan_score});
  std::memset(bytes.data() + 33, 'L', 33);  // Legends name of class 1, no end
  write_bytes(kScoreFileName, bytes);
  load_scores();
  EXPECT_EQ(std::strlen(final_scores[0].name), 39u);
  EXPECT_EQ(std::strlen(scores.legend_names[1]), 32u);
  EXPECT_EQ(final_scores[1].exp, 0.0);  // so that a later death can pass it
  // 5 lies below the 10 at index 0 and above the 0 made from NaN.
  set_player("Next", 1, 5);
  final_score('D');
  EXPECT_EQ(death_position, 1);
}

// Surplus hall records must be stepped over, as the remembrance comes after the last one stored.
// In the second case the count says 1500 though 1000 are there, and the size of the file has to
// decide where the next list begins.
TEST_F(ScoreFile, CountsAboveTheCapacityAreNeverReadPastIt) {
  std::vector<ResultRecord> hall;
  for (int i = 0; i < 1500; ++i) hall.push_back(record("Fast", 100, 'W', 1, 1 + i));
  const std::vector<ResultRecord> remembrance = {record("After the hall", 70)};
  struct Case {
    const char* what;
    std::int32_t hall_count;
    int hall_stored;
  } cases[] = {{"all stated records stored", 1500, 1500}, {"only those that fit stored", 1500, 1000}};
  for (const Case& c : cases) {
    write_bytes(
        kScoreFileName,
        file_bytes(c.hall_count, 1, std::vector<ResultRecord>(hall.begin(), hall.begin() + c.hall_stored),
                   remembrance));
    load_scores();
    EXPECT_TRUE(score_file_notice.empty()) << c.what << ": " << score_file_notice;
    EXPECT_EQ(num_hall_of_fame, kHallCapacity) << c.what;
    EXPECT_EQ(hall_of_fame[kHallCapacity - 1].time, kHallCapacity) << c.what;
    EXPECT_STREQ(final_scores[0].name, "After the hall") << c.what;
    ASSERT_TRUE(save_scores());
    EXPECT_EQ(read_bytes(kScoreFileName).size(), 1944u + 64 * (kHallCapacity + 1)) << c.what;
  }
}

TEST_F(ScoreFile, AFileThatCannotBeReadIsNeverWrittenOver) {
  // A folder under that name exists but cannot be read as a file, even by a user with all rights.
  fs::create_directory(kScoreFileName);
  load_scores();
  EXPECT_FALSE(score_file_notice.empty());
  EXPECT_LE(score_file_notice.size(), 79u) << score_file_notice;
  EXPECT_STREQ(scores.legend_names[1], "Elan of Marduk");
  set_player("Ashe", 1, 100);
  final_score('D');
  check_scores();
  EXPECT_TRUE(fs::is_directory(kScoreFileName));
  EXPECT_EQ(death_position, 0);  // the game itself goes on with its lists
}

// Two games ending at the same moment, each with the lists it read when it
// started: under the lock each re-reads the file, so neither loses the
// other's entries.
TEST_F(ScoreFile, TwoGamesWritingAtOnceBothKeepTheirEntries) {
  // The children start as copies of this process, so both begin with these empty halls.
  load_scores();
  constexpr int kEach = 40;
  // Nothing is written into the pipe. Its reading end reports the end of data once all writing
  // ends are closed, so both children block in read until the parent closes its own.
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      ::close(gate[1]);
      char go;
      if (::read(gate[0], &go, 1) != 0) ::_exit(2);  // wait until the parent lets both go
      for (int i = 0; i < kEach; ++i) {
        const std::string name = std::string(1, static_cast<char>('A' + c)) + std::to_string(i);
        // Even values for one child and odd for the other, from 1000 to 1079, so no two scores tie
        // and the entries of both interleave.
        set_player(name.c_str(), 1, 1000 + 2 * i + c);
        final_score('D');
        // The exit status carries failures to the parent, since a check failing in a child would
        // not reach its test.
        if (death_position < 0) ::_exit(3);
      }
      ::_exit(0);
    }
  }
  ::close(gate[0]);
  ::close(gate[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  load_scores();
  ASSERT_EQ(num_final_scores, 2 * kEach);
  std::set<std::string> names;
  for (int i = 0; i < num_final_scores; ++i) {
    names.insert(final_scores[i].name);
    if (i > 0) {
      EXPECT_GE(final_scores[i - 1].exp, final_scores[i].exp) << i;
    }
  }
  // A set drops repeats, so 80 names mean no entry was lost or written twice.
  EXPECT_EQ(names.size(), 2u * kEach);
}

// Players of several folders share one hall through links to one file: a
// new score goes into that file, in its own folder, and the link stays.
TEST_F(ScoreFile, ASharedFileIsUpdatedThroughItsLink) {
  fs::create_directory("hall");
  write_bytes("hall/lumivar.sco", file_bytes(0, 1, {}, {record("Earlier", 300)}));
  // A relative target is looked up from the folder the link is in.
  fs::create_symlink("hall/lumivar.sco", kScoreFileName);
  load_scores();
  EXPECT_EQ(num_final_scores, 1);
  set_player("Ashe", 1, 500);
  final_score('D');
  check_scores();
  EXPECT_TRUE(score_file_notice.empty()) << score_file_notice;
  ASSERT_TRUE(fs::is_symlink(kScoreFileName)) << "the link was replaced by a private copy";
  const auto shared = read_bytes("hall/lumivar.sco");
  ASSERT_EQ(shared.size(), 1944u + 2 * 64);
  EXPECT_EQ(slot_text(shared, 1944), "Ashe");
  EXPECT_EQ(slot_text(shared, 1944 + 64), "Earlier");
  EXPECT_EQ(slot_text(shared, 968 + 33), "Ashe") << "the class's high score";
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("hall")) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary or lock file is left beside the shared file";
}

// A link that leads to no score file (someone's own file, or nothing yet)
// is never written through: the game says no scores are kept.
TEST_F(ScoreFile, ALinkToSomethingElseIsLeftAlone) {
  write_bytes("diary.txt", std::vector<unsigned char>{'d', 'e', 'a', 'r'});
  // diary.txt exists but is no score file; the other target is missing, so writing through the
  // link would create it.
  for (const char* target : {"diary.txt", "nothing-here.sco"}) {
    fs::remove(kScoreFileName);
    fs::create_symlink(target, kScoreFileName);
    score_file_notice.clear();
    load_scores();
    set_player("Ashe", 1, 500);
    final_score('D');
    EXPECT_NE(score_file_notice.find("no scores are kept"), std::string::npos) << target << score_file_notice;
    EXPECT_LE(score_file_notice.size(), 79u) << score_file_notice;
    EXPECT_TRUE(fs::is_symlink(kScoreFileName)) << target;
  }
  EXPECT_EQ(read_bytes("diary.txt"), (std::vector<unsigned char>{'d', 'e', 'a', 'r'}));
  EXPECT_FALSE(fs::exists("nothing-here.sco"));
  EXPECT_FALSE(fs::exists("diary.txt.damaged-1"));
}

// A game killed while it wrote the scores leaves its unfinished file beside
// the score file; the next game to read the scores removes it, under the
// lock every writer holds.
TEST_F(ScoreFile, UnfinishedWritesOfAKilledGameAreRemoved) {
  fs::create_directory("hall");
  write_bytes("hall/lumivar.sco", file_bytes(0, 0, {}, {}));
  fs::create_symlink("hall/lumivar.sco", kScoreFileName);
  const std::vector<unsigned char> some = {1, 2, 3};
  // Six characters after .tmp make a leftover. The three after the first must stay: one has none,
  // one has seven, and one belongs to another file.
  write_bytes("hall/lumivar.sco.tmpAb12Cd", some);
  write_bytes("hall/lumivar.sco.tmp", some);
  write_bytes("hall/lumivar.sco.tmpLonger1", some);
  write_bytes("hall/other.sco.tmpAb12Cd", some);
  load_scores();
  EXPECT_FALSE(fs::exists("hall/lumivar.sco.tmpAb12Cd"));
  for (const char* kept : {"hall/lumivar.sco.tmp", "hall/lumivar.sco.tmpLonger1", "hall/other.sco.tmpAb12Cd"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
}

}  // namespace
