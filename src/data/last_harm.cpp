#include "data/last_harm.h"

#include <cstring>

namespace {
std::string harm_source;
}  // namespace

void note_harm(const char* name, std::size_t size) {
  harm_source.assign(name, strnlen(name, size));
  for (char& c : harm_source)
    if (c == '_') c = ' ';  // the tables join the words of some names
}

const std::string& last_harm() { return harm_source; }

void forget_harm() { harm_source.clear(); }
