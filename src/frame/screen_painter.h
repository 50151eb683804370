// What the terminal shows, cell by cell, and the fewest bytes that bring it
// to what the game wants shown. The game draws into the wanted picture; a
// flush compares it with the shown one and sends only the cells that look
// different, moving the cursor and changing colour as cheaply as the
// terminal allows, all in one piece of output.
#pragma once

#include <string>

#include "frame/console.h"

// How a cell is drawn: terminal colour numbers (-1 the terminal's own
// colour) and bold.
struct CellStyle {
  int fg = -1;
  int bg = -1;
  bool bold = false;
  bool operator==(const CellStyle&) const = default;
};

// The control sequences of one terminal.
class TerminalCodes {
 public:
  virtual ~TerminalCodes() = default;
  virtual std::string move_to(int row, int col) const = 0;  // 0-based
  virtual std::string move_right(int cells) const = 0;     // "" when there is none
  virtual std::string foreground(int color) const = 0;
  virtual std::string background(int color) const = 0;
  virtual std::string bold() const = 0;
  virtual std::string plain() const = 0;  // every attribute and colour off
  virtual std::string clear() const = 0;  // blanks everything, cursor to the top left
  // True when clearing paints the current background rather than the
  // terminal's own.
  virtual bool clear_paints_background() const = 0;
  // True when writing the bottom right cell would scroll the screen.
  virtual bool last_cell_scrolls() const = 0;
};

class ScreenPainter {
 public:
  explicit ScreenPainter(const TerminalCodes& codes);

  // The wanted picture: one cell, or every cell blank in `style`.
  void set(int col, int row, char ch, const CellStyle& style);
  void blank_all(const CellStyle& style);
  // The terminal's picture is no longer known (something else drew on it):
  // the next output paints everything.
  void forget_shown();
  // The terminal's attributes are plain again (as after `plain()`).
  void note_plain_attributes();
  // The bytes that make the terminal show the wanted picture; afterwards it
  // counts as shown.
  std::string take_output();
  // The bytes that leave the terminal in plain attributes ("" when it is).
  std::string plain_output();

 private:
  struct Cell {
    char ch = '\0';  // '\0': unknown
    CellStyle style;
  };
  // The terminal as the output so far leaves it.
  struct Shown {
    Cell cells[kRows][kCols];
    CellStyle style;
    bool style_known = false;
    int row = 0, col = 0;
    bool cursor_known = false;
  };

  void paint_changes(Shown& shown, std::string& out) const;
  void paint_cell(Shown& shown, int row, int col, std::string& out) const;
  void move_cursor(Shown& shown, int row, int col, std::string& out) const;
  void change_style(Shown& shown, const CellStyle& to, std::string& out) const;
  std::string cleared_then_painted(Shown& shown) const;
  bool same_look(const Cell& a, const Cell& b) const;
  bool rewrites_unchanged(const Shown& shown, int row, int from, int to) const;

  const TerminalCodes& codes_;
  Cell wanted_[kRows][kCols];
  bool row_changed_[kRows];  // rows set since the last output
  Shown shown_;
};
