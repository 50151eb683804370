// Redrawing the whole map window through the map display, on the headless
// terminal: what a scroll of the window costs the game itself.
#include <benchmark/benchmark.h>

#include "data/state.h"
#include "view/map_display.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/terminal_headless.h"
#include "overland/overland_display.h"

namespace {

// A lit, explored dungeon level of walls and floor with doors, stairs, items
// lying about and a few monster groups, some asleep.
void build_level() {
  reset_game_state();
  player.dlevel = 3;
  player.in_place = 'N';
  player.effect[kLight] = 100;
  for (int x = 0; x < kMapSize; ++x) {
    for (int y = 0; y < kMapSize; ++y) {
      int code = (x % 7 == 0 || y % 5 == 0) ? 21 : 7;
      if ((x + y) % 29 == 0) code = 22;
      if ((x * 3 + y) % 53 == 0) code = 1000 + (x + y) % 40;
      if ((x + 2 * y) % 97 == 0) code = -(1 + (x + y) % 10);
      player.map[x][y] = code;
      player.seen[x][y] = 1;
    }
  }
  for (int k = 0; k < 40; ++k) player.floor[k].sprite = 51 + k % 20;
  for (int g = 1; g <= 10; ++g) {
    player.map_mon[1][g].sprite = 101 + g;
    player.map_mon[1][g].sleep = g % 3 == 0 ? 5 : 0;
  }
  player.map[30][30] = 24;
  player.pos_x = player.pos_y = 30;
  player.view_x = 10;
  player.view_y = 20;
}

void BM_ShowMap(benchmark::State& state) {
  HeadlessTerminal terminal;
  reset_console();
  set_terminal(&terminal);
  build_level();
  int frame = 0;
  for (auto _ : state) {
    // Alternate between two windows, as a scroll does.
    player.view_x = 10 + 20 * (frame++ % 2);
    show_map();
    benchmark::DoNotOptimize(screen[10][10]);
  }
  state.SetItemsProcessed(state.iterations() * kWindowWidth * kWindowHeight);
  set_terminal(nullptr);
}
BENCHMARK(BM_ShowMap);

void BM_ShowLand(benchmark::State& state) {
  HeadlessTerminal terminal;
  reset_console();
  set_terminal(&terminal);
  build_level();
  player.dlevel = 0;
  for (int x = 0; x < kMapSize; ++x)
    for (int y = 0; y < kMapSize; ++y) player.map[x][y] = 1 + (x * 7 + y * 3) % 9;
  int frame = 0;
  for (auto _ : state) {
    player.view_x = 10 + 20 * (frame++ % 2);
    show_land();
    benchmark::DoNotOptimize(screen[10][10]);
  }
  state.SetItemsProcessed(state.iterations() * kWindowWidth * kWindowHeight);
  set_terminal(nullptr);
}
BENCHMARK(BM_ShowLand);

}  // namespace
