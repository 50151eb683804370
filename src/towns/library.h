// The library: for a fee, a search of the lore or of the general texts for a
// word; the first text not yet read that holds it is shown on a scroll and
// counted as read.
#pragma once

constexpr double kLoreSearchFee = 500;
constexpr double kGeneralSearchFee = 100;
constexpr int kShortestSearch = 5;

// One visit; `name` is the library's.
void library(const char* name);
