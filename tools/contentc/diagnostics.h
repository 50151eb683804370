// Errors of the content compiler: every one names the file and line of the
// bad content, so a mistake in content/ reads like a compiler error.
#pragma once

#include <stdexcept>
#include <string>

namespace contentc {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

// Where a piece of content came from.
struct Location {
  std::string file;
  int line = 0;

  [[noreturn]] void fail(const std::string& message) const {
    throw ContentError(file, line, message);
  }
};

}  // namespace contentc
