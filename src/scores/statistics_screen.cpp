/*
 * Builds the play counters as a list of positioned lines and then draws that list. show_stats sets
 * end_time first, because the time played handed to statistics_lines is worked out from it. The
 * left column is added before the right one, and show_stats draws the lines in that order. A share
 * belongs to the line added last, so an add_share call must directly follow the count_line it
 * refers to.
 */
#include "scores/statistics_screen.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/key_decoding.h"

namespace {

constexpr int kEscape = 27;  // leaves the screen as Enter does
// The widest left share, "(100.00%)", has 9 characters and fills columns 34 to 42, so it ends just
// before the right labels at 43. A longer format or a shifted column would run into them.
constexpr int kLeftLabel = 3, kLeftValue = 26, kPickedShare = 34;
constexpr int kRightLabel = 43, kRightValue = 66, kHitShare = 73;

void write_colored(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

using Lines = std::vector<StatisticsLine>;

// A new line starts with share column 0 and an empty share, which show_stats takes as nothing to
// draw.
void line(Lines& lines, int label_column, int value_column, int row, const char* label, std::string value) {
  lines.push_back({label, label_column, value_column, row, std::move(value), 0, {}});
}

void count_line(Lines& lines, int label_column, int value_column, int row, const char* label, long value) {
  line(lines, label_column, value_column, row, label, std::to_string(value));
}

// Works on lines.back(), so the list must not be empty. The format must take exactly one double.
void add_share(Lines& lines, int column, const char* format, double value) {
  char text[24];
  std::snprintf(text, sizeof(text), format, value);
  lines.back().share_column = column;
  lines.back().share = text;
}

void left_column(Lines& lines, long seconds_played) {
  const int L = kLeftLabel, V = kLeftValue;
  count_line(lines, L, V, 3, "Monsters Killed:", stats.monsters_killed);
  count_line(lines, L, V, 4, "Gold Looted:", stats.gold_looted);
  char played[48];
  convert_time(seconds_played, played);
  // The text is copied into a std::string, so the line outlives the local buffer.
  line(lines, L, V, 5, "Time Played:", played);
  count_line(lines, L, V, 6, "Steps Taken:", stats.steps_taken);
  count_line(lines, L, V, 7, "Hours Napped:", stats.hours_napped);
  count_line(lines, L, V, 8, "Alcohol Consumed:", stats.alcohol_consumed);

  static const char* const kFinds[5] = {"Commons Picked Up:", "Uncommons Picked Up:",
                                        "Rares Picked Up:", "Very Rares Picked Up:",
                                        "Ultra Rares Picked Up:"};
  // The sum has to be complete before the first share is taken. With 30 commons among 40 finds the
  // first line gets "(75.00%)"; with no finds share gives 0.
  long all_finds = 0;
  for (int count : stats.picked_up) all_finds += count;
  for (int i = 0; i < 5; ++i) {
    count_line(lines, L, V, 9 + i, kFinds[i], stats.picked_up[i]);
    add_share(lines, kPickedShare, "(%5.2f%%)", share(stats.picked_up[i], all_finds));
  }

  count_line(lines, L, V, 14, "Levels Cleared:", stats.levels_cleared);
  count_line(lines, L, V, 15, "Dungeons Cleared:", stats.dungeons_cleared);
  count_line(lines, L, V, 16, "Scrolls Read:", stats.scrolls_read);
  count_line(lines, L, V, 17, "Potions Drunk:", stats.potions_drunk);
  count_line(lines, L, V, 18, "Meals Eaten:", stats.meals_eaten);
  count_line(lines, L, V, 19, "Damage Dealt:", stats.damage_dealt);
  count_line(lines, L, V, 20, "Hardest Hit:", stats.hardest_hit);
  count_line(lines, L, V, 21, "Damage Taken:", stats.damage_taken);
  count_line(lines, L, V, 22, "Hardest Taken:", stats.hardest_taken);
}

void right_column(Lines& lines) {
  const int L = kRightLabel, V = kRightValue;
  count_line(lines, L, V, 3, "Items Sold:", stats.items_sold);
  count_line(lines, L, V, 4, "Gold from Sales:", stats.gold_from_sales);
  count_line(lines, L, V, 5, "Largest Sale:", stats.largest_sale);
  count_line(lines, L, V, 6, "Interest Earned:", stats.interest_earned);
  count_line(lines, L, V, 7, "Conversations:", stats.conversations);
  count_line(lines, L, V, 8, "Items Identified:", stats.items_identified);
  count_line(lines, L, V, 9, "Trophies Collected:", stats.trophy_count);

  // Widening total_hits first makes this a long addition, which avoids int overflow where long is
  // the wider type.
  const long swings = static_cast<long>(stats.total_hits) + stats.total_misses;
  count_line(lines, L, V, 10, "Total Hits:", stats.total_hits);
  add_share(lines, kHitShare, "(%3.0f%%)", share(stats.total_hits, swings));
  count_line(lines, L, V, 11, "Total Crits:", stats.total_crits);
  // Criticals are measured against hits, not swings: 40 hits, 10 of them critical, and 60 misses
  // give 40%, 25% and 60%.
  add_share(lines, kHitShare, "(%3.0f%%)", share(stats.total_crits, stats.total_hits));
  count_line(lines, L, V, 12, "Total Misses:", stats.total_misses);
  add_share(lines, kHitShare, "(%3.0f%%)", share(stats.total_misses, swings));
}

}  // namespace

// The conversion to double comes before the division, so 1 of 3 gives 33.33 and not 0.
double share(long part, long whole) {
  if (whole == 0) return 0.0;
  return static_cast<double>(part) * 100.0 / static_cast<double>(whole);
}

std::vector<StatisticsLine> statistics_lines(long seconds_played) {
  Lines lines;
  left_column(lines, seconds_played);
  right_column(lines);
  return lines;
}

void show_stats() {
  end_time = static_cast<int>(std::time(nullptr));
  textmode(0);
  write_colored(31, 1, 10, "Player Statistics:");
  // The time already stored plus the seconds since start_time: 3600 stored, a start at 1000 and an
  // end at 1600 give 4200. The stored time itself is not changed here.
  for (const StatisticsLine& l : statistics_lines(static_cast<long>(player.time_played) + end_time - start_time)) {
    write_colored(l.label_column, l.row, 2, l.label);
    write_colored(l.value_column, l.row, 14, l.value.c_str());
    if (!l.share.empty()) write_colored(l.share_column, l.row, 14, l.share.c_str());
  }
  // Starting from 0, which matches neither key, makes the loop read at least one key.
  for (int key = 0; key != keys::kEnter && key != kEscape;) key = readkey();
}
