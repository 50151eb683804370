// The `@`-headed text files: a header line of fields, then the text.
#pragma once

#include <string>
#include <vector>

#include "schema.h"

namespace contentc {

constexpr int kTextWidth = 258;

// Reads the texts; each record carries the header's fields and "text".
std::vector<Record> read_text_files(const Schema& header, const std::vector<std::string>& files);

}  // namespace contentc
