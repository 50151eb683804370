// One record line of a content file: blank-separated `field=value` pairs.
#pragma once

#include <string>
#include <vector>

#include "diagnostics.h"

namespace contentc {

struct FieldToken {
  std::string name;
  std::string value;  // quoted texts are already decoded
  bool quoted = false;
};

// Splits a line into its fields; a malformed pair or an unterminated text
// stops with the line's location.
std::vector<FieldToken> split_record_line(const std::string& line, const Location& where);

// Decodes the escapes of a text: \" \\ and \n.
std::string decode_escapes(const std::string& raw, const Location& where);

// True for a line that holds nothing but blanks or a comment.
bool is_blank_or_comment(const std::string& line);

std::string trim(const std::string& text);

}  // namespace contentc
