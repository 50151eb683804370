/*
 * Drawing only edits a wanted grid and flags its rows; the output is worked out later, when
 * take_output compares the flagged rows with a model of the terminal. That model holds the cells,
 * the style in force and the cursor, and the painting helpers update it as they append bytes, so
 * each later choice starts from what the terminal will show by then. They work on a model passed
 * in, which lets two ways of painting be tried on copies and only the shorter one kept. The caller
 * must send the bytes it is given, since they count as shown at once.
 */
#include "frame/screen_painter.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Past this many changed cells, clearing the terminal first may be cheaper
// than painting over what it shows; both are worked out and the shorter sent.
constexpr int kManyChanges = kCols * 4;

}  // namespace

// The wanted cells stay '\0' until something sets them, so the picture has to be blanked before
// the first take_output, as CursesTerminal does through clear().
ScreenPainter::ScreenPainter(const TerminalCodes& codes) : codes_(codes) { forget_shown(); }

void ScreenPainter::set(int col, int row, char ch, const CellStyle& style) {
  if (col < 0 || col >= kCols || row < 0 || row >= kRows) return;
  wanted_[row][col] = Cell{ch, style};
  row_changed_[row] = true;
}

void ScreenPainter::blank_all(const CellStyle& style) {
  for (auto& row : wanted_)
    for (auto& cell : row) cell = Cell{' ', style};
  std::fill(std::begin(row_changed_), std::end(row_changed_), true);
}

void ScreenPainter::forget_shown() {
  shown_.style_known = false;
  shown_.cursor_known = false;
  for (auto& row : shown_.cells)
    for (auto& cell : row) cell = Cell{};
  std::fill(std::begin(row_changed_), std::end(row_changed_), true);
}

// Has to come after forget_shown(), which marks the style unknown again; the cells and the cursor
// are left as they are.
void ScreenPainter::note_plain_attributes() {
  shown_.style = CellStyle{};
  shown_.style_known = true;
}

std::string ScreenPainter::plain_output() {
  if (shown_.style_known && shown_.style == CellStyle{}) return "";
  note_plain_attributes();
  return codes_.plain();
}

// A blank shows only its background; anything else its whole style.
bool ScreenPainter::same_look(const Cell& a, const Cell& b) const {
  // An unknown cell matches nothing, not even another unknown one, so it counts as changed.
  if (a.ch != b.ch || a.ch == '\0') return false;
  return a.ch == ' ' ? a.style.bg == b.style.bg : a.style == b.style;
}

std::string ScreenPainter::take_output() {
  int changed = 0;
  for (int row = 0; row < kRows; ++row) {
    if (!row_changed_[row]) continue;
    for (int col = 0; col < kCols; ++col) changed += !same_look(shown_.cells[row][col], wanted_[row][col]);
  }
  std::string out;
  if (changed < kManyChanges) {
    paint_changes(shown_, out);
    std::fill(std::begin(row_changed_), std::end(row_changed_), false);
    return out;
  }
  // A clear also wipes rows nobody touched, so every row must be looked at again; when painting
  // over, the untouched ones compare equal and add no bytes.
  std::fill(std::begin(row_changed_), std::end(row_changed_), true);
  auto over = std::make_unique<Shown>(shown_);
  paint_changes(*over, out);
  auto cleared = std::make_unique<Shown>(shown_);
  std::string fresh = cleared_then_painted(*cleared);
  std::fill(std::begin(row_changed_), std::end(row_changed_), false);
  if (fresh.size() < out.size()) {
    shown_ = *cleared;
    return fresh;
  }
  shown_ = *over;
  return out;
}

// Clears in the background most of the wanted blanks have, then paints the rest.
std::string ScreenPainter::cleared_then_painted(Shown& shown) const {
  int black = 0, blanks = 0;
  for (const auto& row : wanted_)
    for (const Cell& cell : row)
      if (cell.ch == ' ') ++blanks, black += cell.style.bg >= 0;
  // With 1000 blanks, 501 coloured ones choose a coloured clear and 500 do not; without blanks the
  // terminal's own background is used.
  const bool colored_ground = codes_.clear_paints_background() && black * 2 > blanks;
  std::string out;
  CellStyle ground = CellStyle{};
  if (colored_ground) {
    for (const auto& row : wanted_)
      for (const Cell& cell : row)
        if (cell.ch == ' ' && cell.style.bg >= 0) ground = cell.style;
  }
  change_style(shown, ground, out);
  out += codes_.clear();
  // Where clearing ignores the current background the cells are recorded with -1, so that wanted
  // coloured blanks still differ and get painted.
  const int cleared_bg = codes_.clear_paints_background() ? shown.style.bg : -1;
  for (auto& row : shown.cells)
    for (auto& cell : row) cell = Cell{' ', CellStyle{-1, cleared_bg, false}};
  shown.row = shown.col = 0;
  shown.cursor_known = true;
  paint_changes(shown, out);
  return out;
}

