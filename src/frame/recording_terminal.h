// A terminal that writes down every key the game reads from another one, in
// the key-script format, so that `--keys` replays the run exactly: the file
// begins with a comment naming the command line that replays it, each key is
// one token, and the moments the game threw typed-ahead keys away are marked
// <Pause>, where a replay throws away nothing. Each key is written as it is
// read, so a run that dies keeps its record to the last key.
#pragma once

#include <cstdio>
#include <string>

#include "frame/terminal.h"

class RecordingTerminal : public Terminal {
 public:
  // False from ok() when `path` could not be opened for writing.
  RecordingTerminal(Terminal& inner, const std::string& path, const std::string& replay_command);
  ~RecordingTerminal() override;
  RecordingTerminal(const RecordingTerminal&) = delete;
  RecordingTerminal& operator=(const RecordingTerminal&) = delete;
  bool ok() const { return out_ != nullptr; }

  void clear() override { inner_.clear(); }
  void put(int col, int row, const char* text, int len, int color) override {
    inner_.put(col, row, text, len, color);
  }
  void flush() override { inner_.flush(); }
  int read_key() override;
  void discard_typed_keys() override;
  std::int64_t now_us() override { return inner_.now_us(); }
  void sleep_ms(int ms) override { inner_.sleep_ms(ms); }
  void restore() override { inner_.restore(); }

 private:
  void write_token(const std::string& token);
  Terminal& inner_;
  std::FILE* out_ = nullptr;
  int on_line_ = 0;  // tokens on the current line of the file
};
