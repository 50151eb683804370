// Saving and loading a whole game: the 951,129-byte save file written through
// the safe path (flushed to disk and renamed) and read back, swap file and
// link refresh included. Goal: each under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/save_file.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"

namespace {

// Runs in a fresh folder, so the game's files never meet a real game's.
class BenchFolder {
 public:
  BenchFolder() : home_(std::filesystem::current_path()) {
    char pattern[] = "/tmp/lumivar-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) std::abort();
    folder_ = pattern;
    std::filesystem::current_path(folder_);
  }
  ~BenchFolder() {
    remove_swap_file();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path home_;
  std::string folder_;
};

// A character with every carried slot taken, each named like the last
// template before the end marker, so the link refresh walks the whole table.
void full_game() {
  reset_state();
  std::strcpy(player.name, "Benchmark");
  player.class_id = 1;
  player.race_id = 1;
  player.land_map = 1;
  player.pos_x = player.pos_y = 50;
  int last = 0;
  while (last + 1 < objects_records && objects[last + 1].type <= 200) ++last;
  auto carry = [&](Item& item) {
    item = objects[last];
    item.link = 0;
  };
  for (int slot = 1; slot <= 19; ++slot) carry(player.inv[slot]);
  for (Item& item : player.pack) carry(item);
  std::memset(player.seen, 1, sizeof player.seen);
  stats.monsters_killed = 1000;
  if (lock_swap_file() != SwapLock::kLocked || !fill_swap_file(nullptr)) std::abort();
}

void BM_SaveFullGame(benchmark::State& state) {
  BenchFolder folder;
  full_game();
  for (auto _ : state) {
    if (!write_save_file("bench.sav")) state.SkipWithError("the save failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSaveFileSize));
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

void BM_LoadFullGame(benchmark::State& state) {
  BenchFolder folder;
  full_game();
  if (!write_save_file("model.sav")) std::abort();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::copy_file("model.sav", "bench.sav", std::filesystem::copy_options::overwrite_existing);
    state.ResumeTiming();
    if (!load_save_file("bench").ok) state.SkipWithError("the load failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kSaveFileSize));
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond);

}  // namespace
