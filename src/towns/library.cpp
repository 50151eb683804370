#include "towns/library.h"

#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "lore/reading.h"
#include "towns/service_basics.h"
#include "towns/service_screen.h"

namespace {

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

// False when the player leaves the question with Escape.
bool read_search_text(char* pattern, int capacity) {
  pattern[0] = '\0';
  while (static_cast<int>(std::strlen(pattern)) < kShortestSearch) {
    // The line is blanked first, so a refused text does not stay behind.
    write_colored(10, 9, 9, "Enter Search String (5 chars min.) ? ");
    blank_rows(9, 9, 47, kSearchLength + 1);
    gotoxy(47, 9);
    if (!read_line_or_escape(pattern, capacity)) return false;
  }
  return true;
}

void search(bool in_lore) {
  const auto fee = in_lore ? kLoreSearchFee : kGeneralSearchFee;
  if (!pay(fee)) {
    write_colored(10, 9, 12, "You do not have enough gold!!");
    delay(1000);
    return;
  }
  char pattern[kSearchLength + 1];
  if (!read_search_text(pattern, sizeof pattern)) {
    player.gold += fee;  // nothing was searched
    return;
  }
  const int n = in_lore ? find_lore(pattern) : find_gen(pattern);
  if (n == 0 || !(in_lore ? is_lore_record(n - 1) : is_gen_record(n - 1))) {
    write_colored(10, 9, 12, "You have all the Knowledge on that subject        ");
    delay(1000);
    return;
  }
  (in_lore ? player.lore_seen : player.gen_seen)[n - 1] = kRead;
  // Shown readable, on the scroll as every long text is (the caller draws
  // the library again afterwards).
  display_msg(n, in_lore ? 'L' : 'G');
}

}  // namespace

void library(const char* name) {
  for (;;) {
    draw_library(name);
    const int key = readkey();
    if (key == 'Q' || key == 'q') return;
    const bool in_lore = key == 'L' || key == 'l';
    if (!in_lore && key != 'G' && key != 'g') continue;
    if (confirm(in_lore)) search(in_lore);
  }
}
