#include "data/save_keeping.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/globals.h"
#include "data/safe_file.h"
#include "data/state.h"

namespace {

// A file this run wrote, known by its identity so that a file put under the
// same name since is never removed in its place.
struct WrittenSave {
  std::string name;
  dev_t device;
  ino_t inode;
};

std::string resumed_from;  // the save put aside, or ""
std::vector<WrittenSave> written_saves;

bool is_plain_file(const std::string& name, struct stat& info) {
  return ::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "NAME.sav.tmpAbC123": the unfinished file of a save.
bool is_save_temporary(std::string_view name) {
  constexpr std::size_t kUnique = 6;  // the characters mkstemp fills in
  const std::string_view marker = ".sav.tmp";
  if (name.size() <= marker.size() + kUnique) return false;
  return name.substr(name.size() - kUnique - marker.size(), marker.size()) == marker;
}

void remove_resumed() {
  if (resumed_from.empty()) return;
  ::unlink((resumed_from + kResumedSuffix).c_str());
  resumed_from.clear();
}

// A save put aside by a run that never finished: it goes back under its
// name, unless a complete newer save of that name already stands there.
void put_back(const std::string& aside) {
  const std::string name = aside.substr(0, aside.size() - std::string_view(kResumedSuffix).size());
  struct stat info {};
  if (is_plain_file(name, info)) ::unlink(aside.c_str());
  else if (::lstat(name.c_str(), &info) != 0) ::rename(aside.c_str(), name.c_str());
}

}  // namespace

bool put_resumed_save_aside(const std::string& file) {
  resumed_from.clear();
  if (::rename(file.c_str(), (file + kResumedSuffix).c_str()) == 0) {
    resumed_from = file;
    return true;
  }
  ::unlink(file.c_str());
  return false;
}

void note_save_written(const std::string& file) {
  struct stat info {};
  if (is_plain_file(file, info)) written_saves.push_back({file, info.st_dev, info.st_ino});
  remove_resumed();
}

void drop_resumed_save() { remove_resumed(); }

void remove_character_saves() {
  remove_resumed();
  for (const WrittenSave& save : written_saves) {
    struct stat info {};
    if (is_plain_file(save.name, info) && info.st_dev == save.device && info.st_ino == save.inode)
      ::unlink(save.name.c_str());
  }
  written_saves.clear();
}

void tidy_game_folder() {
  std::error_code error;
  std::vector<std::string> temporaries, aside;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    const std::string name = entry.path().filename().string();
    if (is_save_temporary(name)) temporaries.push_back(name);
    else if (name.ends_with(std::string(".sav") + kResumedSuffix)) aside.push_back(name);
  }
  for (const std::string& name : temporaries) ::unlink(name.c_str());
  for (const std::string& name : aside) put_back(name);
}

bool character_is_dead() { return player.hp < 1 || player.health == 0 || mod_exit == kModeDead; }
