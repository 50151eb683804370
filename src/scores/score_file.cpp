#include "scores/score_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "data/globals.h"
#include "data/safe_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "ui/prompts.h"

static_assert(std::endian::native == std::endian::little,
              "the score file holds little-endian numbers and is written from memory");

ScoreLists scores;
ResultRecord hall_of_fame[kHallCapacity];
ResultRecord final_scores[kRemembranceCapacity];
std::string score_file_notice;

namespace {

constexpr std::size_t kRecordSize = sizeof(ResultRecord);
constexpr std::size_t kHallCountAt = sizeof(ScoreLists);
// Far above any file the game writes (705,944 bytes with both halls full),
// yet low enough that a runaway file is never taken into memory whole.
constexpr std::size_t kMaxScoreFileSize = std::size_t{8} << 20;
// Each try of the lock follows a file that other games keep replacing; with
// many games ending at once one try may not be enough.
constexpr int kLockTries = 64;
constexpr int kAsideNames = 100;
constexpr int kNoticeColor = 12;

// True once the lists in memory came from a file or from the legends.
bool lists_ready = false;
// A scripted run reads the file but never creates, locks, moves or writes it.
bool file_untouched = false;

enum class FileState {
  kRead,       // the lists in memory are the file's
  kNew,        // there is no file (or an empty one)
  kKeptAside,  // the file was damaged and has been moved aside
  kUnusable,   // the file cannot be read or moved: never write over it
};

void note(const std::string& text) {
  score_file_notice = text;
  store_message(text.c_str(), kNoticeColor);
}

ResultRecord empty_record() {
  ResultRecord record{};
  record.ending = ' ';
  return record;
}

// The halls are sized for the longest lists a file may hold, while a folder's
// file holds a few records: only the slots a list has ever used are emptied
// again, so the rest of its storage is never touched. A slot past the count
// is the empty record, or zero storage never used, which shows as no record
// all the same.
int hall_slots_used = 0;
int remembrance_slots_used = 0;

// Empties the slots in use and the one after the count, which the next entry
// takes.
void empty_slots(ResultRecord* list, int capacity, int count, int& used) {
  used = std::clamp(std::max(used, count + 1), 0, capacity);
  std::fill(list, list + used, empty_record());
}

void empty_halls() {
  empty_slots(hall_of_fame, kHallCapacity, num_hall_of_fame, hall_slots_used);
  empty_slots(final_scores, kRemembranceCapacity, num_final_scores, remembrance_slots_used);
  num_hall_of_fame = num_final_scores = 0;
}

void note_slots_used() {
  hall_slots_used = std::max(hall_slots_used, std::min(num_hall_of_fame + 1, kHallCapacity));
  remembrance_slots_used =
      std::max(remembrance_slots_used, std::min(num_final_scores + 1, kRemembranceCapacity));
}

template <std::size_t N>
void copy_text(char (&slot)[N], const char* text, int longest) {
  std::snprintf(slot, N, "%.*s", longest, text);
}

void seed_lists() {
  scores = ScoreLists{};
  for (int k = 1; k <= kScoreClasses; ++k) {
    const DefaultScore& legend = default_scores[k - 1];
    copy_text(scores.legend_names[k], text_of(legend.name), 32);
    copy_text(scores.legend_titles[k], text_of(legend.title), 32);
    scores.legend_scores[k] = legend.exp;
    copy_text(scores.high_names[k], " ", 32);
    copy_text(scores.high_titles[k], " ", 32);
    scores.high_scores[k] = 0;
  }
  empty_halls();
  lists_ready = true;
}

std::int32_t read_int32(const unsigned char* bytes) {
  std::int32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Where the records of the two halls lie in a file of `size` bytes whose
// counts are `hall` and `remembrance`. A count above its list's capacity is
// accepted when the file holds all the records it states (those past the
// capacity are skipped) or just the ones that fit; any other size is damage.
struct Layout {
  std::size_t remembrance_start = 0;
  int hall = 0, remembrance = 0;
};

bool find_layout(std::size_t size, std::int64_t hall, std::int64_t remembrance, Layout& layout) {
  if (hall < 0 || remembrance < 0) return false;
  const std::int64_t kept_hall = std::min<std::int64_t>(hall, kHallCapacity);
  const std::int64_t kept_remembrance = std::min<std::int64_t>(remembrance, kRemembranceCapacity);
  layout.hall = static_cast<int>(kept_hall);
  layout.remembrance = static_cast<int>(kept_remembrance);
  for (const std::int64_t stored_hall : {hall, kept_hall}) {
    for (const std::int64_t stored_remembrance : {remembrance, kept_remembrance}) {
      const std::int64_t expected =
          static_cast<std::int64_t>(kScoreHeaderSize) +
          static_cast<std::int64_t>(kRecordSize) * (stored_hall + stored_remembrance);
      if (static_cast<std::int64_t>(size) != expected) continue;
      layout.remembrance_start = kScoreHeaderSize + kRecordSize * static_cast<std::size_t>(stored_hall);
      return true;
    }
  }
  return false;
}

double sound_number(double value) { return std::isfinite(value) ? value : 0; }

// Whatever the bytes say, every text ends inside its slot and every score can
// be compared, so nothing later reads past a slot or keeps a score for ever.
void tidy_lists() {
  for (int k = 0; k <= kScoreClasses; ++k) {
    scores.legend_names[k][32] = scores.legend_titles[k][32] = '\0';
    scores.high_names[k][32] = scores.high_titles[k][32] = '\0';
    scores.legend_scores[k] = sound_number(scores.legend_scores[k]);
    scores.high_scores[k] = sound_number(scores.high_scores[k]);
  }
  std::memset(scores.reserved1, 0, sizeof scores.reserved1);
  std::memset(scores.reserved2, 0, sizeof scores.reserved2);
  for (ResultRecord* list : {hall_of_fame, final_scores}) {
    const int count = list == hall_of_fame ? num_hall_of_fame : num_final_scores;
    for (int i = 0; i < count; ++i) {
      list[i].name[sizeof list[i].name - 1] = '\0';
      list[i].exp = sound_number(list[i].exp);
    }
  }
}

// Takes the lists from the bytes of a file; false, with memory untouched,
// when the bytes cannot be a score file.
bool decode(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < kScoreHeaderSize) return false;
  Layout layout;
  if (!find_layout(bytes.size(), read_int32(&bytes[kHallCountAt]), read_int32(&bytes[kHallCountAt + 4]),
                   layout)) {
    return false;
  }
  empty_halls();
  std::memcpy(&scores, bytes.data(), sizeof scores);
  std::memcpy(hall_of_fame, bytes.data() + kScoreHeaderSize, kRecordSize * layout.hall);
  std::memcpy(final_scores, bytes.data() + layout.remembrance_start, kRecordSize * layout.remembrance);
  num_hall_of_fame = layout.hall;
  num_final_scores = layout.remembrance;
  note_slots_used();
  tidy_lists();
  lists_ready = true;
  return true;
}

// Moves the damaged file to the first free name "lumivar.sco.damaged-N"
// (a hard link first, so that no existing file is ever replaced). Returns
// the new name, or "" when the file could not be moved.
std::string keep_aside(const std::string& path) {
  for (int n = 1; n <= kAsideNames; ++n) {
    const std::string aside = path + ".damaged-" + std::to_string(n);
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      return aside;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: a rename onto a free name will do.
    if (::access(aside.c_str(), F_OK) != 0 && ::rename(path.c_str(), aside.c_str()) == 0) return aside;
    return "";
  }
  return "";
}

// Where the scores are kept: lumivar.sco, or the file it links to when the
// players of several folders share one hall. The lock, the reading and the
// writing all go to that file, in its own folder.
struct ScoreTarget {
  std::string path;
  bool linked = false;  // reached through a link
  std::string error;    // why no target could be had
};

ScoreTarget find_score_file() {
  ScoreTarget target;
  target.path = end_of_links(kScoreFileName, target.error);
  target.linked = target.path != kScoreFileName;
  return target;
}

// A file reached through a link is written only when it is already a score
// file: a link left to someone else's file must not make it one.
FileState refuse_linked() {
  note(std::string(kScoreFileName) + " leads to no score file; it is left alone and no scores are kept.");
  return FileState::kUnusable;
}

FileState read_score_file(const ScoreTarget& target) {
  if (!target.error.empty()) {
    note(target.error + "; no scores are kept.");
    return FileState::kUnusable;
  }
  const ReadResult file = read_whole_file(target.path, kMaxScoreFileSize);
  if (file.status == ReadStatus::kOk && !file.bytes.empty() && decode(file.bytes)) return FileState::kRead;
  if (target.linked && file.status != ReadStatus::kFailed) return refuse_linked();
  if (file.status == ReadStatus::kMissing) return FileState::kNew;
  if (file.status == ReadStatus::kOk && file.bytes.empty()) return FileState::kNew;
  if (file.status == ReadStatus::kFailed) {
    note(file.error + "; no scores are kept.");
    return FileState::kUnusable;
  }
  if (file_untouched) {
    note("lumivar.sco is damaged; it is left as it is.");
    return FileState::kUnusable;
  }
  const std::string aside = keep_aside(target.path);
  if (aside.empty()) {
    note(target.path + " is damaged and cannot be moved aside; no scores are kept.");
    return FileState::kUnusable;
  }
  note("Damaged score file kept as " + aside + "; a new one is begun.");
  return FileState::kKeptAside;
}

// The lock made the new file empty, under the player's umask; a new score
// file is shared with the group, as the games of one folder are.
void share_new_file(const FileLock& lock) {
  if (lock.locked()) ::fchmod(lock.fd(), 0660);
}

FileLock lock_score_file(const ScoreTarget& target) {
  FileLock lock;
  if (file_untouched) return lock;  // taking the lock would create the file
  // Locking makes the file; a link must not make its target.
  if (!target.error.empty() || (target.linked && ::access(target.path.c_str(), F_OK) != 0)) return lock;
  for (int i = 0; i < kLockTries && !lock.locked(); ++i) {
    lock = FileLock(target.path, FileLock::Wait::kYes);
  }
  return lock;  // when even that fails (a read-only folder), the game goes on unlocked
}

bool write_scores(const ScoreTarget& target) {
  if (file_untouched) return true;
  const std::int32_t counts[2] = {std::clamp(num_hall_of_fame, 0, kHallCapacity),
                                  std::clamp(num_final_scores, 0, kRemembranceCapacity)};
  const FilePiece pieces[] = {
      {&scores, sizeof scores},
      {counts, sizeof counts},
      {hall_of_fame, kRecordSize * static_cast<std::size_t>(counts[0])},
      {final_scores, kRecordSize * static_cast<std::size_t>(counts[1])},
  };
  const FileResult result = write_file_safely(target.path, pieces);
  if (!result) note(result.error + "; the scores were not saved.");
  return result.ok;
}

// Reads the file again under the lock, applies `change` to what it holds
// now and writes it back, so that no other game's entry is lost. When the
// file is gone or was damaged, the lists in memory are the best there is.
template <typename Change>
void change_score_file(Change change) {
  const ScoreTarget target = find_score_file();
  FileLock lock = lock_score_file(target);
  const FileState state = read_score_file(target);
  if (state != FileState::kRead && !lists_ready) seed_lists();
  if (state == FileState::kNew) share_new_file(lock);
  change();
  if (state != FileState::kUnusable) write_scores(target);
}

// Puts `entry` before the first record `goes_before` accepts, moving the
// rest down (the last one falls off); the index, or -1 when none accepts.
template <typename Before>
int insert_record(ResultRecord* list, int capacity, int& count, const ResultRecord& entry,
                  Before goes_before) {
  // Every slot past the count holds the empty record, so the search and the
  // move stop at the count.
  const int used = std::clamp(count, 0, capacity);
  int at = 0;
  while (at < used && !goes_before(list[at])) ++at;
  if (at == capacity || (at == used && !goes_before(empty_record()))) return -1;
  const int kept = std::min(used, capacity - 1);
  std::copy_backward(list + at, list + kept, list + kept + 1);
  list[at] = entry;
  count = std::min(used + 1, capacity);
  if (count < capacity) list[count] = empty_record();
  note_slots_used();
  return at;
}

ResultRecord entry_for_player(char ending, int seconds_played) {
  ResultRecord entry = empty_record();
  copy_text(entry.name, player.name, static_cast<int>(sizeof player.name) - 1);
  entry.exp = player.exp;
  entry.level = player.level;
  entry.ending = ending;
  entry.class_id = player.class_id;
  entry.time = seconds_played;
  return entry;
}

template <std::size_t N>
void take_slot(char (&names)[13][N], char (&titles)[13][N], double* list_scores, int c) {
  copy_text(names[c], player.name, static_cast<int>(sizeof player.name) - 1);
  copy_text(titles[c], player.title, static_cast<int>(sizeof player.title) - 1);
  list_scores[c] = player.exp;
}

}  // namespace

