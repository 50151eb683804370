#include "towns/service_basics.h"

#include "towns/service_screen.h"

#include <cstdio>
#include <string>

#include "data/state.h"
#include "frame/console.h"

namespace {

constexpr int kLargestNumber = 999999;
constexpr int kGoldLineWidth = 24;

}  // namespace

void service_welcome(const char* name) {
  textmode(0);
  welcome(name);
}

void show_gold_line(int color) {
  // Padded, so that a shorter sum leaves none of the longer one behind.
  char amount[40];
  std::snprintf(amount, sizeof amount, "Gold = %.0f", player.gold);
  char line[48];
  std::snprintf(line, sizeof line, "%-*s", kGoldLineWidth, amount);
  write_colored(35, 24, color, line);
}

void write_colored(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

bool pay(double price) {
  if (price < 0 || player.gold < price) return false;
  player.gold -= price;
  return true;
}

std::optional<int> parse_whole_number(const char* line) {
  const char* p = line;
  while (*p == ' ') ++p;
  if (*p < '0' || *p > '9') return std::nullopt;
  long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > kLargestNumber) return std::nullopt;
  }
  while (*p == ' ') ++p;
  if (*p != '\0') return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> read_whole_number(int column, int row, int color) {
  char line[kNumberLineLength + 1];
  textcolor(color);
  gotoxy(column, row);
  readln(line, sizeof line);
  return parse_whole_number(line);
}
