// The message log and the small services every screen calls: prompts, the
// direction question, number formatting and a few text helpers.
#pragma once

#include <cstddef>

constexpr int kMessageLines = 10;
constexpr int kMessageWidth = 80;

// The log: line 0 the oldest, line 9 the newest, each with its colour.
extern char messages[kMessageLines][kMessageWidth];
extern int msg_clr[kMessageLines];

// Empties the log, every line in colour 15 (part of the game-wide reset).
void reset_messages();

// Scrolls the log unless the colour is negative, stores the text (at most 79
// characters) as the newest line in the colour's absolute value.
void store_message(const char* text, int color);
// store_message, then redraw the message panel.
void msg(const char* text, int color);
void prompt(const char* text);    // colour 10
void promptNS(const char* text);  // colour 10, replacing the newest line
void clear_prompt();

// Asks "Dir ?" and waits for a keypad direction ('5' is not one).
struct Direction {
  int dx;
  int dy;
  int key;
};
Direction get_dir();

// The step of a keypad direction key '1'..'9' ('5' and other keys: 0, 0).
struct KeypadStep {
  int dx;
  int dy;
};
KeypadStep keypad_step(int key);
void get_dir(int& dx, int& dy, int& key);

int inkey();
const char* yes_no(int value);
// Asks "Really give up your quest ?" on the prompt line, the keys typed
// before it thrown away; only 'y' gives up, any other key is no.
bool really_give_up();
int sqr(int value);
int rcs_trunc(double value);

// Each formatter returns its own static buffer, valid until its next call.
const char* make_str(int value);
const char* show_int(int value);
const char* show_flt(double value);

// Diagnostic: the code of the cell under the character at the top left.
void show_number();

// "%dD %dH %dM %ldS" for a number of seconds.
void convert_time(long seconds, char* buffer, std::size_t size);
template <std::size_t N>
void convert_time(long seconds, char (&buffer)[N]) {
  convert_time(seconds, buffer, N);
}

void upper(char* text);
// Mirrors the letters in place (A<->Z, a<->z); codes 91..96 become blanks and
// codes 123..127 end the text.
void decode(char* text);
// -1 when the file can be opened for reading, else 0.
int exist(const char* file_name);
// The sound hook: the game makes no sound.
void noise();
