// The text reader: any general or lore text by its number.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "wizard/wizard_parts.h"

namespace {

constexpr int kListColour = 11;
constexpr int kTextColumn = 11;
constexpr int kFirstTextRow = 5;
constexpr std::size_t kTextWidth = 58;
constexpr byte kRead = 255;

// Breaks the text into lines of at most kTextWidth characters at blanks.
void draw_text(const char* text) {
  std::string rest(text);
  int row = kFirstTextRow;
  while (!rest.empty() && row < 23) {
    std::size_t cut = rest.size() <= kTextWidth ? rest.size() : rest.rfind(' ', kTextWidth);
    if (cut == std::string::npos || cut == 0) cut = kTextWidth;
    write_at(kTextColumn, row++, rest.substr(0, cut).c_str());
    rest.erase(0, cut);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  }
}

// The text on a plain page, marked read, until a key. (The reading screens
// with their scroll are the lore reader's; this page shows the same words.)
void show_text(const TextRecord& record, byte& seen) {
  seen = kRead;
  char text[sizeof record.text + 1] = {};
  std::memcpy(text, record.text, sizeof record.text);
  textmode(0);
  textcolor(15);
  draw_text(text);
  textcolor(14);
  write_at(kTextColumn, 24, "Press a key");
  inkey();
}

void read_one(const char* prompt_text, int count, const TextRecord* table, byte* seen) {
  const int n = read_panel_number(prompt_text);
  if (n < 1 || n > count || n > static_cast<int>(sizeof player.gen_seen)) return;
  saveScreen();
  show_text(table[n - 1], seen[n - 1]);
  restoreScreen();
}

void show_reader_menu() {
  char line[40];
  post_blank(kListColour);
  std::snprintf(line, sizeof line, "No of general: %d", NO_OF_GENS);
  msg(line, kListColour);
  std::snprintf(line, sizeof line, "No of Lore: %d", NO_OF_LORE);
  msg(line, kListColour);
  post_blank(kListColour);
  msg("1. Read General", kListColour);
  msg("2. Read Lore", kListColour);
  msg("0. exit", kListColour);
  msg(" ?", 2);
}

}  // namespace

void text_reader() {
  for (;;) {
    show_reader_menu();
    const int key = inkey();
    if (key == '1') read_one("General Number ?", NO_OF_GENS, gen, player.gen_seen);
    else if (key == '2') read_one("Lore Number ?", NO_OF_LORE, lore, player.lore_seen);
    else if (key == '0') return;
  }
}
