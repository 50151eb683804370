// The static world: every table the game reads, compiled from content/ at
// build time. Nothing here is ever written. Tables that end with a marker
// record include it; the `*_records` counts include the marker too, so code
// and tests can bound their walks.
#pragma once

#include "data/records.h"

extern const Item objects[];
extern const int objects_records;
extern const Creature monsters[];
extern const int monsters_records;

constexpr int kMapCount = 19;
// maps[m][y][x]: stored row by row, the row being the map's second coordinate.
extern const int maps[kMapCount][101][101];

extern const TextRecord gen[];
extern const int gen_records;
extern const TextRecord lore[];
extern const int lore_records;

extern const Place links[];
extern const int links_records;
extern const char regions[13][33];  // twelve names and an empty one
extern const Shop shops[];
extern const int shops_records;
extern const HouseOffer forsale[];
extern const int forsale_records;
extern const Harbour tr_ships[];
extern const int tr_ships_records;

extern const Spell spells[];
extern const int spells_records;
extern const ClassRecord classes[12];
extern const Race races[5];
extern const Title titles[];
extern const int titles_records;
extern const ClassChange class_changes[];
extern const int class_changes_records;
extern const Recipe recipes[];
extern const int recipes_records;
extern const Trophy trophies[];
extern const int trophies_records;
extern const DefaultScore default_scores[12];
extern const TextRef end_text[16];  // the ending, closed by "_END_"
extern const TextRef sprites[326];  // sprite n is sprites[n], 1..325

extern const char* const female_names[28];
extern const char* const male_names[25];

// The text a reference points at.
const char* text_of(TextRef ref);
