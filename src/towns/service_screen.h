// The drawing words every service screen of a town shares: the greeting,
// the gold carried, prices, names as the shelves show them, typed lines and
// blanked rows.
#pragma once

#include "data/records.h"

// "Welcome to %s" at column 27 of row 1, in colour 11.
void welcome(const char* name);
// "Gold = %.0f" with the gold carried, in colour 14.
void show_gold_at(int column, int row);
// A price as "%6.0f", in a buffer that holds until the next call.
const char* price_text(double price);
// The item's template name with every underscore shown as a blank, in a
// buffer that holds until the next call.
const char* shown_name(const Item& item);
// A line typed at (column, row) in colour 15.
void read_line_at(int column, int row, char* line, int size);
// Rows `first` to `last` blanked from `column` with `width` blanks.
void blank_rows(int first, int last, int column, int width);
// The answer to a number that names no ware, at column 15 of row 21.
void not_for_sale();
