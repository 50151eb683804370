// Key scripts for the scripted run (`lumivar --keys FILE`): one readable token
// per key, separated by blanks or newlines. Every character of a word is a key
// (`abc` is a, b, c); named keys stand in angle brackets: <Enter> <Esc>
// <Space> <Tab> <BS> <Up> <Down> <Left> <Right> <Home> <End> <PgUp> <PgDn>
// <F1>..<F10> <S-F1>..<S-F10>, <Lt> for '<' and <Hash> for '#'. A line whose
// first non-blank character is '#' is a comment. <Pause> is no key: it marks
// where the player stops typing and waits to see the screen. When the game
// throws away the keys typed ahead (before a death screen, a level-up or a
// question that cannot be undone), the keys up to the next <Pause> go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KeyScript {
  std::vector<int> keys;  // game codes, as the terminal would deliver them
  std::string error;      // empty when the script is sound
};

// `origin` names the script in error messages ("keys.txt:3: ...").
KeyScript parse_key_script(std::string_view text, const std::string& origin = "keys");
KeyScript load_key_script(const std::string& path);

// The token a script writes for a key code: the character itself, or its
// name in angle brackets (<Enter>, <F3>, <Lt>, ...). A code without a name
// (a key the terminal did not know, which no screen answers) is written as
// <Space>, another key no screen gives a meaning of its own.
std::string key_token(int code);