void ScreenPainter::paint_changes(Shown& shown, std::string& out) const {
  for (int row = 0; row < kRows; ++row) {
    if (!row_changed_[row]) continue;
    for (int col = 0; col < kCols; ++col) {
      if (same_look(shown.cells[row][col], wanted_[row][col])) continue;
      if (row == kRows - 1 && col == kCols - 1 && codes_.last_cell_scrolls()) continue;
      // Moves before any style change: the cursor may travel by rewriting shown cells, and that is
      // checked against the style still in force.
      move_cursor(shown, row, col, out);
      paint_cell(shown, row, col, out);
    }
  }
}

void ScreenPainter::paint_cell(Shown& shown, int row, int col, std::string& out) const {
  const Cell& want = wanted_[row][col];
  if (want.ch != ' ') {
    change_style(shown, want.style, out);
  } else if (!shown.style_known) {
    change_style(shown, want.style, out);
  } else if (shown.style.bg != want.style.bg) {
    // A blank needs only its background: the colour of the writing stays.
    const CellStyle ground = want.style.bg < 0 ? CellStyle{}
                                               : CellStyle{shown.style.fg, want.style.bg, shown.style.bold};
    change_style(shown, ground, out);
  }
  out += want.ch;
  // Records the style in force, not the wanted one: a blank may keep another foreground, which
  // same_look ignores.
  shown.cells[row][col] = Cell{want.ch, shown.style};
  shown.col = col + 1;
  // At the last column the cursor waits to wrap: where it is next is not
  // the same on every terminal.
  if (shown.col >= kCols) shown.cursor_known = false;
}

void ScreenPainter::change_style(Shown& shown, const CellStyle& to, std::string& out) const {
  if (shown.style_known && shown.style == to) return;
  const CellStyle& from = shown.style;
  // Bold and the colours go back to the terminal's own only all together.
  if (!shown.style_known || (from.bold && !to.bold) || (from.fg >= 0 && to.fg < 0) ||
      (from.bg >= 0 && to.bg < 0)) {
    // Going from bold green on black to the same colours without bold resets everything, so the
    // comparisons below send both colours again.
    out += codes_.plain();
    shown.style = CellStyle{};
    shown.style_known = true;
  }
  if (to.bold && !shown.style.bold) out += codes_.bold();
  if (to.fg != shown.style.fg) out += codes_.foreground(to.fg);
  if (to.bg != shown.style.bg) out += codes_.background(to.bg);
  shown.style = to;
}

// True when the cells between two columns may be written again as they are
// shown, in the current style, without changing how they look.
bool ScreenPainter::rewrites_unchanged(const Shown& shown, int row, int from, int to) const {
  if (!shown.style_known) return false;
  for (int col = from; col < to; ++col) {
    const Cell& cell = shown.cells[row][col];
    if (cell.ch == '\0') return false;
    if (!same_look(cell, Cell{cell.ch, shown.style})) return false;
  }
  return true;
}

void ScreenPainter::move_cursor(Shown& shown, int row, int col, std::string& out) const {
  if (shown.cursor_known && shown.row == row && shown.col == col) return;
  std::string best = codes_.move_to(row, col);
  if (shown.cursor_known && shown.row == row && col > shown.col) {
    const int gap = col - shown.col;
    const std::string right = codes_.move_right(gap);
    if (!right.empty() && right.size() < best.size()) best = right;
    // Going from column 10 to 13 may rewrite the three cells between when the best move so far
    // takes four bytes or more.
    if (static_cast<std::size_t>(gap) < best.size() && rewrites_unchanged(shown, row, shown.col, col)) {
      best.clear();
      for (int c = shown.col; c < col; ++c) best += shown.cells[row][c].ch;
    }
  } else if (shown.cursor_known && shown.row == row && col < shown.col) {
    // A carriage return reaches column 0 by itself; any other column also needs a move right, so
    // without one the absolute move stays.
    const std::string right = col > 0 ? codes_.move_right(col) : "";
    if (col == 0 || !right.empty()) {
      const std::string back = "\r" + right;
      if (back.size() < best.size()) best = back;
    }
  }
  out += best;
  shown.row = row;
  shown.col = col;
  shown.cursor_known = true;
}
