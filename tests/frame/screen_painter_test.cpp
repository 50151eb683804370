// The screen painter against a small model terminal that understands just
// the sequences of an ANSI terminal: whatever the painter sends must leave
// the model showing the wanted picture, in as few bytes as a careful hand
// would use for the simple cases.
#include "frame/screen_painter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

class AnsiCodes : public TerminalCodes {
 public:
  AnsiCodes(bool erase_in_background, bool corner_scrolls)
      : erase_in_background_(erase_in_background), corner_scrolls_(corner_scrolls) {}
  std::string move_to(int row, int col) const override {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
  }
  std::string move_right(int cells) const override { return "\x1b[" + std::to_string(cells) + "C"; }
  std::string foreground(int color) const override {
    return color < 8 ? "\x1b[3" + std::to_string(color) + "m" : "\x1b[9" + std::to_string(color - 8) + "m";
  }
  std::string background(int color) const override { return "\x1b[4" + std::to_string(color) + "m"; }
  std::string bold() const override { return "\x1b[1m"; }
  std::string plain() const override { return "\x1b[m"; }
  std::string clear() const override { return "\x1b[H\x1b[2J"; }
  bool clear_paints_background() const override { return erase_in_background_; }
  bool last_cell_scrolls() const override { return corner_scrolls_; }

 private:
  bool erase_in_background_, corner_scrolls_;
};

// A terminal that follows the bytes: the cursor waits at the last column
// until the next character wraps it, and clearing paints the background
// only when the terminal erases in it.
class ModelTerminal {
 public:
  explicit ModelTerminal(bool erase_in_background) : erase_in_background_(erase_in_background) {
    clear();
  }

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\x1b') {
        i = sequence(bytes, i);
      } else if (bytes[i] == '\r') {
        col_ = 0;
        wrap_ = false;
      } else {
        put(bytes[i]);
      }
    }
  }

  char ch(int row, int col) const { return cells_[row][col].ch; }
  int bg(int row, int col) const { return cells_[row][col].style.bg; }
  CellStyle style(int row, int col) const { return cells_[row][col].style; }
  int scrolls() const { return scrolls_; }

 private:
  struct Cell {
    char ch;
    CellStyle style;
  };

  void put(char ch) {
    if (wrap_) {
      col_ = 0;
      wrap_ = false;
      if (++row_ == kRows) row_ = kRows - 1, ++scrolls_;
    }
    cells_[row_][col_] = Cell{ch, style_};
    if (col_ == kCols - 1)
      wrap_ = true;
    else
      ++col_;
  }

  void clear() {
    const CellStyle ground{-1, erase_in_background_ ? style_.bg : -1, false};
    for (auto& row : cells_)
      for (auto& cell : row) cell = Cell{' ', ground};
  }

  void sgr(int code) {
    if (code == 0) style_ = CellStyle{};
    if (code == 1) style_.bold = true;
    if (code >= 30 && code <= 37) style_.fg = code - 30;
    if (code >= 90 && code <= 97) style_.fg = code - 90 + 8;
    if (code >= 40 && code <= 47) style_.bg = code - 40;
  }

  std::size_t sequence(const std::string& bytes, std::size_t at) {
    std::size_t i = at + 2;  // past ESC [
    int numbers[2] = {0, 0};
    int count = 0;
    bool any = false;
    for (; i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';'); ++i) {
      if (bytes[i] == ';') {
        ++count;
      } else if (count < 2) {
        numbers[count] = numbers[count] * 10 + (bytes[i] - '0');
        any = true;
      }
    }
    const char final = bytes[i];
    if (final == 'H') {
      row_ = any ? numbers[0] - 1 : 0;
      col_ = any ? numbers[1] - 1 : 0;
      wrap_ = false;
    } else if (final == 'C') {
      col_ = std::min(kCols - 1, col_ + std::max(1, numbers[0]));
      wrap_ = false;
    } else if (final == 'J') {
      clear();
    } else if (final == 'm') {
      sgr(numbers[0]);
    }
    return i;
  }

  bool erase_in_background_;
  Cell cells_[kRows][kCols];
  CellStyle style_;
  int row_ = 0, col_ = 0, scrolls_ = 0;
  bool wrap_ = false;
};

struct Wanted {
  char ch[kRows][kCols];
  CellStyle style[kRows][kCols];
};

CellStyle random_style(std::mt19937& rng) {
  switch (rng() % 4) {
    case 0: return CellStyle{static_cast<int>(rng() % 16), 0, false};
    case 1: return CellStyle{static_cast<int>(rng() % 8), 0, rng() % 2 == 0};
    case 2: return CellStyle{0, 7, false};
    default: return CellStyle{};
  }
}

