// The table counts taken at start-up, before the title screen: how many item
// templates, texts, recipes and spells the compiled world holds.
#pragma once

#include <cstdio>

#include "data/records.h"

extern int NO_OF_OBJECTS;
extern int TOTAL_OBJECTS;
extern int NO_OF_GENS;
extern int NO_OF_LORE;
extern int recipe_count;
extern int num_spells;

// Counts of one table, stopping at its end marker or, should a table lack
// one, at its last record.
int count_objects(const Item* table, int records);      // until a type above 998
int count_texts(const TextRecord* table, int records);  // while the region byte is at most 98
int count_recipes(const Recipe* table, int records);    // until a result above 998
// Until the kind 999; every record whose number byte is not its position
// is reported on `out` as "Spell number mismatch: <position>".
int count_spells(const Spell* table, int records, std::FILE* out);

// Counts the real tables into the globals and prints the five count lines.
void count_tables(std::FILE* out = stdout);

// Puts the counts back to 0.
void reset_table_counts();
