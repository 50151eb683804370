#include "data/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "data/globals.h"
#include "data/save_checks.h"
#include "data/save_keeping.h"
#include "data/tables.h"
#include "frame/fatal.h"

namespace {

enum class Version { kUnknown, kCurrent, kScaledSkills, kNoStats };

struct KnownVersion {
  const char* text;
  Version version;
};

// Every version text a save may carry, and how its file is read.
constexpr KnownVersion kVersions[] = {
    {"v5.7.0", Version::kCurrent},      {"v5.6.0", Version::kCurrent},
    {"v5.5.0", Version::kScaledSkills}, {"v5.4.0", Version::kCurrent},
    {"v5.2.2(HC)", Version::kNoStats},
};

constexpr int kSkillScale = 100000;  // that version kept skill levels, not points
constexpr int kLastTemplateType = 200;

// The whole header text up to its NUL; a header with no NUL is no version.
Version version_of(const unsigned char* header) {
  const void* nul = std::memchr(header, 0, kSaveHeaderSize);
  if (nul == nullptr) return Version::kUnknown;
  const std::string_view text(reinterpret_cast<const char*>(header),
                              static_cast<const unsigned char*>(nul) - header);
  for (const KnownVersion& known : kVersions)
    if (text == known.text) return known.version;
  return Version::kUnknown;
}

std::size_t layout_size(Version version) {
  return version == Version::kNoStats ? kSaveStatsOffset : kSaveFileSize;
}

int scaled_skill(int level) {
  const std::int64_t points = std::int64_t{level} * kSkillScale;
  return static_cast<int>(std::clamp<std::int64_t>(points, INT_MIN, INT_MAX));
}

LoadResult refuse(std::string text) { return LoadResult{false, std::move(text)}; }

std::string damaged(const std::string& file, const std::string& why) {
  return "The save file " + file + " is damaged (" + why + "); it has been left as it is.";
}

// A save file read whole and checked, not yet part of the running game.
struct CheckedSave {
  LoadResult result;
  std::vector<unsigned char> bytes;
  Version version = Version::kUnknown;
  std::unique_ptr<Player> loaded;
  Stats stats{};  // all zero for a version without them
};

CheckedSave refused(std::string text) { return CheckedSave{refuse(std::move(text)), {}, {}, {}, {}}; }

CheckedSave read_checked_save(const std::string& file) {
  ReadResult read = read_whole_file(file, kSaveFileSize);
  if (read.status == ReadStatus::kMissing) return refused("Could not open " + file);
  if (read.status == ReadStatus::kFailed) return refused(read.error);  // a link, a folder, no permission
  if (read.status == ReadStatus::kTooLarge)
    return refused(damaged(file, "it is longer than " + std::to_string(kSaveFileSize) + " bytes"));
  CheckedSave save;
  save.bytes = std::move(read.bytes);
  if (save.bytes.size() < kSaveHeaderSize)
    return refused(damaged(file, "it is only " + std::to_string(save.bytes.size()) + " bytes long"));
  save.version = version_of(save.bytes.data());
  if (save.version == Version::kUnknown) return refused("Incorrect version in save file, aborting.");
  if (save.bytes.size() != layout_size(save.version))
    return refused(damaged(file, "it is " + std::to_string(save.bytes.size()) + " bytes long, not " +
                                     std::to_string(layout_size(save.version))));
  save.loaded = std::make_unique<Player>();
  std::memcpy(save.loaded.get(), save.bytes.data() + kSaveHeaderSize, sizeof(Player));
  end_texts(*save.loaded);
  if (save.version != Version::kNoStats)
    std::memcpy(&save.stats, save.bytes.data() + kSaveStatsOffset, sizeof(Stats));
  if (const char* what = save_problem(*save.loaded, save.stats, save.version == Version::kScaledSkills))
    return refused(damaged(file, std::string(what) + " is out of range"));
  return save;
}

// Copies a checked file into the running game and the swap file.
LoadResult take_over(const CheckedSave& save) {
  if (!fill_swap_file(save.bytes.data() + kSaveSlotsOffset)) return refuse("Could not open temp01.$$$");
  std::memcpy(&player, save.loaded.get(), sizeof(Player));
  stats = save.stats;
  refresh_links();
  if (save.version == Version::kScaledSkills)
    for (int skill = 1; skill <= 16; ++skill) player.skill[skill] = scaled_skill(player.skill[skill]);
  return {};
}

bool allowed_in_name(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// The game is saved on a hang-up only while one is being played.
bool termination_save_armed = false;

// The region or town whose explored flags are in `seen` right now: they go
// to its slot before a save that nobody prepared for.
void store_current_map_flags() {
  // The overland is told by the dungeon level alone: `in_place` may still say
  // 'Y' after a town has been left, and the region's cells must not land in
  // the town's slot.
  if (player.dlevel == 0) {
    if (player.land_map >= 1 && player.land_map <= 12) write_swap_slot(player.land_map, player.seen);
  } else if (player.in_place == 'Y' && player.place_map >= 13 && player.place_map <= 17) {
    write_swap_slot(player.place_map, player.seen);
  }
}

bool file_exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

constexpr int kMaxNameNumber = 999;

// A run that ends by a hang-up never reaches the end of the game, where its
// time is added; the save made for it counts that time instead. Nothing is
// counted before the run's clock was read, nor for a clock that went back.
void count_this_run() {
  if (start_time <= 0) return;
  const long long elapsed = static_cast<long long>(std::time(nullptr)) - start_time;
  if (elapsed <= 0) return;
  player.time_played = static_cast<int>(std::min<long long>(INT_MAX, player.time_played + elapsed));
  start_time += static_cast<int>(elapsed);
}

}  // namespace

std::string file_name_base(const char* character_name) {
  std::string base;
  for (const char* c = character_name; c != nullptr && *c != '\0' && base.size() < kMaxTypedSaveName - 4; ++c)
    base += allowed_in_name(*c) ? *c : '_';
  if (save_name_problem(base, kMaxTypedSaveName) != nullptr) base = "hero";
  return base;
}

std::string free_save_name(const char* character_name) {
  const std::string base = file_name_base(character_name);
  if (!file_exists(base + ".sav")) return base;
  for (int number = 2; number <= kMaxNameNumber; ++number) {
    const std::string numbered = base + "-" + std::to_string(number);
    if (!file_exists(numbered + ".sav")) return numbered;
  }
  return {};
}

void save_on_termination(int /*signal*/) {
  if (!termination_save_armed) return;
  termination_save_armed = false;
  if (character_is_dead()) {
    // A dead character is not brought back by closing the window on his end.
    remove_character_saves();
    std::fprintf(stderr, "lumivar: the character is dead; no save is kept.\n");
    return;
  }
  store_current_map_flags();
  count_this_run();
  const std::string name = free_save_name(player.name);
  if (name.empty()) {
    std::fprintf(stderr, "lumivar: the game could not be saved: every save name for it is taken.\n");
    return;
  }
  const FileResult written = write_save_file(name + ".sav");
  if (written) {
    remove_swap_file();
    std::fprintf(stderr, "lumivar: the game was saved as %s; \"lumivar %s\" resumes it.\n", name.c_str(),
                 name.c_str());
  } else std::fprintf(stderr, "lumivar: the game could not be saved: %s.\n", written.error.c_str());
}

void arm_termination_save() { termination_save_armed = true; }

void disarm_termination_save() { termination_save_armed = false; }

const char* save_name_problem(std::string_view name, std::size_t max_length) {
  if (name.size() < 2) return "A save name needs at least 2 characters.";
  if (name.size() > max_length) return "That save name is too long.";
  if (!std::all_of(name.begin(), name.end(), allowed_in_name))
    return "A save name holds only letters, digits, '-' and '_'.";
  return nullptr;
}

FileResult write_save_file(const std::string& path) {
  unsigned char header[kSaveHeaderSize] = {};
  std::memcpy(header, kSaveVersion, sizeof kSaveVersion);
  std::vector<unsigned char> slots(kStoredSlotsSize);
  const FileResult swap = read_swap_slots(slots.data());
  if (!swap) return swap;
  const FilePiece pieces[] = {
      {header, sizeof header}, {&player, sizeof player}, {slots.data(), slots.size()}, {&stats, sizeof stats}};
  const FileResult written = write_file_safely(path, pieces);
  if (written) note_save_written(path);
  return written;
}

namespace {
bool keep_loaded_saves = false;
}  // namespace

void keep_save_files_when_loaded(bool keep) { keep_loaded_saves = keep; }

LoadResult check_save_file(const std::string& name) { return read_checked_save(name + ".sav").result; }

LoadResult load_save_file(const std::string& name) {
  const std::string file = name + ".sav";
  const CheckedSave save = read_checked_save(file);
  if (!save.result.ok) return save.result;
  LoadResult result = take_over(save);
  if (result.ok && !keep_loaded_saves) put_resumed_save_aside(file);
  return result;
}

void refresh_links() { refresh_links(objects, objects_records); }

void refresh_links(const Item* templates, int count) {
  auto refresh = [=](Item& item) {
    if (item.type == 0) return;
    for (int t = 0; t < count; ++t) {
      if (std::strncmp(templates[t].name, item.name, sizeof item.name) == 0) item.link = templates[t].link;
      if (templates[t].type > kLastTemplateType) break;
    }
  };
  for (int slot = 1; slot <= 19; ++slot) refresh(player.inv[slot]);
  for (Item& item : player.pack) refresh(item);
}

void load(char* name) {
  const LoadResult result = load_save_file(name);
  if (!result.ok) fatal_error(result.fatal_text.c_str());
}

void check_before_loading(const char* name) {
  const LoadResult result = check_save_file(name);
  if (!result.ok) fatal_error(result.fatal_text.c_str());
}