void leave_score_file_untouched(bool untouched) { file_untouched = untouched; }

void load_scores() {
  score_file_notice.clear();
  lists_ready = false;
  empty_halls();
  const ScoreTarget target = find_score_file();
  FileLock lock = lock_score_file(target);
  // Every writer holds the lock, so what is unfinished now was cut short.
  if (lock.locked()) remove_unfinished_writes(target.path);
  const FileState state = read_score_file(target);
  if (state == FileState::kRead) return;
  seed_lists();
  if (state == FileState::kNew) share_new_file(lock);
  if (state != FileState::kUnusable) write_scores(target);
}

bool save_scores() {
  const ScoreTarget target = find_score_file();
  FileLock lock = lock_score_file(target);
  if (!target.error.empty()) {
    note(target.error + "; the scores were not saved.");
    return false;
  }
  return write_scores(target);
}

void final_score(char ending) { final_score(ending, player.time_played); }

void final_score(char ending, int seconds_played) {
  death_position = hall_position = -1;
  score_position = -1;  // the "*" marks this character's entry or nothing
  const ResultRecord entry = entry_for_player(ending, seconds_played);
  change_score_file([&] {
    if (ending == 'W') {
      hall_position =
          insert_record(hall_of_fame, kHallCapacity, num_hall_of_fame, entry,
                        [&](const ResultRecord& r) { return r.time > entry.time || r.time == 0; });
    } else {
      death_position = insert_record(final_scores, kRemembranceCapacity, num_final_scores, entry,
                                     [&](const ResultRecord& r) { return r.exp < entry.exp; });
      if (death_position >= 0) score_position = death_position;
    }
  });
}

void check_scores() {
  change_score_file([] {
    const int c = player.class_id;
    if (c < 1 || c > kScoreClasses) return;
    if (player.exp > scores.high_scores[c]) {
      take_slot(scores.high_names, scores.high_titles, scores.high_scores, c);
      score2 = c;
    }
    if (player.exp > scores.legend_scores[c]) {
      take_slot(scores.legend_names, scores.legend_titles, scores.legend_scores, c);
      score1 = c;
    }
  });
}
