/*
 * Converts script text to a flat list of game codes, and single codes back to tokens.
 * load_key_script reads a whole file and passes it to parse_key_script, which cuts it into lines,
 * skips comments and lets parse_line append to one shared list. The first error stops the parse
 * and empties that list, so a caller gets either all the keys or an error text. Both directions
 * use the same name table, so a token written for a nameable key reads back as the same code.
 */
#include "frame/key_script.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "frame/key_decoding.h"

namespace {

struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kNamedKeys[] = {
    {"enter", keys::kEnter}, {"esc", keys::kEscape},   {"space", ' '},
    {"tab", keys::kTab},     {"bs", keys::kBackspace}, {"up", keys::kUp},
    {"down", keys::kDown},   {"left", keys::kLeft},    {"right", keys::kRight},
    {"home", keys::kHome},   {"end", keys::kEnd},      {"pgup", keys::kPageUp},
    {"pgdn", keys::kPageDown}, {"lt", '<'},            {"hash", '#'},
    {"pause", keys::kPause},
};

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// "f1".."f10" -> 1..10, anything else 0.
int function_number(std::string_view name) {
  // At most two digits get through, so "f10" gives 10 while "f0" and "f11" fail the range test at
  // the end.
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return 0;
  int n = 0;
  for (char ch : name.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
    n = n * 10 + (ch - '0');
  }
  return n >= 1 && n <= 10 ? n : 0;
}

// Must differ from every code a name can give, including kPause at -2.
constexpr int kUnknownName = -1;

// The game code of a name between angle brackets, or kUnknownName.
int named_key(std::string_view raw_name) {
  const std::string name = lower(raw_name);
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.code;
  if (int f = function_number(name); f != 0) return keys::kFunction[f];
  // The prefix is cut off and the rest read as a plain function key: "s-f3" leaves "f3" and gives
  // 201 + 3 - 1 = 203.
  if (name.rfind("s-", 0) == 0)
    if (int f = function_number(std::string_view(name).substr(2)); f != 0)
      return keys::kShiftF1 + f - 1;
  return kUnknownName;
}

bool is_comment(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  // Only a leading '#' makes a comment; further along a line it is an ordinary key.
  return first != std::string_view::npos && line[first] == '#';
}

// Adds the keys of one line; returns an error text or "".
std::string parse_line(std::string_view line, std::vector<int>& out) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(line[i]);
    // Blanks only separate tokens, so a space key has to be written by name. This also drops the
    // '\r' of CRLF line ends.
    if (std::isspace(ch)) continue;
    if (ch != '<') {
      if (ch < 32 || ch > 126) return "a key script holds only printable characters";
      out.push_back(ch);
      continue;
    }
    const auto close = line.find('>', i + 1);
    if (close == std::string_view::npos)
      return "'<' without '>' (write <Lt> for the key '<')";
    const std::string_view name = line.substr(i + 1, close - i - 1);
    const int code = named_key(name);
    if (code == kUnknownName) return "unknown key <" + std::string(name) + ">";
    out.push_back(code);
    // The loop's own ++i then steps past the '>'.
    i = close;
  }
  return "";
}

}  // namespace

KeyScript parse_key_script(std::string_view text, const std::string& origin) {
  KeyScript script;
  int line_number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    // Without a further newline, find gives npos and min cuts it to the text's end; start then
    // becomes size + 1 and the loop stops.
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    ++line_number;
    if (!is_comment(line)) {
      if (std::string error = parse_line(line, script.keys); !error.empty()) {
        script.keys.clear();
        script.error = origin + ":" + std::to_string(line_number) + ": " + error;
        return script;
      }
    }
    start = end + 1;
  }
  return script;
}

std::string key_token(int code) {
  // These three cannot stand for themselves: a script would read them as a separator, the start of
  // a name or, at the head of a line, a comment.
  if (code == ' ' || code == '<' || code == '#') {
    for (const NamedKey& key : kNamedKeys)
      if (key.code == code) return "<" + std::string(key.name) + ">";
  }
  if (code > ' ' && code <= '~') return std::string(1, static_cast<char>(code));
  for (int f = 1; f <= 10; ++f) {
    if (code == keys::kFunction[f]) return "<F" + std::to_string(f) + ">";
    if (code == keys::kShiftF1 + f - 1) return "<S-F" + std::to_string(f) + ">";
  }
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code && key.code != keys::kPause) return "<" + std::string(key.name) + ">";
  // A code no script can name (a key the terminal did not know) reads as the
  // game reads an unknown key: it does nothing.
  return "<Space>";
}

KeyScript load_key_script(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return KeyScript{{}, "cannot read the key script " + path};
  std::ostringstream text;
  text << in.rdbuf();
  return parse_key_script(text.str(), path);
}
