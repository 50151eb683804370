#include "scores/statistics_screen.h"

#include <cstdio>
#include <ctime>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "ui/prompts.h"

namespace {

constexpr int kEnter = 13;
constexpr int kLeftLabel = 3, kLeftValue = 26, kPickedShare = 34;
constexpr int kRightLabel = 43, kRightValue = 66, kHitShare = 73;

void write_colored(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

void line(int label_column, int value_column, int row, const char* label, const char* value) {
  write_colored(label_column, row, 2, label);
  write_colored(value_column, row, 14, value);
}

void count_line(int label_column, int value_column, int row, const char* label, long value) {
  char text[24];
  std::snprintf(text, sizeof(text), "%ld", value);
  line(label_column, value_column, row, label, text);
}

void share_at(int column, int row, const char* format, double value) {
  char text[24];
  std::snprintf(text, sizeof(text), format, value);
  write_colored(column, row, 14, text);
}

void left_column() {
  const int L = kLeftLabel, V = kLeftValue;
  count_line(L, V, 3, "Monsters Killed:", stats.monsters_killed);
  count_line(L, V, 4, "Gold Looted:", stats.gold_looted);
  char played[48];
  convert_time(static_cast<long>(player.time_played) + end_time - start_time, played);
  line(L, V, 5, "Time Played:", played);
  count_line(L, V, 6, "Steps Taken:", stats.steps_taken);
  count_line(L, V, 7, "Hours Napped:", stats.hours_napped);
  count_line(L, V, 8, "Alcohol Consumed:", stats.alcohol_consumed);

  static const char* const kFinds[5] = {"Commons Picked Up:", "Uncommons Picked Up:",
                                        "Rares Picked Up:", "Very Rares Picked Up:",
                                        "Ultra Rares Picked Up:"};
  long all_finds = 0;
  for (int count : stats.picked_up) all_finds += count;
  for (int i = 0; i < 5; ++i) {
    count_line(L, V, 9 + i, kFinds[i], stats.picked_up[i]);
    share_at(kPickedShare, 9 + i, "(%5.2f%%)", share(stats.picked_up[i], all_finds));
  }

  count_line(L, V, 14, "Levels Cleared:", stats.levels_cleared);
  count_line(L, V, 15, "Dungeons Cleared:", stats.dungeons_cleared);
  count_line(L, V, 16, "Scrolls Read:", stats.scrolls_read);
  count_line(L, V, 17, "Potions Drunk:", stats.potions_drunk);
  count_line(L, V, 18, "Meals Eaten:", stats.meals_eaten);
  count_line(L, V, 19, "Damage Dealt:", stats.damage_dealt);
  count_line(L, V, 20, "Hardest Hit:", stats.hardest_hit);
  count_line(L, V, 21, "Damage Taken:", stats.damage_taken);
  count_line(L, V, 22, "Hardest Taken:", stats.hardest_taken);
}

void right_column() {
  const int L = kRightLabel, V = kRightValue;
  count_line(L, V, 3, "Items Sold:", stats.items_sold);
  count_line(L, V, 4, "Gold from Sales:", stats.gold_from_sales);
  count_line(L, V, 5, "Largest Sale:", stats.largest_sale);
  count_line(L, V, 6, "Interest Earned:", stats.interest_earned);
  count_line(L, V, 7, "Conversations:", stats.conversations);
  count_line(L, V, 8, "Items Identified:", stats.items_identified);
  count_line(L, V, 9, "Trophies Collected:", stats.trophy_count);

  const long swings = static_cast<long>(stats.total_hits) + stats.total_misses;
  count_line(L, V, 10, "Total Hits:", stats.total_hits);
  share_at(kHitShare, 10, "(%3.0f%%)", share(stats.total_hits, swings));
  count_line(L, V, 11, "Total Crits:", stats.total_crits);
  share_at(kHitShare, 11, "(%3.0f%%)", share(stats.total_crits, stats.total_hits));
  count_line(L, V, 12, "Total Misses:", stats.total_misses);
  share_at(kHitShare, 12, "(%3.0f%%)", share(stats.total_misses, swings));
}

}  // namespace

double share(long part, long whole) {
  if (whole == 0) return 0.0;
  return static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

void show_stats() {
  end_time = static_cast<int>(std::time(nullptr));
  textmode(0);
  write_colored(31, 1, 10, "Player Statistics:");
  left_column();
  right_column();
  while (readkey() != kEnter) {
  }
}
