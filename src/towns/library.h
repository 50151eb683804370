// The library: for a fee, a search of the lore or of the general texts for a
// word; the first text not yet read that holds it is shown on a scroll and
// counted as read.
#pragma once

#include <string>
#include <vector>

constexpr double kLoreSearchFee = 500;
constexpr double kGeneralSearchFee = 100;
constexpr int kShortestSearch = 5;

// How the library reaches the texts: the searches answer the 1-based number
// of the first unread text holding the pattern (0 for none), and the scroll
// is the frame the text is drawn in.
struct TextShelf {
  int (*find_lore)(char* pattern) = nullptr;
  int (*find_gen)(char* pattern) = nullptr;
  void (*draw_scroll)() = nullptr;
};

// One visit; `name` is the library's.
void library(const char* name, const TextShelf& shelf);

// The text cut into the scroll's lines: at most 30 characters each, broken
// at the last blank within them; a stretch without a blank gives an empty
// line and loses its first character.
std::vector<std::string> scroll_lines(const char* text);
