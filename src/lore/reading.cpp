/*
 * Shows the long texts of `lore` and `gen` on the scroll and searches them for a word. Showing one
 * by record number marks it read in `player`, and the search skips marked texts, so a find
 * followed by a show moves on to the next match. The search answers numbers from 1, which
 * display_msg takes as they are, while show_lore and show_gen count from 0. display_msg leaves the
 * read marks alone.
 */
#include "lore/reading.h"

#include <cstring>

#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "lore/scroll.h"
#include "ui/prompts.h"
#include "ui/sprites.h"
#include "view/map_display.h"

namespace {

constexpr byte kRead = 255;
constexpr int kTextSize = sizeof(TextRecord::text);
constexpr int kMostLines = 40;

void read_on_scroll(const char* text) {
  char copy[kTextSize + 1];
  std::strncpy(copy, text, kTextSize);
  // strncpy writes no terminator when the text fills its whole field. The copy itself is needed
  // because show_message empties what it is given.
  copy[kTextSize] = '\0';
  graphmode();
  display_scroll();
  setcolor(0);
  show_message(copy);
  readkey();
}

int find_text(const TextRecord* table, int count, const byte* seen, char* pattern) {
  upper(pattern);
  char text[kTextSize + 1];
  for (int r = 0; r < count; ++r) {
    if (seen[r] != 0) continue;
    std::strncpy(text, table[r].text, kTextSize);
    text[kTextSize] = '\0';
    upper(text);
    // An empty pattern matches the first unread text, since strstr finds it at once.
    if (std::strstr(text, pattern) != nullptr) return r + 1;
  }
  return 0;
}

}  // namespace

bool is_lore_record(int r) { return r >= 0 && r < NO_OF_LORE && r < lore_records; }
bool is_gen_record(int r) { return r >= 0 && r < NO_OF_GENS && r < gen_records; }

void show_lore(int r) {
  if (!is_lore_record(r)) return;
  player.lore_seen[r] = kRead;
  read_on_scroll(lore[r].text);
}

void show_gen(int r) {
  if (!is_gen_record(r)) return;
  player.gen_seen[r] = kRead;
  read_on_scroll(gen[r].text);
}

int find_lore(char* pattern) { return find_text(lore, NO_OF_LORE, player.lore_seen, pattern); }
int find_gen(char* pattern) { return find_text(gen, NO_OF_GENS, player.gen_seen, pattern); }

void display_msg(int n, char source) {
  const bool from_lore = source == 'L';
  if (from_lore ? !is_lore_record(n - 1) : !is_gen_record(n - 1)) return;
  const TextRecord& record = from_lore ? lore[n - 1] : gen[n - 1];
  char text[kTextSize + 1];
  std::strncpy(text, record.text, kTextSize);
  text[kTextSize] = '\0';
  graphmode();
  display_scroll();
  setcolor(0);
  char lines[kMostLines][31];
  const int count = library_lines(text, lines, kMostLines);
  for (int i = 0; i < count; ++i) write_font(210, 162 + 19 * i, 0, lines[i]);
  readkey();
  show_screen();
}
