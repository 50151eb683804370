// The screen painter with the sequences of xterm-256color: what a flush
// costs the game for a step (three cells) and for a whole new screen.
#include <benchmark/benchmark.h>
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

#include "frame/screen_painter.h"
#include "frame/terminfo_codes.h"

namespace {

bool load_description() {
  static const bool loaded = [] {
    int error = 0;
    return setupterm("xterm-256color", STDOUT_FILENO, &error) == OK;
  }();
  return loaded;
}

// A marker moving back and forth along a row and a clock digit.
void BM_PainterStep(benchmark::State& state) {
  if (!load_description()) return state.SkipWithError("no description of xterm-256color");
  const TerminfoCodes codes;
  ScreenPainter painter(codes);
  const CellStyle grey{7, 0, false}, green{10, 0, false}, yellow{11, 0, false};
  painter.blank_all(grey);
  benchmark::DoNotOptimize(painter.take_output());
  int step = 0;
  for (auto _ : state) {
    const int col = 30 + step % 2;
    painter.set(col, 8, '@', yellow);
    painter.set(col == 30 ? 31 : 30, 8, '.', green);
    painter.set(72, 2, static_cast<char>('0' + step % 10), grey);
    benchmark::DoNotOptimize(painter.take_output());
    ++step;
  }
}
BENCHMARK(BM_PainterStep);

// Every cell of the screen changes: text in eight colours on black.
void BM_PainterWholeScreen(benchmark::State& state) {
  if (!load_description()) return state.SkipWithError("no description of xterm-256color");
  const TerminfoCodes codes;
  ScreenPainter painter(codes);
  int frame = 0;
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col)
        painter.set(col, row, static_cast<char>('a' + (row + col + frame) % 26),
                    CellStyle{9 + (col / 10 + frame) % 7, 0, false});
    benchmark::DoNotOptimize(painter.take_output());
    ++frame;
  }
}
BENCHMARK(BM_PainterWholeScreen);

}  // namespace
