// The console layer on the headless terminal: what the game itself spends on
// drawing, without any terminal output.
#include <benchmark/benchmark.h>

#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

constexpr int kMapRows = 19;
constexpr int kMapCols = 58;

// A whole map window of two-cell sprites, placed the way the map display
// places them (x = 25 * column + 10, y = 27 * row + 10).
void BM_MapWindowRedraw(benchmark::State& state) {
  HeadlessTerminal terminal;
  reset_console();
  set_terminal(&terminal);
  const char* sprites[] = {".Gx", "#H#H", "~J~B", "@O", "TCTC"};
  int frame = 0;
  for (auto _ : state) {
    for (int row = 1; row <= kMapRows; ++row)
      for (int col = 1; col <= kMapCols; ++col)
        putimage(25 * col + 10, 27 * row + 10, sprites[(row + col + frame) % 5]);
    ++frame;
    benchmark::DoNotOptimize(screen[1][1]);
  }
  state.SetItemsProcessed(state.iterations() * kMapRows * kMapCols);
  set_terminal(nullptr);
}
BENCHMARK(BM_MapWindowRedraw);

// Bringing back a saved screen after a pop-up.
void BM_RestoreScreen(benchmark::State& state) {
  HeadlessTerminal terminal;
  reset_console();
  set_terminal(&terminal);
  for (int row = 1; row <= kRows; ++row) {
    textcolor(row % 16);
    gotoxy(1, row);
    txt_write("The quick gnome vaults the sleepy owlbear, twice, and runs.  1234567890");
  }
  saveScreen();
  for (auto _ : state) {
    restoreScreen();
    benchmark::DoNotOptimize(screen[0][0]);
  }
  set_terminal(nullptr);
}
BENCHMARK(BM_RestoreScreen);

}  // namespace
