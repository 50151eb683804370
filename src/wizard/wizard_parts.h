// The pieces wizard mode is made of, shared by its files.
#pragma once

#include <cstdio>
#include <string>

#include "ui/prompts.h"

// Posts `prompt_text` in colour 11 and reads a line on it: printable keys are
// added, backspace takes the last one back, ENTER ends. The typed text is
// kept short enough that the whole line shows on the panel. With `hidden`
// each key shows as "*".
std::string read_panel_line(const char* prompt_text, bool hidden);

// read_panel_line as a decimal number: 0 when the text holds none, and a
// number too large for an int as one that no browser accepts.
int read_panel_number(const char* prompt_text);

// Posts an empty line in `colour`.
void post_blank(int colour);

// Shows the next page of up to seven names, "%d. %s" from entry 1, and moves
// `start` past them; at the end of the table only the empty lines.
template <typename NameOf>
void show_page(int& start, int count, NameOf name_of) {
  constexpr int kPageEntries = 7;
  post_blank(11);
  for (int shown = 0; shown < kPageEntries && start < count; ++shown, ++start) {
    char line[64];
    std::snprintf(line, sizeof line, "%d. %s", start + 1, name_of(start).c_str());
    msg(line, 11);
  }
  post_blank(11);
}

// The browsers of the main menu.
void creature_browser();
void item_browser();
void text_reader();
