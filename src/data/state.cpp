#include "data/state.h"

#include <algorithm>
#include <climits>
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

void reset_state() {
  std::memset(&player, 0, sizeof player);
  std::memset(&stats, 0, sizeof stats);
}

void count_up(int& counter, long long amount) {
  const long long sum = static_cast<long long>(counter) + amount;
  counter = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
