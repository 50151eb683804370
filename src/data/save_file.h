// The save file NAME.sav: a whole game between a save and the next load.
//
//   offset 0        20 bytes  version text, NUL-terminated, zero-filled
//   offset 20  775,648 bytes  `player`
//   offset 775,668   17 x 10,201 bytes: swap-file slots 1..17 in order
//   offset 949,085  2,044 bytes  `stats` (absent in "v5.2.2(HC)" saves)
//
// A save is written through the safe path (temporary file, flush, rename),
// so a failed save keeps whatever file had that name before. A file is read
// whole and checked before anything of the running game changes; it is
// deleted only once the load has succeeded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/safe_file.h"
#include "data/state.h"
#include "data/swap_file.h"

inline constexpr char kSaveVersion[] = "v5.7.0";
constexpr std::size_t kSaveHeaderSize = 20;
constexpr std::size_t kSaveSlotsOffset = kSaveHeaderSize + sizeof(Player);  // 775,668
constexpr std::size_t kSaveStatsOffset = kSaveSlotsOffset + kStoredSlotsSize;  // 949,085
constexpr std::size_t kSaveFileSize = kSaveStatsOffset + sizeof(Stats);       // 951,129
static_assert(kSaveFileSize == 951129);

// The typed name, ".sav" and the terminator fit in 80 bytes.
constexpr int kSaveNameBuffer = 80;
constexpr std::size_t kMaxTypedSaveName = kSaveNameBuffer - 5;

// Why `name` cannot be a save name (letters, digits, '-' and '_' only, at
// least 2 and at most `max_length` characters), or nullptr when it can.
const char* save_name_problem(std::string_view name, std::size_t max_length);

// Writes the running game (`player`, swap slots 1..17, `stats`) to `path`.
FileResult write_save_file(const std::string& path);

struct LoadResult {
  bool ok = true;
  std::string fatal_text;  // what follows "Fatal Error: " when not ok
};

// Loads NAME.sav into the running game and rebuilds the swap file from it,
// then deletes NAME.sav. A file that cannot be loaded changes nothing, the
// save file included.
LoadResult load_save_file(const std::string& name);

// The checks of load_save_file without the load: whether NAME.sav exists and
// would load. Nothing changes, on disk or in the game.
LoadResult check_save_file(const std::string& name);

// A scripted run saves nothing, so the save it started from must stay on
// disk: with this set, a successful load leaves NAME.sav where it is.
void keep_save_files_when_loaded(bool keep);

// Gives every carried item (inv 1..19, pack 0..32) the link number of the
// last template in `objects` with the same name (the walk ends at the first
// template whose type exceeds 200, the end marker); the second form walks
// the given templates instead.
void refresh_links();
void refresh_links(const Item* templates, int count);

// Start-up load of `name` (room for ".sav" after it); a failure restores the
// console, prints its "Fatal Error:" line and ends the program with 1.
void load(char* name);
// The same end for a save that check_save_file refuses, before anything of
// the run is shown.
void check_before_loading(const char* name);

// A character's name as the start of a file name: characters a save name
// cannot hold become '_'; a name that is still no save name becomes "hero".
std::string file_name_base(const char* character_name);

// A free save name made from a character's name: characters a save name
// cannot hold become '_', and "-2", "-3", ... is added while NAME.sav exists.
// Empty when no free name was found.
std::string free_save_name(const char* character_name);

// Saves the running game under free_save_name(player.name) and says so on the
// plain console; the terminal calls it on a hang-up or a termination request.
void save_on_termination(int signal);
// From here on a hang-up or termination saves the game (main arms it once
// play has begun, and disarms it when the game has ended); the terminal is
// told to call save_on_termination by whoever starts the game.
void arm_termination_save();
void disarm_termination_save();
