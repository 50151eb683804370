// The terminal players use: ncurses in keypad mode, 16 colours where the
// terminal has them (8 plus bold where not), a short Escape delay, and the
// terminal given back on every way out (normal end, fatal error, signals,
// exit from anywhere).
#pragma once

#include <cstdint>

#include "frame/terminal.h"

class CursesTerminal : public Terminal {
 public:
  // Takes over the terminal; a terminal that cannot be opened is fatal.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void clear() override;
  void put(int col, int row, const char* text, int len, int color) override;
  void flush() override;
  int read_key() override;
  void discard_typed_keys() override;
  std::int64_t now_us() override;
  void sleep_ms(int ms) override;
  void restore() override;

 private:
  int next_key();
  int read_escape_sequence();
  void wait_until_big_enough();
  void end_if_asked();
  bool active_ = false;
  bool colors_started_ = false;
  int ended_reads_ = 0;  // reads that failed at once: the terminal is gone
};

// SIGINT, SIGTERM, SIGHUP and SIGQUIT only raise a flag; the terminal sees it
// at its next key read or pause, gives the terminal back, calls the
// termination hook (if any) and ends the program with status 128 + signal.
bool termination_requested();
int termination_signal();
// Called with the signal number after the terminal is restored and before the
// program ends, e.g. to save the game on a hang-up.
void set_termination_hook(void (*hook)(int signal));
