/*
 * Formats numbers, texts and lists as C++ source and collects the constant texts into one numbered
 * pool. Init joins ready-made value strings into an initializer, while TextPool hands out
 * references as texts are added and writes the array they index at the end.
 */
#include "cpp_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace contentc {

std::string int_literal(long long value) {
  // INT_MIN cannot be written as a plain literal.
  if (value == -2147483648LL) return "(-2147483647 - 1)";
  return std::to_string(value);
}

std::string double_literal(double value) {
  char buffer[64];
  // Whole numbers below 1e15 are written in full with one decimal, so 3 becomes 3.0 and stays a
  // double in the output.
  if (value == static_cast<double>(static_cast<long long>(value)) && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
  }
  // Looks for the fewest digits that read back as the same double: 0.1 stops at precision 1, and
  // 17 digits are enough for any finite double.
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  std::string out = buffer;
  // A large whole number such as 1234567890123456 comes out of %g with neither point nor exponent
  // and would be an integer literal.
  if (out.find_first_of(".e") == std::string::npos) out += ".0";
  return out;
}

std::string string_literal(const std::string& text) {
  std::string out = "\"";
  // Going through unsigned char keeps bytes from 128 up positive for the octal form. A question
  // mark is escaped as well, so that two in a row cannot start a trigraph.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127 || c == '?') {
      // Three octal digits never run into the next character.
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Values past `size` are left out.
std::string list_literal(const std::vector<long long>& values, std::size_t size) {
  std::string out = "{";
  for (std::size_t i = 0; i < size; ++i) {
    if (i) out += ", ";
    out += int_literal(i < values.size() ? values[i] : 0);
  }
  return out + "}";
}

Init& Init::field(const std::string& member, const std::string& value) {
  if (!body_.empty()) body_ += ", ";
  body_ += "." + member + " = " + value;
  return *this;
}

// A reference is the text's position in texts_, so entries must never be reordered or removed once
// handed out.
unsigned TextPool::add(const std::string& text) {
  auto it = index_.find(text);
  if (it != index_.end()) return it->second;
  unsigned ref = static_cast<unsigned>(texts_.size());
  texts_.push_back(text);
  index_[text] = ref;
  return ref;
}

std::string TextPool::definitions() const {
  std::string out = "namespace {\nconst char* const kTextPool[] = {\n";
  for (const std::string& text : texts_) out += "    " + string_literal(text) + ",\n";
  out += "};\n}  // namespace\n\n";
  out += "const char* text_of(TextRef ref) {\n"
         "  return ref < sizeof kTextPool / sizeof kTextPool[0] ? kTextPool[ref] : \"\";\n"
         "}\n";
  return out;
}

}  // namespace contentc
