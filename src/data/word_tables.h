// Tables of words indexed by a stored number (a type, a kind, an effect): a
// number outside the table, as a damaged record may hold, has no words.
#pragma once

#include <cstddef>

template <std::size_t N>
const char* word_of(const char* const (&words)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? words[index] : "";
}
