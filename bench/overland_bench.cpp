// One overland turn as the loop plays it: a key from the headless terminal,
// the command, the upkeep and every redraw they cause. The character walks a
// square in Radon Valley, so the window now and then follows him; a second
// benchmark steps back and forth across a region edge, the dearest step
// there is (the swap file, a new map and a whole redraw).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"
#include "items/item_record.h"
#include "overland/overland_loop.h"

namespace {

// The swap file lives in a folder of its own while the benchmark runs.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/lumivar-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  ~Scratch() {
    release_swap_file();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
  std::filesystem::path home_;
};

void new_traveller(int region, int x, int y) {
  reset_game_state();
  create_swap_file();
  set_random_seed(42);
  player.class_id = 1;
  player.level = 6;
  player.hp = player.max_hp = 30;
  player.hp_regen = 5;
  player.mana_regen = 7;
  player.health = 90;
  player.day = player.month = 1;
  player.on_ship = ' ';
  player.quest_state = ' ';
  Item& amulet = player.inv[kNeck1];  // flight: the walk never meets a refusal
  amulet.type = kNecklace;
  amulet.effect_class = kIntrinsic;
  amulet.effect_number = 34;
  player.land_map = region;
  player.place_x = static_cast<byte>(x);
  player.place_y = static_cast<byte>(y);
  mod_exit = kModeOverland;
  start_land();
}

void play_turn(HeadlessTerminal& terminal, int key) {
  terminal.push_key(key);
  land_command(inkey());
  land_upkeep();
  player.health = 90;  // he never starves, nor does the run end
  player.hp = player.max_hp;
  exitf = 0;
}

void BM_OverlandTurn(benchmark::State& state) {
  Scratch scratch;
  HeadlessTerminal terminal;
  set_terminal(&terminal);
  new_traveller(9, 40, 40);
  static const char kSquare[] = "66666666666622222222222244444444444488888888888";
  int step = 0;
  for (auto _ : state) {
    play_turn(terminal, kSquare[step]);
    step = kSquare[step + 1] == '\0' ? 0 : step + 1;
    benchmark::DoNotOptimize(screen[10][10]);
  }
  state.SetItemsProcessed(state.iterations());
  set_terminal(nullptr);
}
BENCHMARK(BM_OverlandTurn);

void BM_OverlandCrossing(benchmark::State& state) {
  Scratch scratch;
  HeadlessTerminal terminal;
  set_terminal(&terminal);
  new_traveller(9, 100, 50);
  bool east = true;
  for (auto _ : state) {
    play_turn(terminal, east ? '6' : '4');
    east = !east;
    benchmark::DoNotOptimize(screen[10][10]);
  }
  state.SetItemsProcessed(state.iterations());
  set_terminal(nullptr);
}
BENCHMARK(BM_OverlandCrossing);

}  // namespace
