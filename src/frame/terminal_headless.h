// A terminal without a screen: an 80 x 25 grid in memory, keys from a queue
// and a virtual clock, so tests and benchmarks read what was drawn and never
// wait. It also backs the scripted run (`lumivar --keys FILE`).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/console.h"
#include "frame/terminal.h"

class HeadlessTerminal : public Terminal {
 public:
  // Thrown by the default exhaustion handler, so a test can unwind a game
  // loop that asked for one key too many.
  struct KeysExhausted : std::runtime_error {
    KeysExhausted() : std::runtime_error("the key script has run out") {}
  };

  HeadlessTerminal();

  void clear() override;
  void put(int col, int row, const char* text, int len, int color) override;
  void flush() override;
  int read_key() override;
  // Keys before the next keys::kPause in the queue were typed ahead and go;
  // the pause itself goes too, so the keys after it answer what comes next.
  void discard_typed_keys() override;
  std::int64_t now_us() override { return clock_us_; }
  void sleep_ms(int ms) override;
  void restore() override { ++restores_; }

  void push_key(int key) { keys_.push_back(key); }
  void push_keys(const std::vector<int>& keys);
  void push_text(const std::string& text);  // one key per character
  std::size_t keys_left() const { return keys_.size(); }

  // Called when read_key finds the queue empty. It may queue more keys and
  // return; if it returns with the queue still empty, KeysExhausted is thrown.
  void set_exhaustion_handler(std::function<void(HeadlessTerminal&)> handler);

  char char_at(int col, int row) const { return cells_[row][col].ch; }
  // The colour the cell was sent in (-1: the terminal's default colour).
  int color_at(int col, int row) const { return cells_[row][col].color; }
  std::string row_text(int row) const;  // all 80 characters
  std::string screen_text() const;      // 25 lines, trailing blanks trimmed

  long puts() const { return puts_; }
  long chars_written() const { return chars_written_; }
  long flushes() const { return flushes_; }
  long clears() const { return clears_; }
  long restores() const { return restores_; }
  long keys_read() const { return keys_read_; }
  long keys_discarded() const { return keys_discarded_; }

 private:
  struct Cell {
    char ch;
    int color;
  };
  Cell cells_[kRows][kCols];
  std::deque<int> keys_;
  std::function<void(HeadlessTerminal&)> on_exhausted_;
  std::int64_t clock_us_ = 0;
  long puts_ = 0, chars_written_ = 0, flushes_ = 0, clears_ = 0, restores_ = 0,
       keys_read_ = 0, keys_discarded_ = 0;
};

// The end of a scripted run: write the screen to `path` (standard output when
// empty) and end the program with status 0, saving nothing.
std::function<void(HeadlessTerminal&)> dump_screen_and_exit(const std::string& path);