void expect_shows(const ModelTerminal& terminal, const Wanted& wanted, bool skip_corner) {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      if (skip_corner && row == kRows - 1 && col == kCols - 1) continue;
      ASSERT_EQ(terminal.ch(row, col), wanted.ch[row][col]) << row << "," << col;
      if (wanted.ch[row][col] == ' ')
        ASSERT_EQ(terminal.bg(row, col), wanted.style[row][col].bg) << row << "," << col;
      else
        ASSERT_EQ(terminal.style(row, col), wanted.style[row][col]) << row << "," << col;
    }
  }
}

// Random pictures, changed a little or wholly from one output to the next,
// on terminals that erase in the background or not, whose last cell scrolls
// or not: the model always ends up showing the picture, and never scrolls.
TEST(ScreenPainter, TheTerminalShowsWhatWasWantedAfterEveryOutput) {
  for (const bool erase_in_background : {true, false}) {
    for (const bool corner_scrolls : {false, true}) {
      const AnsiCodes codes(erase_in_background, corner_scrolls);
      ModelTerminal terminal(erase_in_background);
      ScreenPainter painter(codes);
      Wanted wanted{};
      std::mt19937 rng(erase_in_background * 2 + corner_scrolls);
      for (int frame = 0; frame < 60; ++frame) {
        if (frame % 15 == 0) {
          const CellStyle ground = rng() % 2 ? CellStyle{7, 0, false} : CellStyle{};
          painter.blank_all(ground);
          for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) wanted.ch[row][col] = ' ', wanted.style[row][col] = ground;
        }
        const int changes = frame % 5 == 0 ? 1500 : static_cast<int>(rng() % 12);
        for (int i = 0; i < changes; ++i) {
          const int row = rng() % kRows, col = rng() % kCols;
          const char ch = rng() % 3 == 0 ? ' ' : static_cast<char>('!' + rng() % 90);
          const CellStyle style = random_style(rng);
          painter.set(col, row, ch, style);
          wanted.ch[row][col] = ch;
          wanted.style[row][col] = style;
        }
        terminal.feed(painter.take_output());
        expect_shows(terminal, wanted, corner_scrolls);
        ASSERT_EQ(terminal.scrolls(), 0);
      }
      EXPECT_EQ(painter.take_output(), "") << "nothing changed, nothing sent";
    }
  }
}

TEST(ScreenPainter, SendsOnlyTheCellsThatLookDifferent) {
  const AnsiCodes codes(true, false);
  ScreenPainter painter(codes);
  const CellStyle grey{7, 0, false}, yellow{11, 0, false};
  painter.blank_all(grey);
  EXPECT_EQ(painter.take_output(), "\x1b[m\x1b[37m\x1b[40m\x1b[H\x1b[2J");

  // A label, blanks of another colour on the same black, and a value: the
  // blanks look as the cleared screen does already and are skipped.
  const char* label = "Gold   ";
  for (int i = 0; label[i] != '\0'; ++i) painter.set(i, 3, label[i], grey);
  painter.set(7, 3, ' ', CellStyle{0, 0, false});
  painter.set(8, 3, '9', yellow);
  EXPECT_EQ(painter.take_output(), "\x1b[4;1HGold\x1b[4C\x1b[93m9");

  // The same value again costs nothing; a new digit costs a move and the
  // digit, the move back along the row being shorter than an address.
  painter.set(8, 3, '9', yellow);
  EXPECT_EQ(painter.take_output(), "");
  painter.set(8, 3, '8', yellow);
  EXPECT_EQ(painter.take_output(), "\r\x1b[8C8");

  // Two changes close together on a row: the unchanged cell between them is
  // written again instead of moving over it.
  painter.set(1, 3, 'x', grey);
  painter.set(3, 3, 'y', grey);
  EXPECT_EQ(painter.take_output(), "\r\x1b[1C\x1b[37mxly");

  // Far apart on another row: an address each.
  painter.set(0, 10, 'a', grey);
  painter.set(40, 10, 'b', grey);
  EXPECT_EQ(painter.take_output(), "\x1b[11;1Ha\x1b[39Cb");
}

TEST(ScreenPainter, AForgottenScreenIsPaintedWholeAndPlainAttributesAreRestoredOnce) {
  const AnsiCodes codes(true, false);
  ModelTerminal terminal(true);
  ScreenPainter painter(codes);
  painter.blank_all(CellStyle{7, 0, false});
  painter.set(10, 5, '@', CellStyle{14, 0, false});
  terminal.feed(painter.take_output());
  painter.forget_shown();
  const std::string again = painter.take_output();
  EXPECT_NE(again.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(again.find('@'), std::string::npos);
  EXPECT_EQ(painter.plain_output(), "\x1b[m");
  EXPECT_EQ(painter.plain_output(), "");
}

}  // namespace
