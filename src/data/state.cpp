#include "data/state.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

Player player;
Stats stats;

int& stat_counter(Stats& s, int index) {
  // The trophy rules address the counters as the record's ints in order;
  // an index outside the record falls back to the unused counter 5.
  static_assert(sizeof(Stats) % sizeof(int) == 0);
  constexpr int count = sizeof(Stats) / sizeof(int);
  if (index < 0 || index >= count) index = 5;
  return reinterpret_cast<int*>(&s)[index];
}

namespace {

constexpr std::size_t kPage = 4096;

// Zeroes a large record piece by piece, leaving alone the pieces that are
// zero already. The record starts zeroed and most of it (the maps of places
// not yet visited) stays so for long, so a new game takes no memory for the
// parts it has not used: a page that is only read stays unbacked.
void zero_pages_in_use(void* record, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(record);
  for (std::size_t at = 0; at < size; at += kPage) {
    const std::size_t len = std::min(kPage, size - at);
    unsigned char* piece = bytes + at;
    if (std::any_of(piece, piece + len, [](unsigned char b) { return b != 0; }))
      std::memset(piece, 0, len);
  }
}

}  // namespace

void reset_state() {
  zero_pages_in_use(&player, sizeof player);
  std::memset(&stats, 0, sizeof stats);
}

void count_up(int& counter, long long amount) {
  const long long sum = static_cast<long long>(counter) + amount;
  counter = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
