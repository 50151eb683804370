// Writing C++ source: literals, designated initializers and the text pool
// behind TextRef.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace contentc {

std::string int_literal(long long value);
std::string double_literal(double value);
std::string string_literal(const std::string& text);
// "{a, b, c}" with the list padded by zeros to `size` entries.
std::string list_literal(const std::vector<long long>& values, std::size_t size);

// Builds "{.a = 1, .b = 2}". Members must come in the struct's order: the
// C++ compiler rejects any other order, which keeps schema and struct honest.
class Init {
 public:
  Init& field(const std::string& member, const std::string& value);
  std::string str() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

// Every constant text the tables refer to, each stored once; reference 0
// is the empty text.
class TextPool {
 public:
  TextPool() { add(""); }
  unsigned add(const std::string& text);
  std::string definitions() const;  // the pool array and text_of

 private:
  std::vector<std::string> texts_;
  std::map<std::string, unsigned> index_;
};

}  // namespace contentc
