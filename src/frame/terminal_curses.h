// The terminal players use: ncurses for the keys (keypad mode, a short
// Escape delay) and the terminal's modes, the screen painter for what is
// drawn; 16 colours where the terminal has them (8 plus bold where not), and
// the terminal given back on every way out (normal end, fatal error,
// signals, exit from anywhere).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frame/screen_painter.h"
#include "frame/terminal.h"

class TerminfoCodes;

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
  CellStyle style_of(int color, char ch) const;
  void send(const std::string& bytes);
  void take_back_from_curses();
  int next_key();
  int read_escape_sequence();
  void wait_until_big_enough();
  void end_if_asked();
  std::unique_ptr<TerminfoCodes> codes_;
  std::unique_ptr<ScreenPainter> painter_;
  bool active_ = false;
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
