#include "towns/service_screen.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/state.h"
#include "frame/console.h"

void welcome(const char* name) {
  char text[64];
  std::snprintf(text, sizeof text, "Welcome to %s", name);
  textcolor(11);
  write_at(27, 1, text);
}

void show_gold_at(int column, int row) {
  char text[48];
  std::snprintf(text, sizeof text, "Gold = %.0f", player.gold);
  textcolor(14);
  write_at(column, row, text);
}

const char* price_text(double price) {
  static char text[24];
  std::snprintf(text, sizeof text, "%6.0f", price);
  return text;
}

const char* shown_name(const Item& item) {
  static char text[sizeof item.name + 1];
  std::memcpy(text, item.name, sizeof item.name);
  text[sizeof item.name] = '\0';
  for (char* c = text; *c != '\0'; ++c)
    if (*c == '_') *c = ' ';
  return text;
}

void read_line_at(int column, int row, char* line, int size) {
  textcolor(15);
  gotoxy(column, row);
  readln(line, size);
}

void blank_rows(int first, int last, int column, int width) {
  const std::string blanks(width, ' ');
  for (int row = first; row <= last; ++row) write_at(column, row, blanks.c_str());
}

void not_for_sale() {
  textcolor(14);
  write_at(15, 21, "I have nothing of that number for sale.");
}
