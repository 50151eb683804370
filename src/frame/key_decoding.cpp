/*
 * Turns terminal input into game codes along two paths: curses key numbers go through one lookup,
 * raw escape sequences through a small parser. The parser splits on the introducer, ESC [ or ESC
 * O, reads the numbers in front of the last byte, works out Shift from them, and then looks up the
 * last byte or, before a '~', the number. A reader collects bytes until sequence_complete holds
 * and then calls decode_sequence. Input that no table knows ends as kUnknown.
 */
#include "frame/key_decoding.h"

#include <curses.h>

#include <cctype>

namespace {

// Function keys by the number xterm, tmux and the Linux console send in
// "ESC [ n ~"; F1..F4 also come as "ESC [ 11~".."14~" from some terminals.
int function_number_of_tilde(int n) {
  // The numbering skips 16, so one subtraction cannot cover it: 15 is F5 but 17 is F6. 0 means no
  // function key.
  switch (n) {
    case 11: return 1;
    case 12: return 2;
    case 13: return 3;
    case 14: return 4;
    case 15: return 5;
    case 17: return 6;
    case 18: return 7;
    case 19: return 8;
    case 20: return 9;
    case 21: return 10;
    default: return 0;
  }
}

int function_key(int number, bool shifted) {
  if (number < 1 || number > 10) return keys::kUnknown;
  // Shifted codes are consecutive but plain ones are not, hence the table: F3 is 163 and Shift+F3
  // is 201 + 3 - 1 = 203.
  return shifted ? keys::kShiftF1 + number - 1 : keys::kFunction[number];
}

// The keys that end in a letter: "ESC [ A", "ESC O A", "ESC [ 1 ; 2 P".
int letter_key(char final_byte, bool shifted) {
  switch (final_byte) {
    case 'A': return keys::kUp;
    case 'B': return keys::kDown;
    case 'C': return keys::kRight;
    case 'D': return keys::kLeft;
    case 'H': return keys::kHome;
    case 'F': return keys::kEnd;
    case 'P': return function_key(1, shifted);
    case 'Q': return function_key(2, shifted);
    case 'R': return function_key(3, shifted);
    case 'S': return function_key(4, shifted);
    default: return keys::kUnknown;
  }
}

int tilde_key(int n, bool shifted) {
  switch (n) {
    case 1: case 7: return keys::kHome;
    case 4: case 8: return keys::kEnd;
    case 5: return keys::kPageUp;
    case 6: return keys::kPageDown;
    default: break;
  }
  if (const int f = function_number_of_tilde(n); f != 0) return function_key(f, shifted);
  // Terminals without a modifier report Shift+F3..F10 as higher numbers.
  switch (n) {
    case 25: return function_key(3, true);
    case 26: return function_key(4, true);
    case 28: return function_key(5, true);
    case 29: return function_key(6, true);
    case 31: return function_key(7, true);
    case 32: return function_key(8, true);
    case 33: return function_key(9, true);
    case 34: return function_key(10, true);
    default: return keys::kUnknown;
  }
}

// The numeric keypad in application mode: "ESC O p".."ESC O y" are 0..9.
int keypad_key(char final_byte) {
  // The letters run in digit order, so 's' gives '3', the same code as PgDn.
  if (final_byte >= 'p' && final_byte <= 'y') return '0' + (final_byte - 'p');
  switch (final_byte) {
    case 'M': return keys::kEnter;
    case 'j': return '*';
    case 'k': return '+';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    default: return keys::kUnknown;
  }
}

// "n ; m" parameters of a control sequence; m == 2 (or any odd modifier
// from 3 up that includes Shift) means Shift was held.
struct Params {
  int first = 0;
  // 1 stands for no modifier, so a sequence without a second number counts as unshifted.
  int modifier = 1;
  bool ok = true;
};

Params parse_params(std::string_view text) {
  Params params;
  int* field = &params.first;
  int fields = 1;
  for (char ch : text) {
    if (ch == ';') {
      if (++fields > 2) return Params{0, 1, false};
      // The default of 1 must be cleared before digits are appended, or a modifier of 2 would read
      // as 12.
      field = &params.modifier;
      *field = 0;
    } else if (std::isdigit(static_cast<unsigned char>(ch)) && *field < 1000) {
      *field = *field * 10 + (ch - '0');
    } else {
      // Also reached when a field is already 1000 or more, which caps values at 9999 and keeps the
      // int from overflowing.
      return Params{0, 1, false};
    }
  }
  return params;
}

// Shift is the lowest bit of modifier - 1: 2 gives 1 and 6 gives 5, both shifted, while 5 gives 4
// and is not.
bool has_shift(int modifier) { return modifier >= 2 && ((modifier - 1) & 1) != 0; }

int decode_csi(std::string_view body) {
  // The Linux console sends F1..F5 as "ESC [ [ A".."ESC [ [ E".
  if (body.size() == 2 && body[0] == '[')
    return body[1] >= 'A' && body[1] <= 'E' ? keys::kFunction[body[1] - 'A' + 1]
                                            : keys::kUnknown;
  // back() needs a non-empty body, which decode_sequence ensures by refusing sequences under three
  // bytes.
  const char final_byte = body.back();
  const Params params = parse_params(body.substr(0, body.size() - 1));
  if (!params.ok) return keys::kUnknown;
  const bool shifted = has_shift(params.modifier);
  if (final_byte == '~') return tilde_key(params.first, shifted);
  return letter_key(final_byte, shifted);
}

int decode_ss3(std::string_view body) {
  // "ESC O 2 P" is Shift+F1 on some older terminals.
  const char final_byte = body.back();
  const Params params = parse_params(body.substr(0, body.size() - 1));
  if (!params.ok) return keys::kUnknown;
  // A lone number here is the modifier itself. With no number, first is 0 and the default modifier
  // of 1 applies.
  const bool shifted = has_shift(params.first != 0 ? params.first : params.modifier);
  if (const int key = letter_key(final_byte, shifted); key != keys::kUnknown) return key;
  return body.size() == 1 ? keypad_key(final_byte) : keys::kUnknown;
}

}  // namespace

