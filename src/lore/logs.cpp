/*
 * Shows full-screen logs of the texts the character has read and of his quests. Both screens save
 * the display, draw, wait for a key and restore it. The reading log passes its row counter by
 * reference through log_text and next_row, so paging carries on from one text to the next. The
 * quest lists walk the links table next to player.quest, where 'Y' marks a finished quest.
 */
#include "lore/logs.h"

#include <algorithm>
#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "lore/reading.h"

namespace {

constexpr int kFirstRow = 2;
constexpr int kPageEnd = 23;  // the row that ends a page of the reading log
constexpr int kRowWidth = 80;
constexpr int kTextSize = sizeof(TextRecord::text);
constexpr int kLinksEnd = 99;  // the region of the end record of `links`

void press_any_key(int row) {
  textcolor(14);
  write_at(28, row, "Press any key to continue");
  readkey();
}

// Texts fill rows 2 to 22; on reaching 23 it waits for a key, clears the screen and starts again
// at row 2.
void next_row(int& row) {
  if (++row < kPageEnd) return;
  press_any_key(24);
  clrscr();
  row = kFirstRow;
}

// A text longer than a row goes on over the next rows, broken at its last
// blank within the row, so no read text hides another one.
void log_text(const char* text, int color, int& row) {
  char piece[kRowWidth + 1];
  std::size_t left = strnlen(text, kTextSize);
  textcolor(color);
  do {
    std::size_t n = left, skip = 0;
    if (left > kRowWidth) {
      // The search starts at index 80, one past the row, so a word that ends exactly at the edge
      // is kept whole. With 100 characters and the last such blank at index 75, the first row
      // takes 75, the blank is dropped and 24 are left.
      n = kRowWidth;
      while (n > 0 && text[n] != ' ') --n;
      // Without a blank the text is cut at 80 and no character is dropped.
      if (n == 0) n = kRowWidth;
      else skip = 1;
    }
    std::memcpy(piece, text, n);
    piece[n] = '\0';
    // Set again for each piece because the prompt in next_row leaves colour 14 behind.
    textcolor(color);
    write_at(1, row, piece);
    next_row(row);
    text += n + skip;
    left -= n + skip;
  } while (left > 0);
}

bool links_record(int k) { return k < links_records && links[k].region != kLinksEnd; }

}  // namespace

void show_log() {
  saveScreen();
  textmode(0);
  clrscr();
  int row = kFirstRow;
  for (int r = 0; is_gen_record(r); ++r)
    if (player.gen_seen[r] != 0) log_text(gen[r].text, 3, row);
  for (int r = 0; is_lore_record(r); ++r)
    if (player.lore_seen[r] != 0) log_text(lore[r].text, 11, row);
  press_any_key(24);
  restoreScreen();
}

int suggested_quest() {
  int best = -1;
  for (int k = 0; links_record(k) && k < 1000; ++k) {
    // An order of 0 or less keeps a quest from being suggested. Among equal orders the earlier
    // record wins.
    if (player.quest[k] == 'Y' || links[k].quest_order <= 0) continue;
    if (best < 0 || links[k].quest_order < links[best].quest_order) best = k;
  }
  return best;
}

std::vector<int> completed_quests() {
  std::vector<int> done;
  for (int k = 0; links_record(k) && k < 1000; ++k)
    if (player.quest[k] == 'Y') done.push_back(k);
  return done;
}

void show_quest() {
  saveScreen();
  textmode(0);
  clrscr();
  textcolor(15);
  write_at(35, 1, "Quest Log");
  textcolor(14);
  write_at(32, 3, "Completed Quests:");
  int column = 1, row = 4;
  for (const int k : completed_quests()) {
    textcolor(9);
    write_at(column, row, links[k].name);
    // A column holds 21 names, on rows 4 to 24; the next one starts 33 columns further right.
    if (++row > 24) {
      row = 4;
      column += 33;
    }
  }
  if (const int k = suggested_quest(); k >= 0) {
    const int length = static_cast<int>(strnlen(links[k].name, sizeof links[k].name));
    textcolor(3);
    // Centres label and name together around column 40, 16 being the label's length: a name of 10
    // starts the line at 27.
    write_at(40 - (length + 16) / 2, 2, "Suggested quest:");
    textcolor(2);
    txt_write(links[k].name);
  }
  press_any_key(25);
  restoreScreen();
}
