/*
 * Adds blows to the shared stats; a hardest value gives way only to a larger one.
 */
#include "scores/damage_statistics.h"

#include "data/state.h"

void stats_do_damage(int n) {
  count_up(stats.damage_dealt, n);
  count_up(stats.total_hits);
  if (n > stats.hardest_hit) stats.hardest_hit = n;
}

void stats_take_damage(int n) {
  count_up(stats.damage_taken, n);
  if (n > stats.hardest_taken) stats.hardest_taken = n;
}
