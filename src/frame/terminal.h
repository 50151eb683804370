// The one place that knows a terminal exists. The console layer (console.h)
// draws through a Terminal; players get the ncurses back end, tests and
// benchmarks the headless one.
#pragma once

#include <cstdint>

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Blank the whole terminal and put its cursor at the top left.
  virtual void clear() = 0;
  // Show `len` characters at a 0-based cell in console colour 0..15, or in
  // the terminal's default colour when colour is -1 (no-colour mode).
  virtual void put(int col, int row, const char* text, int len, int color) = 0;
  // Make everything written so far visible.
  virtual void flush() = 0;
  // Wait for one key and return its game code: a character, a keypad digit
  // for the cursor keys, the function-key codes, 201..210 for Shift+F1..F10.
  virtual int read_key() = 0;
  // Throw away every key typed but not yet read, so that keys typed ahead
  // during a long action cannot answer what comes next.
  virtual void discard_typed_keys() = 0;
  // A monotonic clock in microseconds, and a sleep on it.
  virtual std::int64_t now_us() = 0;
  virtual void sleep_ms(int ms) = 0;
  // Give the terminal back as it was found; safe to call more than once.
  virtual void restore() = 0;
};
