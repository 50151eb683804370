/*
 * Looks up the terminal's capabilities once, in the constructor, which needs curses to have opened
 * the terminal. Fixed sequences and the low colours are stored as finished bytes. Cursor moves
 * keep the raw capability and fill in their numbers on each call.
 */
#include "frame/terminfo_codes.h"

#include "frame/terminfo_text.h"

TerminfoCodes::TerminfoCodes() {
  colors_ = terminfo_number("colors");
  // A negative answer means no colour count; as zero it leaves both colour tables empty.
  if (colors_ < 0) colors_ = 0;
  for (int color = 0; color < kCachedColors && color < colors_; ++color) {
    foreground_[color] = terminfo_text("setaf", color);
    background_[color] = terminfo_text("setab", color);
  }
  bold_ = terminfo_text("bold");
  plain_ = terminfo_text("sgr0");
  clear_ = terminfo_text("clear");
  right_one_ = terminfo_text("cuf1");
  cursor_address_ = terminfo_string("cup");
  cursor_right_ = terminfo_string("cuf");
  clear_paints_background_ = terminfo_flag("bce");
  last_cell_scrolls_ = terminfo_flag("am") && !terminfo_flag("xenl");
}

std::string TerminfoCodes::move_to(int row, int col) const {
  return terminfo_fill(cursor_address_, row, col);
}

std::string TerminfoCodes::move_right(int cells) const {
  if (cells == 1 && !right_one_.empty()) return right_one_;
  return terminfo_fill(cursor_right_, cells);
}

std::string TerminfoCodes::foreground(int color) const {
  if (color < 0 || color >= kCachedColors) return "";
  return foreground_[color];
}

std::string TerminfoCodes::background(int color) const {
  if (color < 0 || color >= kCachedColors) return "";
  return background_[color];
}
