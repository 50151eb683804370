// The console layer: keeps the shadow screen and draws through the Terminal.
//
// Writes are not flushed one by one: the picture is made visible when the game
// waits (a key read or a pause), so a one-cell change costs a few bytes.
#include "frame/console.h"

#include <cstring>
#include <string>

#include "frame/fatal.h"
#include "frame/terminal.h"

ScreenCell screen[kCols][kRows];
ScreenCell store[kCols][kRows];
int cursor_x = 0;
int cursor_y = 0;
int text_color = 7;
byte no_color = 'N';

namespace {

constexpr int kDefaultColor = 7;
constexpr int kLineFeed = 10;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kDelete = 127;

Terminal* terminal = nullptr;
// The colour last sent to the terminal: numbers above 15 keep it.
int sent_color = kDefaultColor;

bool inside(int column, int row) {
  return column >= 0 && column < kCols && row >= 0 && row < kRows;
}

// What the terminal is told for a console colour; -1 is its own default.
int terminal_color(int color) {
  if (no_color == 'Y') return -1;
  if (color >= 0 && color <= 15) sent_color = color == 6 ? 4 : color;
  return sent_color;
}

void fill_blank(ScreenCell (&cells)[kCols][kRows]) {
  for (auto& column : cells)
    for (auto& cell : column) cell = ScreenCell{' ', 0};
}

void send(int column, int row, const char* text, int len, int color) {
  if (terminal != nullptr && len > 0) terminal->put(column, row, text, len, color);
}

void advance_cursor() {
  if (++cursor_x < kCols) return;
  cursor_x = 0;
  if (cursor_y < kRows - 1) ++cursor_y;
}

void clear_all() {
  if (terminal != nullptr) terminal->clear();
  fill_blank(screen);
}

// One character of a sprite, written like a one-character txt_write.
void put_sprite_char(int column, int row, char ch, int color) {
  if (!inside(column, row)) return;
  const char text[2] = {ch, '\0'};
  gotoxy(column + 1, row + 1);
  text_color = color;
  txt_write(text);
}

int sprite_color(char letter) {
  return letter >= 'A' && letter <= 'P' ? letter - 'A' : kDefaultColor;
}

// Sends the first `columns` cells of a shadow row, one piece per colour.
void paint_row(int row, int columns) {
  char line[kCols];
  int run_start = 0;
  int run_color = 0;
  for (int column = 0; column < columns; ++column) {
    const int color = terminal_color(screen[column][row].color);
    if (column > run_start && color != run_color) {
      send(run_start, row, line + run_start, column - run_start, run_color);
      run_start = column;
    }
    run_color = color;
    line[column] = screen[column][row].ch;
  }
  send(run_start, row, line + run_start, columns - run_start, run_color);
}

// Redraws one line-input field from its start.
void rewrite_field(int column, int row, const std::string& text) {
  cursor_x = column;
  cursor_y = row;
  txt_write(text.c_str());
}

}  // namespace

namespace {
// The shadow buffers start as blank screens, not as zero bytes.
[[maybe_unused]] const bool buffers_blanked = (reset_console(), true);
}  // namespace

void set_terminal(Terminal* t) { terminal = t; }
Terminal* current_terminal() { return terminal; }

void init_graph() { clear_all(); }
void textmode(int) { clear_all(); }
void graphmode() { clear_all(); }
void clrscr() { clear_all(); }

void textcolor(int color) { text_color = color; }
void setcolor(int color) { text_color = color; }

void gotoxy(int column, int row) {
  cursor_x = column - 1;
  cursor_y = row - 1;
}

