/*
 * Draws the parchment frame in text cells and splits long texts into lines that fit on it. Of the
 * two layouts, scroll_lines honours line feeds and serves show_message, while library_lines looks
 * only at blanks and length. The frame has to be drawn first, because show_message adds nothing
 * but the letters.
 */
#include "lore/scroll.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "frame/console.h"
#include "ui/sprites.h"

namespace {

constexpr int kLineWidth = 30;
constexpr int kTextX = 210;
constexpr int kTextY = 162;
constexpr int kLineStep = 19;
constexpr int kMostLines = 40;  // a text record holds 258 characters

constexpr char kCorners[] = "+------+                                      +------+";
constexpr char kRod[] = "--------------------------------------";
constexpr char kRodEnd[] = "+------------------------------------+";
constexpr char kInner[] = "|                                    |";

void colored(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

// The rolled ends of the scroll: the corner row, the rod, its end row.
void rolled_end(int corner_row, int rod_row, int end_row) {
  colored(12, corner_row, 14, kCorners);
  for (int row : {rod_row, end_row}) {
    colored(12, row, 14, "|      +");
    colored(20, row, 7, row == rod_row ? kRod : kRodEnd);
    colored(58, row, 14, "+      |");
  }
}

// The length must not exceed 30 for a row of `lines`, which has 31 bytes with the terminator.
void copy_piece(char* line, const char* from, std::size_t length) {
  std::memcpy(line, from, length);
  line[length] = '\0';
}

}  // namespace

void display_scroll() {
  rolled_end(5, 6, 7);
  // The rows run upwards here, so the lower end mirrors the upper one, with its corners outermost
  // on row 21.
  rolled_end(21, 20, 19);
  colored(12, 8, 14, kCorners);
  colored(12, 18, 14, kCorners);
  // Comes after the corner rows, whose 38 middle blanks would otherwise wipe the parchment's edges
  // on rows 8 and 18.
  for (int row = 8; row <= 18; ++row) colored(20, row, 7, kInner);
}

int scroll_lines(const char* text, char (*lines)[31], int most) {
  int n = 0;
  while (*text != '\0' && n < most) {
    const std::size_t left = std::strlen(text);
    // Only within the text: a short last piece ends before the line would.
    const char* feed =
        static_cast<const char*>(std::memchr(text, '\n', std::min<std::size_t>(left, kLineWidth)));
    if (feed != nullptr && feed < text + left) {
      copy_piece(lines[n++], text, static_cast<std::size_t>(feed - text));
      // Steps over the feed itself, so two feeds in a row give one empty line.
      text = feed + 1;
    } else if (left < kLineWidth) {
      copy_piece(lines[n++], text, left);
      text += left;
    } else {
      // Starting at 30 lets a full 30-character line end right before its blank. With the last
      // blank at 27, 27 characters are copied and reading goes on at 28.
      int blank = kLineWidth;
      while (blank >= 1 && text[blank] != ' ') --blank;
      copy_piece(lines[n++], text, blank >= 1 ? static_cast<std::size_t>(blank) : 0);
      text += blank >= 1 ? blank + 1 : 1;
    }
  }
  return n;
}

int library_lines(const char* text, char (*lines)[31], int most) {
  int n = 0;
  while (std::strlen(text) >= kLineWidth && n < most) {
    int blank = kLineWidth;
    while (blank >= 0 && text[blank] != ' ') --blank;
    if (blank >= 0) {
      copy_piece(lines[n++], text, static_cast<std::size_t>(blank));
      text += blank + 1;
    } else {
      copy_piece(lines[n++], text, kLineWidth);
      text += kLineWidth + 1;
    }
  }
  if (*text != '\0' && n < most) copy_piece(lines[n++], text, std::strlen(text));
  return n;
}

void show_message(char* text) {
  char lines[kMostLines][31];
  const int n = scroll_lines(text, lines, kMostLines);
  for (int i = 0; i < n; ++i) write_font(kTextX, kTextY + kLineStep * i, 0, lines[i]);
  text[0] = '\0';
}

// Works in place and undoes itself when run twice: 'C', 2 after 'A', becomes 'X', 2 before 'Z',
// and 'X' becomes 'C' again.
void scramble_text(char* text) {
  for (char* c = text; *c != '\0'; ++c) {
    if (*c >= 'A' && *c <= 'Z') *c = static_cast<char>('Z' - (*c - 'A'));
    else if (*c >= 'a' && *c <= 'z') *c = static_cast<char>('z' - (*c - 'a'));
  }
}
