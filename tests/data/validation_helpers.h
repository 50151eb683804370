// Small helpers for the tests that check the compiled world tables
// (validation_test.cpp and the validate_<table>_test.cpp files), included
// as "validation_helpers.h" from tests/data/.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "data/tables.h"

namespace validation {

// A fixed-width text field as a string, safe when it fills its field.
template <std::size_t N>
std::string text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

inline std::string text(TextRef ref) { return text_of(ref); }

// The records before the end marker of a table whose `_records` count
// includes the marker.
inline int content_records(int records_with_marker) { return records_with_marker - 1; }

// The item template carrying `link` (searched before the marker), or nullptr.
inline const Item* template_with_link(int link) {
  for (int i = 0; i < content_records(objects_records); ++i)
    if (objects[i].link == link) return &objects[i];
  return nullptr;
}

inline bool has_item_templates() { return content_records(objects_records) > 0; }

// Indices of the records of `table` (the first `count`) that satisfy `test`.
template <typename T, typename Test>
std::vector<int> indices_where(const T* table, int count, Test test) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i)
    if (test(table[i])) out.push_back(i);
  return out;
}

// "record 12 (Giant Rat)" style labels for failure messages.
inline std::string label(const std::string& table, int index, const std::string& name = "") {
  return table + " record " + std::to_string(index) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace validation
