#include "towns/library.h"

#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "towns/service_basics.h"

namespace {

constexpr int kLineWidth = 30;
constexpr int kSearchLength = 40;
constexpr byte kRead = 255;

void draw_library(const char* name) {
  service_welcome(name);
  write_colored(10, 5, 14, "Search for <L>ore, or <G>eneral Information ? (Q to quit)");
  show_gold_line(14);
}

bool confirm(bool in_lore) {
  write_colored(10, 7, 3,
                in_lore ? "Cost of Lore search is 500 Gold Pieces, Continue Search ?"
                     : "Cost of General search is 100 Gold Pieces, Continue Search ?");
  const int key = readkey();
  return key == 'Y' || key == 'y';
}

void read_search_text(char* pattern, int capacity) {
  pattern[0] = '\0';
  while (static_cast<int>(std::strlen(pattern)) < kShortestSearch) {
    write_colored(10, 9, 9, "Enter Search String (5 chars min.) ? ");
    readln(pattern, capacity);
  }
}

void show_text(const TextRecord& record, const TextShelf& shelf) {
  graphmode();
  if (shelf.draw_scroll != nullptr) shelf.draw_scroll();
  setcolor(0);
  int y = 60;
  for (const std::string& line : scroll_lines(record.text)) {
    outtextxy(60, y, line.c_str());
    y += 19;
  }
  readkey();
}

void search(bool in_lore, const TextShelf& shelf) {
  if (!pay(in_lore ? kLoreSearchFee : kGeneralSearchFee)) {
    write_colored(10, 9, 12, "You do not have enough gold!!");
    delay(1000);
    return;
  }
  char pattern[kSearchLength + 1];
  read_search_text(pattern, sizeof pattern);
  const int n = in_lore ? shelf.find_lore(pattern) : shelf.find_gen(pattern);
  const int count = in_lore ? lore_records : gen_records;
  if (n < 1 || n > count) {
    write_colored(10, 9, 12, "You have all the Knowledge on that subject        ");
    delay(1000);
    return;
  }
  (in_lore ? player.lore_seen : player.gen_seen)[n - 1] = kRead;
  show_text((in_lore ? lore : gen)[n - 1], shelf);
}

}  // namespace

std::vector<std::string> scroll_lines(const char* text) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (static_cast<int>(rest.size()) >= kLineWidth) {
    const std::size_t blank = rest.find_last_of(' ', kLineWidth);
    if (blank == std::string::npos || blank == 0) {
      lines.emplace_back();
      rest.erase(0, 1);
      continue;
    }
    lines.push_back(rest.substr(0, blank));
    rest.erase(0, blank + 1);
  }
  lines.push_back(rest);
  return lines;
}

void library(const char* name, const TextShelf& shelf) {
  if (shelf.find_lore == nullptr || shelf.find_gen == nullptr) return;
  for (;;) {
    draw_library(name);
    const int key = readkey();
    if (key == 'Q' || key == 'q') return;
    const bool in_lore = key == 'L' || key == 'l';
    if (!in_lore && key != 'G' && key != 'g') continue;
    if (confirm(in_lore)) search(in_lore, shelf);
  }
}
