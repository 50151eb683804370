/*
 * Reads a line or a number typed on the message panel, one key at a time. read_panel_line keeps
 * the typed text and the shown line in step and posts the line again after each change;
 * read_panel_number turns its result into an int.
 */
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "wizard/wizard_parts.h"

namespace {

constexpr int kPanelColour = 11;
constexpr std::size_t kPanelWidth = 22;  // what the message panel shows of a line
constexpr int kNoNumber = INT_MIN;       // a number that fits no browser

constexpr int kDelete = 127;  // what many terminals send for backspace

bool typable(int key) { return key > 31 && key < kDelete; }

}  // namespace

void post_blank(int colour) { msg("", colour); }

std::string read_panel_line(const char* prompt_text, bool hidden) {
  std::string shown = prompt_text;
  // The sizes are unsigned, so a prompt wider than the panel must give 0 and not a huge
  // difference. "Option ?" has 8 characters and leaves room for 14.
  const std::size_t room = shown.size() < kPanelWidth ? kPanelWidth - shown.size() : 0;
  std::string typed;
  msg(shown.c_str(), kPanelColour);
  for (;;) {
    const int key = inkey();
    if (key == keys::kEnter) return typed;
    // The test for typed text protects the prompt: without it a backspace would eat into shown.
    if ((key == keys::kBackspace || key == kDelete) && !typed.empty()) {
      typed.pop_back();
      shown.pop_back();
    } else if (typable(key) && typed.size() < room) {
      typed += static_cast<char>(key);
      shown += hidden ? '*' : static_cast<char>(key);
    } else {
      continue;
    }
    msg(shown.c_str(), -kPanelColour);
  }
}

int read_panel_number(const char* prompt_text) {
  const std::string typed = read_panel_line(prompt_text, false);
  // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would spoil a
  // good number.
  errno = 0;
  const long value = std::strtol(typed.c_str(), nullptr, 10);
  // Fourteen digits can fit a 64-bit long and still exceed an int, so both limits are tested
  // besides ERANGE.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN) return kNoNumber;
  return static_cast<int>(value);
}
