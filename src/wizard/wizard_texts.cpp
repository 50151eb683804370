// The text reader: any general or lore text by its number, on the scroll.
#include <cstdio>

#include "data/table_counts.h"
#include "frame/console.h"
#include "lore/reading.h"
#include "ui/prompts.h"
#include "wizard/wizard_parts.h"

namespace {

constexpr int kListColour = 11;

// Shows text n (from 1) with `show` when it is one of the table's `count`.
void read_one(const char* prompt_text, int count, void (*show)(int)) {
  const int n = read_panel_number(prompt_text);
  if (n < 1 || n > count) return;
  saveScreen();
  show(n - 1);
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
    if (key == '1') read_one("General Number ?", NO_OF_GENS, show_gen);
    else if (key == '2') read_one("Lore Number ?", NO_OF_LORE, show_lore);
    else if (key == '0') return;
  }
}
