// The score file "lumivar.sco" in the game's folder: the Legends and the High
// Scores of each class, the Hall of Legends (the winners, fastest first) and
// the Hall of Remembrance (the dead and the quitters, best first).
//
// Several games may share one folder, so every change is made under an
// exclusive lock on the file: the file is read again, the change is applied
// to what it holds now and the whole file is written back, so that two games
// ending at once both keep their entries. A damaged file is never used and
// never thrown away: it is kept aside under another name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr char kScoreFileName[] = "lumivar.sco";
constexpr int kHallCapacity = 1000;          // Hall of Legends
constexpr int kRemembranceCapacity = 10000;  // Hall of Remembrance
constexpr int kScoreClasses = 12;

// One entry of either hall; the same 64 bytes in memory and in the file.
struct ResultRecord {
  char name[40];
  double exp;  // the score
  std::int32_t level;
  char ending;  // 'W' won, 'D' died, 'Q' gave up, ' ' empty
  std::uint8_t class_id;
  char unused1[2];
  std::int32_t time;  // seconds played
  char unused2[4];
};

// The per-class lists, laid out as the first 1,936 bytes of the file. Slot k
// belongs to class k; slot 0 is unused.
struct ScoreLists {
  char legend_names[13][33];
  char legend_titles[13][33];
  char reserved1[6];
  double legend_scores[13];
  char high_names[13][33];
  char high_titles[13][33];
  char reserved2[6];
  double high_scores[13];
};

static_assert(sizeof(ResultRecord) == 64);
static_assert(offsetof(ResultRecord, exp) == 40 && offsetof(ResultRecord, level) == 48);
static_assert(offsetof(ResultRecord, ending) == 52 && offsetof(ResultRecord, class_id) == 53);
static_assert(offsetof(ResultRecord, time) == 56);
static_assert(sizeof(ScoreLists) == 1936);
static_assert(offsetof(ScoreLists, legend_titles) == 429 && offsetof(ScoreLists, reserved1) == 858);
static_assert(offsetof(ScoreLists, legend_scores) == 864 && offsetof(ScoreLists, high_names) == 968);
static_assert(offsetof(ScoreLists, high_titles) == 1397 && offsetof(ScoreLists, reserved2) == 1826);
static_assert(offsetof(ScoreLists, high_scores) == 1832);

// The file: the lists, the two counts (int32), then the records of both halls.
constexpr std::size_t kScoreHeaderSize = sizeof(ScoreLists) + 8;

extern ScoreLists scores;
extern ResultRecord hall_of_fame[kHallCapacity];
extern ResultRecord final_scores[kRemembranceCapacity];

// What went wrong with the score file the last time it was read or written,
// for the next score screen to show; empty when all went well.
extern std::string score_file_notice;

// A scripted run plays on the lists in memory: with this set the file is
// read but never created, locked, moved aside or written.
void leave_score_file_untouched(bool untouched);

// Empties both halls, then reads the file, or, when there is none, starts the
// lists from the built-in legends and writes a new file.
void load_scores();
// Writes everything in memory as the whole file; false (with a notice) when
// the file could not be written and the old one was kept.
bool save_scores();
// Enters the character into the Hall of Legends (ending 'W') or the Hall of
// Remembrance ('D', 'Q'), counting `seconds_played` as the time (the first
// form counts `time_played`). Sets `hall_position` or `death_position` and
// `score_position`.
void final_score(char ending);
void final_score(char ending, int seconds_played);
// Puts the character into the Legends and High Scores of its class where the
// experience beats theirs; sets `score1` and `score2`.
void check_scores();