int decode_curses_key(int key) {
  // Must precede the range test below, which would pass a line feed through as 10.
  if (key == '\n') return keys::kEnter;
  if (key >= 0 && key < 256) return key;
  if (key >= KEY_F(1) && key <= KEY_F(10)) return function_key(key - KEY_F(0), false);
  // Curses numbers shifted function keys on from F13, so KEY_F(15) is 3 here and becomes Shift+F3.
  if (key >= KEY_F(13) && key <= KEY_F(22)) return function_key(key - KEY_F(12), true);
  switch (key) {
    case KEY_UP: return keys::kUp;
    case KEY_DOWN: return keys::kDown;
    case KEY_LEFT: return keys::kLeft;
    case KEY_RIGHT: return keys::kRight;
    case KEY_HOME: case KEY_A1: return keys::kHome;
    case KEY_END: case KEY_C1: return keys::kEnd;
    case KEY_PPAGE: case KEY_A3: return keys::kPageUp;
    case KEY_NPAGE: case KEY_C3: return keys::kPageDown;
    case KEY_ENTER: return keys::kEnter;
    case KEY_BACKSPACE: return keys::kBackspace;
    default: return keys::kUnknown;
  }
}

bool sequence_complete(std::string_view bytes) {
  if (bytes.empty() || bytes[0] != keys::kEscape) return true;
  // A lone Escape may still be the start of a sequence, so it counts as unfinished, though
  // decode_sequence accepts it as the Escape key.
  if (bytes.size() < 2) return false;
  const char kind = bytes[1];
  if (kind != '[' && kind != 'O') return true;  // Alt+key or a lone Escape
  if (bytes.size() < 3) return false;
  // The second '[' lies within the final-byte range tested below, so without this case the
  // sequence would end one byte early.
  if (kind == '[' && bytes[2] == '[') return bytes.size() >= 4;
  const char last = bytes.back();
  if (kind == 'O') return !std::isdigit(static_cast<unsigned char>(last)) && last != ';';
  return last >= 0x40 && last <= 0x7e;
}

int decode_sequence(std::string_view bytes) {
  if (bytes.empty()) return keys::kUnknown;
  if (bytes[0] != keys::kEscape) {
    if (bytes.size() > 1) return keys::kUnknown;
    return decode_curses_key(static_cast<unsigned char>(bytes[0]));
  }
  if (bytes.size() == 1) return keys::kEscape;
  // Alt+key is complete at two bytes but has no game code, so it ends here too.
  if (bytes.size() < 3 || !sequence_complete(bytes)) return keys::kUnknown;
  if (bytes[1] == '[') return decode_csi(bytes.substr(2));
  if (bytes[1] == 'O') return decode_ss3(bytes.substr(2));
  return keys::kUnknown;
}
