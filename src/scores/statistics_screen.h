// The statistics screen: the play counters kept in `stats`, with the shares of
// the finds by rarity and of hits, criticals and misses.
#pragma once

#include <string>
#include <vector>

// One counter of the screen: its label and value, and the share that follows
// some of them (empty for the others), with where each is drawn.
struct StatisticsLine {
  const char* label;
  int label_column;
  int value_column;
  int row;
  std::string value;
  int share_column;
  std::string share;
};

// The counters as they stand, the time played given in seconds.
std::vector<StatisticsLine> statistics_lines(long seconds_played);

// Shows the screen until Enter.
void show_stats();

// A share in percent, 0 when the whole is 0.
double share(long part, long whole);
