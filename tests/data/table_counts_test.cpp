// Counting the tables at start-up, on small tables and on the real world.
#include "data/table_counts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/tables.h"

namespace {

// Runs `count` with a memory stream and returns what it printed.
template <typename F>
std::string printed(F count) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  // The buffer and its size can be relied on only once the stream is flushed or closed, so closing
  // must come before the copy. The buffer is allocated by open_memstream and has to be freed here.
  count(out);
  std::fclose(out);
  std::string result(text, size);
  std::free(text);
  return result;
}

// The default kind merely has to differ from 999, the kind that ends a spell table.
Spell spell(int number, int kind = 4) {
  Spell s{};
  s.number = static_cast<byte>(number);
  s.kind = kind;
  return s;
}

TEST(TableCounts, SpellNumberMismatchIsReportedAndCountingGoesOn) {
  Spell table[9] = {spell(0), spell(1), spell(2), spell(3), spell(4), spell(6), spell(6), spell(7), spell(8, 999)};
  int count = -1;
  std::string out = printed([&](std::FILE* f) { count = count_spells(table, 9, f); });
  // Entry 5 carries number 6, so position 5 is reported, yet it still counts: entries 0 to 7 make
  // 8, and the marker at index 8 is left out.
  EXPECT_EQ(count, 8);
  EXPECT_EQ(out, "Spell number mismatch: 5\n");
}

TEST(TableCounts, EachTableStopsAtItsMarkerOrItsBound) {
  Item objects_fixture[4]{};
  // 998 here and 98 below sit one under the markers and must not stop a count.
  objects_fixture[0].type = 998;
  objects_fixture[2].type = 999;
  EXPECT_EQ(count_objects(objects_fixture, 4), 2);
  EXPECT_EQ(count_objects(objects_fixture, 1), 1);

  TextRecord texts[3]{};
  texts[1].region = 98;
  texts[2].region = 99;
  EXPECT_EQ(count_texts(texts, 3), 2);

  Recipe recipes_fixture[3]{};
  recipes_fixture[1].result = 999;
  EXPECT_EQ(count_recipes(recipes_fixture, 3), 1);

  Spell no_marker[2] = {spell(0), spell(1)};
  EXPECT_EQ(count_spells(no_marker, 2, stdout), 2);
}

TEST(TableCounts, RealTablesPrintTheFiveLines) {
  // The counts are globals that outlive a test, so they are cleared first. The last record of each
  // table is its marker, hence the minus one in the checks below.
  reset_table_counts();
  std::string out = printed([](std::FILE* f) { count_tables(f); });
  EXPECT_EQ(NO_OF_OBJECTS, objects_records - 1);
  EXPECT_EQ(TOTAL_OBJECTS, NO_OF_OBJECTS);
  EXPECT_EQ(NO_OF_GENS, gen_records - 1);
  EXPECT_EQ(NO_OF_LORE, lore_records - 1);
  EXPECT_EQ(recipe_count, recipes_records - 1);
  EXPECT_EQ(num_spells, spells_records - 1);
  std::string expected = "Object Count: " + std::to_string(NO_OF_OBJECTS) + "\nMessage Count: " +
                         std::to_string(NO_OF_GENS) + "\nLore Count: " + std::to_string(NO_OF_LORE) +
                         "\nRecipe Count: " + std::to_string(recipe_count) + "\nSpell Count: " +
                         std::to_string(num_spells) + "\n";
  EXPECT_EQ(out, expected);
  reset_table_counts();
  EXPECT_EQ(num_spells, 0);
  EXPECT_EQ(NO_OF_OBJECTS, 0);
}

}  // namespace
