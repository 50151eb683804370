// The bookkeeping of an item coming into the character's hands: the finding
// statistics, identification by chance, and the trophy counters that follow
// items by type and by link number.
#pragma once

#include "data/records.h"

// Adds 1 to the stats.picked_up band of the rarity, with the bands of the
// inventory screen (Common above 2500, Uncommon above 500, Rare above 100,
// Very Rare above 10, Ultra Rare 1 to 10). Nothing for a rarity of 0 or less.
void count_pick_up(int rarity);
// The same with the bands of packing straight from the map (Uncommon above
// 100, Rare above 50, Very Rare above 5).
void count_packed_pick_up(int rarity);

// Identifies an unidentified item by chance, with the character's Lore
// skill: a Common item always, rarer items by one to four draws. Items that
// are rolled when identified are left alone.
void identify_by_chance(Item& item);

// The trophy counters of items by type (kind 22), by link number (kind 25)
// and the link-number bit sets (kind 35).
void count_item_trophies(const Item& item);
