#include "frame/terminfo_text.h"

#include <curses.h>
#include <term.h>

namespace {

std::string* sink = nullptr;

int collect(int ch) {
  if (sink != nullptr) *sink += static_cast<char>(ch);
  return ch;
}

// tigetstr answers (char*)-1 for a name that is not a string capability.
bool usable(const char* text) { return text != nullptr && text != reinterpret_cast<const char*>(-1); }

}  // namespace

std::string terminfo_text(const char* name, int first, int second) {
  const char* raw = tigetstr(name);
  if (!usable(raw)) return "";
  const char* filled = tiparm(raw, first, second);
  if (!usable(filled)) return "";
  std::string out;
  sink = &out;
  tputs(filled, 1, collect);
  sink = nullptr;
  return out;
}

bool terminfo_flag(const char* name) { return tigetflag(name) > 0; }

int terminfo_number(const char* name) { return tigetnum(name); }
