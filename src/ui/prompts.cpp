/*
 * Keeps a fixed log of recent lines in two parallel arrays and turns key presses into answers and
 * directions. A message goes through store_message, which shifts the log or overwrites its newest
 * line according to the colour's sign, and msg then has the panel redrawn from the same arrays.
 * The questions put their text in that log first and then block on readkey. The remaining
 * functions are mostly small conversions of numbers and text.
 */
#include "ui/prompts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/state.h"
#include "frame/console.h"
#include "ui/message_panel.h"

char messages[kMessageLines][kMessageWidth];
int msg_clr[kMessageLines];

namespace {

constexpr int kStoredLength = kMessageWidth - 1;
constexpr int kPromptColor = 10;
constexpr int kStartColor = 15;  // the colour of a fresh log's empty lines

// Moves text and colour together so that a line keeps its own colour; the newest line stays
// doubled until the caller overwrites it.
void scroll_messages() {
  for (int i = 0; i + 1 < kMessageLines; ++i) {
    std::memcpy(messages[i], messages[i + 1], kMessageWidth);
    msg_clr[i] = msg_clr[i + 1];
  }
}

// The keypad layout: the step for each digit key, '5' being none.
bool direction_of(int key, int& dx, int& dy) {
  if (key < '1' || key > '9' || key == '5') return false;
  // Key '7' gives digit 6, so dx = 6 % 3 - 1 = -1 and dy = 1 - 6 / 3 = -1: left and up, since y
  // grows downward.
  const int digit = key - '1';
  dx = digit % 3 - 1;
  dy = 1 - digit / 3;
  return true;
}

}  // namespace

void reset_messages() {
  std::memset(messages, 0, sizeof messages);
  for (int& color : msg_clr) color = kStartColor;
}

void store_message(const char* text, int color) {
  if (color >= 0) scroll_messages();
  char* line = messages[kMessageLines - 1];
  // strncpy writes no terminator when the text fills the whole count, so the last byte is set
  // separately.
  std::strncpy(line, text, kStoredLength);
  line[kStoredLength] = '\0';
  msg_clr[kMessageLines - 1] = std::abs(color);
}

void msg(const char* text, int color) {
  store_message(text, color);
  show_messages();
}

void prompt(const char* text) { msg(text, kPromptColor); }

bool really_give_up() {
  prompt("Really give up your quest ?");
  discard_typed_keys();
  return readkey() == 'y';
}

void promptNS(const char* text) { msg(text, -kPromptColor); }

void clear_prompt() {}

Direction get_dir() {
  prompt("Dir ?");
  Direction dir{0, 0, 0};
  // A refused key leaves dx and dy untouched, and the loop ends only once both have been set.
  do {
    dir.key = readkey();
  } while (!direction_of(dir.key, dir.dx, dir.dy));
  return dir;
}

void get_dir(int& dx, int& dy, int& key) {
  const Direction dir = get_dir();
  dx = dir.dx;
  dy = dir.dy;
  key = dir.key;
}

int inkey() { return readkey(); }

const char* yes_no(int value) { return value == 1 ? "Yes" : "No"; }

int sqr(int value) { return value * value; }

int rcs_trunc(double value) { return static_cast<int>(value); }

const char* make_str(int value) {
  static char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return buffer;
}

const char* show_int(int value) {
  static char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return buffer;
}

const char* show_flt(double value) {
  static char buffer[352];  // room for the widest double in "%.0f"
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  return buffer;
}

void show_number() {
  gotoxy(1, 1);
  txt_write(show_int(player.map[player.pos_x][player.pos_y]));
}

void convert_time(long seconds, char* buffer, std::size_t size) {
  // 90061 seconds give "1D 1H 1M 1S": one day leaves 3661, one hour of that leaves 61, and one
  // minute of that leaves 1.
  const int days = static_cast<int>(seconds / 86400);
  const int hours = static_cast<int>(seconds % 86400 / 3600);
  const int minutes = static_cast<int>(seconds % 3600 / 60);
  std::snprintf(buffer, size, "%dD %dH %dM %ldS", days, hours, minutes, seconds % 60);
}

void upper(char* text) {
  for (; *text != '\0'; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
  }
}

void decode(char* text) {
  for (; *text != '\0'; ++text) {
    const unsigned char c = static_cast<unsigned char>(*text);
    // Digits, blanks and bytes above 127 stay as they are; among the letters 'C' becomes 'Z' - 2 =
    // 'X'.
    if (c < 'A' || c > 127) continue;
    if (c >= 123) {
      *text = '\0';
      return;
    }
    if (c <= 'Z') {
      *text = static_cast<char>('Z' - (c - 'A'));
    } else if (c >= 'a') {
      *text = static_cast<char>('z' - (c - 'a'));
    } else {
      *text = ' ';
    }
  }
}

int exist(const char* file_name) {
  std::FILE* file = std::fopen(file_name, "rb");
  if (file == nullptr) return 0;
  std::fclose(file);
  return -1;
}

void noise() {}

KeypadStep keypad_step(int key) {
  switch (key) {
    case '1': return {-1, 1};
    case '2': return {0, 1};
    case '3': return {1, 1};
    case '4': return {-1, 0};
    case '6': return {1, 0};
    case '7': return {-1, -1};
    case '8': return {0, -1};
    case '9': return {1, -1};
    default: return {0, 0};
  }
}
