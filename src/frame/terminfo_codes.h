// The control sequences of the terminal in use, from its terminal
// description, for the screen painter.
#pragma once

#include <string>

#include "frame/screen_painter.h"

class TerminfoCodes : public TerminalCodes {
 public:
  // Reads the description of the terminal curses has opened.
  TerminfoCodes();

  std::string move_to(int row, int col) const override;
  std::string move_right(int cells) const override;
  std::string foreground(int color) const override;
  std::string background(int color) const override;
  std::string bold() const override { return bold_; }
  std::string plain() const override { return plain_; }
  std::string clear() const override { return clear_; }
  bool clear_paints_background() const override { return clear_paints_background_; }
  bool last_cell_scrolls() const override { return last_cell_scrolls_; }

  int colors() const { return colors_; }

 private:
  static constexpr int kCachedColors = 16;
  std::string foreground_[kCachedColors], background_[kCachedColors];
  std::string bold_, plain_, clear_, right_one_;
  const char* cursor_address_ = nullptr;
  const char* cursor_right_ = nullptr;
  bool clear_paints_background_ = false;
  bool last_cell_scrolls_ = false;
  int colors_ = 0;
};
