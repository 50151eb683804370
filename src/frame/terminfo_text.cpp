/*
 * Turns the curses terminfo lookups into plain strings and null pointers in place of the library's
 * error values. A capability is found by name, filled in by tiparm and passed through tputs, which
 * resolves its padding.
 */
#include "frame/terminfo_text.h"

#include <curses.h>
#include <term.h>

namespace {

// tputs hands its callback nothing but the character, so collect finds the string to append to
// here.
std::string* sink = nullptr;

int collect(int ch) {
  if (sink != nullptr) *sink += static_cast<char>(ch);
  return ch;
}

// tigetstr answers (char*)-1 for a name that is not a string capability.
bool usable(const char* text) { return text != nullptr && text != reinterpret_cast<const char*>(-1); }

}  // namespace

const char* terminfo_string(const char* name) {
  const char* raw = tigetstr(name);
  return usable(raw) ? raw : nullptr;
}

std::string terminfo_fill(const char* capability, int first, int second) {
  if (capability == nullptr) return "";
  const char* filled = tiparm(capability, first, second);
  if (!usable(filled)) return "";
  std::string out;
  sink = &out;
  tputs(filled, 1, collect);
  sink = nullptr;
  return out;
}

std::string terminfo_text(const char* name, int first, int second) {
  return terminfo_fill(terminfo_string(name), first, second);
}

bool terminfo_flag(const char* name) { return tigetflag(name) > 0; }

int terminfo_number(const char* name) { return tigetnum(name); }
