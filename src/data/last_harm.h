// What last hurt the character (a creature's name, "poison", "a dart trap"),
// so that a death can say what it was. Kept for the run only, never saved.
#pragma once

#include <cstddef>
#include <string>

// Notes a name read up to its NUL or the end of its field of `size` bytes
// (the creature records' names need not end in a NUL).
void note_harm(const char* name, std::size_t size);
template <std::size_t N>
void note_harm(const char (&name)[N]) {
  note_harm(name, N);
}

// Empty until something has hurt the character in this run.
const std::string& last_harm();
void forget_harm();
