// The statistics of blows: damage dealt and taken, the number of hits and the
// hardest of each.
#pragma once

// Statistics of damage dealt by the character: total, hit count, hardest.
void stats_do_damage(int n);
// Statistics of damage taken: total and hardest.
void stats_take_damage(int n);
