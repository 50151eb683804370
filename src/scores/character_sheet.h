// The character sheet: one screen with everything about the character, from
// which the trophy list and the statistics screen are opened.
#pragma once

#include <string>
#include <vector>

// One labelled value of the sheet, where it is drawn and in which colour.
constexpr int kNotDrawn = -1;  // a value colour: the label alone is drawn
struct SheetLine {
  const char* label;
  int label_column;
  int value_column;
  int row;
  int value_color;
  std::string value;
};

// The sheet's labelled values (identity, attributes, abilities, possessions)
// as they stand now; the skills and spell keys have their own lines.
std::vector<SheetLine> sheet_lines();

// "F3 - " and the spell on function key n (1..10).
std::string spell_key_line(int n);

// Shows the sheet and handles its keys (S statistics, T trophies) until Enter.
void disp_char();

// Draws the sheet.
void do_disp_char();

// The colour a skill of the given level is drawn in.
int skill_color(int level);
