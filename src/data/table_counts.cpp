/*
 * Counts the leading records of the static tables and keeps the results in globals. Each counter
 * walks from record 0 and stops at the first end marker or after `records` entries. count_tables
 * runs the counters in turn, storing and printing each result.
 */
#include "data/table_counts.h"

#include "data/spell_kinds.h"
#include "data/tables.h"

int NO_OF_OBJECTS = 0;
int TOTAL_OBJECTS = 0;
int NO_OF_GENS = 0;
int NO_OF_LORE = 0;
int recipe_count = 0;
int num_spells = 0;

// The bound is tested before the record is read, so table[records] is never touched. The marker
// itself is not counted.
int count_objects(const Item* table, int records) {
  int n = 0;
  while (n < records && table[n].type <= 998) ++n;
  return n;
}

int count_texts(const TextRecord* table, int records) {
  int n = 0;
  while (n < records && table[n].region <= 98) ++n;
  return n;
}

int count_recipes(const Recipe* table, int records) {
  int n = 0;
  while (n < records && table[n].result <= 998) ++n;
  return n;
}

int count_spells(const Spell* table, int records, std::FILE* out) {
  int n = 0;
  // A mismatch is only reported: a record at position 7 that holds number 9 prints 7 and still
  // counts.
  for (; n < records && table[n].kind != kSpellTableEnd; ++n)
    if (table[n].number != n) std::fprintf(out, "Spell number mismatch: %d\n", n);
  return n;
}

void count_tables(std::FILE* out) {
  NO_OF_OBJECTS = TOTAL_OBJECTS = count_objects(objects, objects_records);
  std::fprintf(out, "Object Count: %d\n", NO_OF_OBJECTS);
  NO_OF_GENS = count_texts(gen, gen_records);
  std::fprintf(out, "Message Count: %d\n", NO_OF_GENS);
  NO_OF_LORE = count_texts(lore, lore_records);
  std::fprintf(out, "Lore Count: %d\n", NO_OF_LORE);
  recipe_count = count_recipes(recipes, recipes_records);
  std::fprintf(out, "Recipe Count: %d\n", recipe_count);
  num_spells = count_spells(spells, spells_records, out);
  std::fprintf(out, "Spell Count: %d\n", num_spells);
}

void reset_table_counts() {
  NO_OF_OBJECTS = TOTAL_OBJECTS = NO_OF_GENS = NO_OF_LORE = recipe_count = num_spells = 0;
}
