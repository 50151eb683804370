// Every key the player presses becomes a game code here, and only here:
// characters as themselves, the cursor keys as keypad digits ('8' up, '2'
// down, '4' left, '6' right, '7' Home, '1' End, '9' PgUp, '3' PgDn), F1..F10
// as the function-key codes, Shift+F1..Shift+F10 as 201..210, line feed as
// Enter (13). A special key the game has no use for yields 0.
#pragma once

#include <string_view>

namespace keys {
constexpr int kUnknown = 0;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = '8', kDown = '2', kLeft = '4', kRight = '6';
constexpr int kHome = '7', kEnd = '1', kPageUp = '9', kPageDown = '3';
// F1..F10, index 1..10.
constexpr int kFunction[11] = {0, 161, 192, 163, 164, 165, 222, 166, 170, 168, 169};
constexpr int kShiftF1 = 201;  // Shift+F1..Shift+F10 are 201..210
// Not a key: in a key script, the place where the player stops typing and
// waits for the screen. Keys before it count as typed ahead.
constexpr int kPause = -2;
}  // namespace keys

// A key as curses reports it (keypad mode) to its game code.
int decode_curses_key(int curses_key);

// A raw escape sequence the terminal sent (starting with ESC) to its game
// code: Escape alone is 27, a sequence the game does not know is 0.
int decode_sequence(std::string_view bytes);

// Whether `bytes` (starting with ESC) is a whole sequence, so a reader knows
// when to stop collecting bytes.
bool sequence_complete(std::string_view bytes);