void txt_write(const char* text) {
  if (!inside(cursor_x, cursor_y) || text == nullptr) return;
  const int color = terminal_color(text_color);
  // The text reaches the terminal in pieces, one per row it lands on.
  int start_column = cursor_x;
  int start_row = cursor_y;
  const char* piece = text;
  int piece_len = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    screen[cursor_x][cursor_y] = ScreenCell{*p, static_cast<byte>(text_color)};
    ++piece_len;
    advance_cursor();
    if (cursor_x == 0) {
      send(start_column, start_row, piece, piece_len, color);
      start_column = 0;
      start_row = cursor_y;
      piece = p + 1;
      piece_len = 0;
    }
  }
  send(start_column, start_row, piece, piece_len, color);
}

void write_at(int column, int row, const char* text) {
  gotoxy(column, row);
  txt_write(text);
}

void txt_writeln(const char* text) {
  txt_write(text);
  cursor_x = 0;
  if (cursor_y < kRows - 1) ++cursor_y;
}

void outtextxy(int x, int y, const char* text) {
  const int saved_x = cursor_x;
  const int saved_y = cursor_y;
  cursor_x = x / 8;
  cursor_y = y / 10;
  txt_write(text);
  cursor_x = saved_x;
  cursor_y = saved_y;
}

void putimage(int x, int y, const char* sprite) {
  if (sprite == nullptr || sprite[0] == '\0') return;
  const int saved_x = cursor_x;
  const int saved_y = cursor_y;
  const int saved_color = text_color;
  const int column = (x - 10) / 25 - 1;
  const int row = (y - 10) / 27 - 1;
  put_sprite_char(column, row, sprite[0], sprite_color(sprite[1]));
  // A missing colour letter after the second character means light grey.
  if (sprite[1] != '\0' && sprite[2] != '\0')
    put_sprite_char(column + 1, row, sprite[2], sprite_color(sprite[3]));
  cursor_x = saved_x;
  cursor_y = saved_y;
  text_color = saved_color;
}

void setfillstyle(int, int) {}
void bar(int, int, int, int) {}
void putpixel(int, int, int) {}
void settextstyle(int, int, int) {}

void saveScreen() { std::memcpy(store, screen, sizeof(screen)); }

void restoreScreen() {
  // Columns 0..78 only: the last column keeps whatever was drawn there last.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kCols - 1; ++column) screen[column][row] = store[column][row];
    paint_row(row, kCols - 1);
  }
}

void repaint_screen() {
  for (int row = 0; row < kRows; ++row) paint_row(row, kCols);
}

int readkey() {
  if (terminal == nullptr) fatal_error("the console has no terminal to read keys from");
  terminal->flush();
  const int key = terminal->read_key();
  return key == kLineFeed ? kEnter : key;
}

void discard_typed_keys() {
  if (terminal != nullptr) terminal->discard_typed_keys();
}

void delay(int milliseconds) {
  if (terminal == nullptr || milliseconds <= 0) return;
  terminal->flush();
  terminal->sleep_ms(milliseconds);
}

void p_read(char* buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return;
  buffer[0] = '\0';
  const int column = cursor_x;
  const int row = cursor_y;
  std::string text;
  rewrite_field(column, row, "_");
  for (;;) {
    const int key = readkey();
    if (key >= 32 && key <= 126) {
      if (static_cast<int>(text.size()) >= capacity - 1) continue;
      text += static_cast<char>(key);
      rewrite_field(column, row, text + "_");
    } else if ((key == kBackspace || key == kDelete) && !text.empty()) {
      text.pop_back();
      rewrite_field(column, row, text + "_ ");
    } else if (key == kEnter) {
      rewrite_field(column, row, text + "  ");
      cursor_x = column;
      cursor_y = row;
      std::memcpy(buffer, text.c_str(), text.size() + 1);
      return;
    }
  }
}

void readln(char* buffer, int capacity) { p_read(buffer, capacity); }

void restoreTerm() {
  if (terminal != nullptr) terminal->restore();
}

void reset_console() {
  fill_blank(screen);
  fill_blank(store);
  cursor_x = 0;
  cursor_y = 0;
  text_color = kDefaultColor;
  no_color = 'N';
  sent_color = kDefaultColor;
}
