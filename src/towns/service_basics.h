// What every service screen of the towns shares: the greeting, the gold
// line, a text at a cell in a colour, fees paid out of the gold carried and
// typed numbers read strictly.
#pragma once

#include <optional>

// Clears the screen into text mode and greets: "Welcome to NAME".
void service_welcome(const char* name);
// "Gold = N" at column 35 of the last row but one.
void show_gold_line(int color);
// The text at a 1-based cell in a colour.
void write_colored(int column, int row, int color, const char* text);
// Takes `price` from the gold when the gold covers it; false (and nothing
// taken) when it does not or the price is negative.
bool pay(double price);

// The longest line a service reads for a number or a bet.
constexpr int kNumberLineLength = 12;
// A line holding a whole number 0..999,999 and nothing else but blanks;
// nothing for anything else (an empty line, letters, a sign, a fraction).
std::optional<int> parse_whole_number(const char* line);
// Reads a bounded line at (column, row) in `color` and parses it as above.
std::optional<int> read_whole_number(int column, int row, int color);
