// The console layer: an 80 x 25 text screen with a shadow copy, the drawing
// calls the screens use (pixel-like coordinates mapped onto cells), keys and
// line input. Every screen of the game draws through these functions only.
#pragma once

#include <cstdint>

#include "frame/types.h"

class Terminal;

constexpr int kCols = 80;
constexpr int kRows = 25;

struct ScreenCell {
  char ch;
  byte color;
};

// The shadow screen, indexed [column][row], and one saved copy of it.
extern ScreenCell screen[kCols][kRows];
extern ScreenCell store[kCols][kRows];
extern int cursor_x, cursor_y;  // logical writing position, 0-based
extern int text_color;          // colour of the next write
extern byte no_color;           // 'Y': never send colour to the terminal

// The back end everything is drawn on; set once at start-up (or by a test).
void set_terminal(Terminal* terminal);
Terminal* current_terminal();

void init_graph();
void textmode(int mode);
void graphmode();
void clrscr();
void textcolor(int color);
void setcolor(int color);
void gotoxy(int column, int row);  // 1-based
void txt_write(const char* text);
void txt_writeln(const char* text);
// gotoxy and txt_write in one: the text at a 1-based cell, in the current colour.
void write_at(int column, int row, const char* text);
void outtextxy(int x, int y, const char* text);
void putimage(int x, int y, const char* sprite);
void setfillstyle(int pattern, int color);
void bar(int x1, int y1, int x2, int y2);
void putpixel(int x, int y, int color);
void settextstyle(int font, int direction, int size);
void saveScreen();
void restoreScreen();
int readkey();
// Throws away the keys typed ahead, before a screen or a question that the
// player must see: a death, the final scores, a level gained, a choice that
// cannot be undone.
void discard_typed_keys();
void delay(int milliseconds);
void p_read(char* buffer, int capacity);
void readln(char* buffer, int capacity);
void restoreTerm();

// Sends the whole shadow screen to the terminal again (all 80 columns), as
// when a terminal that was too small has been made large enough.
void repaint_screen();

// Resets the layer's state (used by the game-wide reset).
void reset_console();
