/*
 * Splits a content line into named values and supplies the small text helpers that go with it. The
 * splitter moves one position along the line: it takes a name, then the equals sign, then either a
 * quoted text, decoded on the way, or a bare value up to the next blank. It returns at the end of
 * the line and throws at the first malformed pair.
 */
#include "record_line.h"

#include <cctype>

namespace contentc {
namespace {

// A carriage return counts as a blank, so lines with Windows endings split the same way.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool is_name_char(char c) {
  // The character tests of <cctype> are undefined for negative values, hence the casts.
  return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
         c == '_';
}

// Reads a quoted text starting at line[pos] == '"'; leaves pos after the
// closing quote.
std::string read_quoted(const std::string& line, std::size_t& pos, const Location& where) {
  std::string out;
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return out;
    }
    if (c == '\\') {
      // A backslash takes the next character with it, so an escaped quote does not close the text.
      // With nothing after it, the loop ends in the missing-quote error.
      if (pos + 1 >= line.size()) break;
      char next = line[++pos];
      if (next == '"' || next == '\\') out += next;
      else if (next == 'n') out += '\n';
      else where.fail(std::string("unknown escape '\\") + next + "'");
      continue;
    }
    out += c;
  }
  where.fail("text without its closing quote");
}

}  // namespace

std::string trim(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && (is_blank(text[first]) || text[first] == '\n')) ++first;
  while (last > first && (is_blank(text[last - 1]) || text[last - 1] == '\n')) --last;
  return text.substr(first, last - first);
}

bool is_blank_or_comment(const std::string& line) {
  std::string t = trim(line);
  // A # opens a comment only as the first non-blank character; after a field, split_record_line
  // refuses it as a malformed pair.
  return t.empty() || t[0] == '#';
}

std::string decode_escapes(const std::string& raw, const Location& where) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // A lone backslash at the end gives a zero character, which matches no escape and is refused.
    char next = i + 1 < raw.size() ? raw[++i] : '\0';
    if (next == 'n') out += '\n';
    else if (next == '\\' || next == '"') out += next;
    else where.fail(std::string("unknown escape '\\") + next + "'");
  }
  return out;
}

std::vector<FieldToken> split_record_line(const std::string& line, const Location& where) {
  std::vector<FieldToken> tokens;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && is_blank(line[pos])) ++pos;
    if (pos >= line.size()) return tokens;
    std::size_t start = pos;
    while (pos < line.size() && is_name_char(line[pos])) ++pos;
    if (pos == start || pos >= line.size() || line[pos] != '=') {
      std::size_t end = line.find_first_of(" \t", start);
      where.fail("expected field=value, found '" + line.substr(start, end - start) + "'");
    }
    FieldToken token;
    token.name = line.substr(start, pos - start);
    ++pos;
    if (pos < line.size() && line[pos] == '"') {
      token.value = read_quoted(line, pos, where);
      token.quoted = true;
      // Without a blank, name="a"b would run two pieces together, so it is an error.
      if (pos < line.size() && !is_blank(line[pos])) where.fail("blank expected after the text of '" + token.name + "'");
    } else {
      // A bare value may contain further equals signs: n=a=b gives the value a=b. It cannot be
      // empty; an empty text has to be written as a pair of quotes.
      std::size_t end = pos;
      while (end < line.size() && !is_blank(line[end])) ++end;
      token.value = line.substr(pos, end - pos);
      pos = end;
      if (token.value.empty()) where.fail("field '" + token.name + "' has no value");
    }
    tokens.push_back(token);
  }
}

}  // namespace contentc
