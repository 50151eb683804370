#include "scores/damage_statistics.h"

#include "data/state.h"

void stats_do_damage(int n) {
  stats.damage_dealt += n;
  stats.total_hits += 1;
  if (n > stats.hardest_hit) stats.hardest_hit = n;
}

void stats_take_damage(int n) {
  stats.damage_taken += n;
  if (n > stats.hardest_taken) stats.hardest_taken = n;
}
