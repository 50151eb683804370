// Building a dungeon level: rooms, corridors, stairs, traps, the joining of
// cut-off parts and the stocking of 60 monster groups, one level per
// iteration, on a fresh seed each time.
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "dungeon/level_generation.h"
#include "game/game.h"
#include "frame/random.h"

namespace {

void enter_dungeon(int link, int level) {
  player.cur_link = link;
  player.difficulty = static_cast<byte>(links[link].map_or_difficulty);
  player.place_x = static_cast<byte>(links[link].x);
  player.place_y = static_cast<byte>(links[link].y);
  player.quest_state = ' ';
  player.dlevel = static_cast<byte>(level);
  std::memset(player.quest, 'N', sizeof player.quest);
}

// state.range(0): the dungeon's links record; state.range(1): the level.
void BM_MakeMap(benchmark::State& state) {
  reset_game_state();
  enter_dungeon(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  unsigned seed = 1;
  for (auto _ : state) {
    set_random_seed(seed++);
    make_map();
    benchmark::DoNotOptimize(player.map[50][50]);
  }
}
// The first dungeon's top level, a middle one, and the deepest level of the
// hardest dungeon (65 traps, groups of five).
BENCHMARK(BM_MakeMap)->Args({9, 1})->Args({38, 5})->Args({68, 10})->Unit(benchmark::kMicrosecond);

}  // namespace
