// The temple: healing, prayer for mana, the alignment restored, curses
// lifted, and the way into the Hierophants for those who qualify.
#pragma once

#include "data/records.h"

constexpr double kHealingFee = 100;
constexpr double kPrayerFee = 500;
constexpr double kUncurseFeePerPlus = 1000;

// One visit; `name` is the temple's.
void temple(const char* name);

// Option 1: for 100 gold, full hit points (twice over for a druid). False
// when the gold does not cover it.
bool temple_heal();
// Option 2: for 500 gold, full mana (twice over for a class the temples
// favour), paid even by a character without mana.
bool temple_prayer();
// What restoring the alignment costs: 500 for every point below 100.
double alignment_price();
// Option 3: needs more gold than the price.
bool restore_alignment();
// What lifting the item's curse costs (0 for an item that is not cursed).
double uncurse_price(const Item& item);
