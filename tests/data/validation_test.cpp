// The compiled world, table by table: every end marker and every count, and
// the rule tables (classes, races, titles, class changes, legends, regions,
// the ending) against the rules that read them. The content tables have
// their own checks in validate_<table>_test.cpp.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/table_counts.h"
#include "data/tables.h"
#include "validation_helpers.h"

namespace {

using validation::content_records;
using validation::label;
using validation::text;

// ---- End markers, and nothing before a marker that a walk would take for one.

TEST(EndMarkers, ItemAndCreatureTemplates) {
  // The record count includes the marker, so the marker sits at index count minus one. The checks
  // use both its number and its name, because code may stop at the one and a reader of the table
  // looks for the other.
  const Item& end = objects[objects_records - 1];
  EXPECT_EQ(end.type, 999);
  EXPECT_EQ(end.level, 0);  // never placed, never drawn by the pawn shop
  EXPECT_LE(end.rarity, 0);
  EXPECT_EQ(text(end.name), "EOL");
  // Counting by a walk over the records must give the same number as the arithmetic on the table's
  // size: with 500 records in all, both say 499.
  EXPECT_EQ(count_objects(objects, objects_records), content_records(objects_records));
  for (int i = 0; i < content_records(objects_records); ++i)
    EXPECT_LE(objects[i].type, 99) << label("objects", i, text(objects[i].name));

  // Creatures carry their end mark in the speed, not in a type, so here it is the speed of each
  // earlier record that has to stay below 999.
  const Creature& last = monsters[monsters_records - 1];
  EXPECT_EQ(last.speed, 999);
  EXPECT_EQ(text(last.name), "EOL");
  for (int i = 0; i < content_records(monsters_records); ++i)
    EXPECT_LE(monsters[i].speed, 998) << label("monsters", i, text(monsters[i].name));
}

TEST(EndMarkers, Texts) {
  // Both text tables share one record type, so one loop can check them. The name is carried along
  // only to tell in a failure message which of the two is wrong.
  struct Table {
    const TextRecord* table;
    int records;
    const char* name;
  };
  for (auto [table, records, name] : {Table{gen, gen_records, "gen"}, Table{lore, lore_records, "lore"}}) {
    // A reference avoids copying the record; the pointer and the count in the loop variable are
    // copies, but they still lead to the real table.
    const TextRecord& end = table[records - 1];
    EXPECT_EQ(end.number, 999) << name;
    EXPECT_EQ(end.region, 99) << name;
    EXPECT_EQ(text(end.text), "EOL") << name;
    EXPECT_EQ(count_texts(table, records), content_records(records)) << name;
  }
}

TEST(EndMarkers, PlacesShopsHousesAndHarbours) {
  const Place& place = links[links_records - 1];
  EXPECT_EQ(place.region, 99);
  EXPECT_EQ(place.kind, 99);
  EXPECT_EQ(text(place.name), "END");
  // Neither field may hold 99 on its own before the marker, so a walk reaches the true end whether
  // it tests the region, the kind or both.
  for (int i = 0; i < content_records(links_records); ++i) {
    EXPECT_NE(links[i].region, 99) << label("links", i, text(links[i].name));
    EXPECT_NE(links[i].kind, 99) << label("links", i, text(links[i].name));
  }

  EXPECT_EQ(shops[shops_records - 1].kind, 999);
  EXPECT_EQ(text(shops[shops_records - 1].name), "EOL");
  // A sale record has no kind to mark; the first entry of its site list takes 999 instead.
  EXPECT_EQ(forsale[forsale_records - 1].site[0], 999);
  const Harbour& harbour = tr_ships[tr_ships_records - 1];
  EXPECT_EQ(harbour.town_map, 99);
  EXPECT_EQ(harbour.x, 99);
  EXPECT_EQ(harbour.y, 99);
  // Only the town map is bounded before the marker. The x and y of a harbour are left free, so a
  // walk has to go by the town map to be sure of the end.
  for (int i = 0; i < content_records(tr_ships_records); ++i) EXPECT_LE(tr_ships[i].town_map, 98);
}

TEST(EndMarkers, SpellsRecipesAndTrophies) {
  const Spell& end = spells[spells_records - 1];
  EXPECT_EQ(end.kind, 999);
  EXPECT_EQ(end.school, 99);  // no class learns it
  EXPECT_EQ(end.level, 255);
  EXPECT_EQ(count_spells(spells, spells_records, stdout), content_records(spells_records));

  const Recipe& recipe = recipes[recipes_records - 1];
  EXPECT_EQ(recipe.result, 999);
  EXPECT_EQ(recipe.tool, 999);
  EXPECT_EQ(count_recipes(recipes, recipes_records), content_records(recipes_records));

  EXPECT_EQ(trophies[trophies_records - 1].kind, 999);
  // The trophies are not counted by a walk here, so the bound on the kind alone shows that no
  // earlier record equals the marker.
  for (int i = 0; i < content_records(trophies_records); ++i) EXPECT_LE(trophies[i].kind, 998);
}

TEST(EndMarkers, SpellZeroRepeatsSpellOne) {
  // Three records are the least that make sense: spell 0, spell 1 and the marker. With two,
  // spells[1] would be the marker itself, and with one it would lie past the end.
  if (spells_records < 3) GTEST_SKIP() << "no spells yet";
  // These are copies, so the number can be changed below without touching the table that the other
  // tests read.
  Spell zero = spells[0], one = spells[1];
  EXPECT_EQ(zero.number, 0);
  // The number is the one field in which the two may differ. Once it is made equal, a comparison
  // of the raw bytes covers the rest without naming each field.
  zero.number = one.number;
  EXPECT_EQ(std::memcmp(&zero, &one, sizeof zero), 0);
  EXPECT_STREQ(spells[1].name, "Burning Hands");
}

TEST(EndMarkers, MapZeroIsMapOne) { EXPECT_EQ(std::memcmp(maps[0], maps[1], sizeof maps[0]), 0); }

// ---- Classes.

struct ClassRow {
  // One expected row per class. Row i is compared with classes[i], so the order of the rows
  // matters as much as their values.
  const char* name;
  double step, factor;
  // A group of 0 means that the row leaves the group unchecked, not that it must be 0. Flags are
  // written as sums of bits: the Paladin's 2048 + 32 is 2080. The eight rows with 2048 are the
  // eight classes that the creation menu test expects.
  int hp, mana, spell_level, flags, weapon, regen, school, group;
  // At most four pairs, since the record has four places for them; a shorter list means that the
  // remaining places must be zero.
  std::vector<std::pair<int, int>> kit;     // slot, item link
  // Levels are written here as positive numbers, while the record stores them negated.
  std::vector<std::pair<int, int>> skills;  // skill, level
};

// Rows count from 0, but class ids in the titles and class changes count from 1: the Fighter in
// row 0 is class 1 and the Noble in row 10 is class 11.
const ClassRow kClasses[12] = {
    {"Fighter", 100, 1.2, 10, 0, 0, 2048, 1, 0, 0, 1, {{2, 2}, {12, 3}, {4, 8}}, {{2, 2}}},
    {"Paladin", 175, 1.3, 10, 5, 9, 2048 + 32, 24, 3, 4, 2, {{2, 4}, {12, 3}, {4, 8}}, {{9, 1}, {10, 1}, {4, 2}}},
    {"Ranger", 150, 1.25, 8, 5, 8, 2048, 16, 2, 5, 3, {{2, 5}, {12, 6}, {4, 8}}, {{1, 2}, {5, 1}, {11, 1}, {15, 1}}},
    {"Cleric", 125, 1.25, 6, 5, 1, 2048 + 2, 24, 0, 4, 4, {{2, 7}, {12, 6}, {4, 8}, {1, 10}}, {{4, 2}, {9, 2}}},
    {"Druid", 115, 1.25, 6, 5, 1, 2048 + 1024 + 2, 15, 2, 5, 5, {{2, 9}, {12, 6}, {4, 8}, {1, 10}}, {{4, 2}, {5, 1}, {11, 1}}},
    {"Mage", 200, 1.4, 4, 5, 1, 2048 + 2, 25, 0, 6, 6, {{2, 10}, {12, 6}, {4, 8}, {1, 11}}, {{8, 2}}},
    {"Monk", 150, 1.3, 4, 0, 0, 2048 + 1, 0, 0, 0, 0, {{4, 8}, {1, 10}}, {}},
    {"Assassin", 100000, 1.3, 6, 0, 0, 8, 21, 0, 0, 7, {}, {}},
    {"Hierophant", 500000, 1.3, 6, 5, 1, 512 + 256 + 128 + 64, 15, 0, 5, 0, {}, {}},
    {"Cavalier", 500000, 1.2, 12, 0, 0, 16, 1, 0, 0, 0, {}, {}},
    {"Noble", 1000000, 1.3, 10, 0, 0, 4, 1, 0, 0, 0, {}, {}},
    {"Enchanter", 200, 1.4, 4, 5, 1, 2048 + 2, 1, 0, 12, 0, {{2, 11}, {12, 6}, {4, 8}, {1, 10}}, {{2, 2}}},
};

TEST(Classes, EveryFieldAsTheRulesGiveIt) {
  for (int i = 0; i < 12; ++i) {
    const ClassRecord& c = classes[i];
    const ClassRow& want = kClasses[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(text(c.name), want.name);
    // Ten characters is the limit, and "Hierophant" uses all of them.
    EXPECT_LE(std::strlen(text_of(c.name)), 10u);
    // This comparison allows for the last bits of rounding, so a factor such as 1.3 need not have
    // come from the very same calculation.
    EXPECT_DOUBLE_EQ(c.first_step, want.step);
    EXPECT_DOUBLE_EQ(c.step_factor, want.factor);
    EXPECT_EQ(c.hit_points, want.hp);
    EXPECT_EQ(c.start_mana, want.mana);
    EXPECT_EQ(c.first_spell_level, want.spell_level);
    EXPECT_EQ(c.flags, want.flags);
    EXPECT_EQ(c.favoured_weapon, want.weapon);
    EXPECT_EQ(c.regen_bonus, want.regen);
    EXPECT_EQ(c.spell_school, want.school);
    // Skipped for the Monk, Hierophant, Cavalier, Noble and Enchanter, whose rows give no group.
    if (want.group) {
      EXPECT_EQ(c.group, want.group);
    }
    for (int r : c.reserved) EXPECT_EQ(r, 0);
    for (int b : c.bonus_skills) EXPECT_EQ(b, 0);
    EXPECT_EQ(c.bonus_skill_level, 0);
    // The four places are filled from the front. The Fighter has three kit pairs and one skill, so
    // k = 3 expects slot 0 and item 0, and k = 1 to 3 expect skill 0 at level 0.
    for (int k = 0; k < 4; ++k) {
      bool kit = k < static_cast<int>(want.kit.size());
      EXPECT_EQ(c.start_slots[k], kit ? want.kit[k].first : 0);
      EXPECT_EQ(c.start_items[k], kit ? want.kit[k].second : 0);
      bool skill = k < static_cast<int>(want.skills.size());
      EXPECT_EQ(c.start_skills[k], skill ? want.skills[k].first : 0);
      // The Paladin's pair {9, 1} must therefore appear as skill 9 with level -1.
      EXPECT_EQ(c.start_skill_levels[k], skill ? -want.skills[k].second : 0);  // -level: exact
    }
    bool grows = i == 6 || i == 9;  // the Monk and the Cavalier
    const int levelup[4] = {2, 3, 15, 16};
    // The other ten classes must hold zeros in all four places, so a stray skill in their records
    // fails too.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.levelup_skills[k], grows ? levelup[k] : 0);
  }
}

TEST(Classes, FlagOwnersAndTheCreationMenu) {
  // Finds the name of the last class with the flag. A class further down the table that also had
  // the bit would take over the answer, so the order of the table counts. No owner at all gives an
  // empty name.
  auto last_with = [](int flag) {
    int last = -1;
    for (int i = 0; i < 12; ++i)
      if (classes[i].flags & flag) last = i;
    // The -1 has to be caught before it is used as an index.
    return last < 0 ? std::string() : text(classes[last].name);
  };
  EXPECT_EQ(last_with(kAssassinFlag), "Assassin");
  EXPECT_EQ(last_with(kCavalierFlag), "Cavalier");
  EXPECT_EQ(last_with(kHierophantFlag), "Hierophant");
  EXPECT_EQ(last_with(kNobleFlag), "Noble");
  std::vector<std::string> menu;
  for (const ClassRecord& c : classes)
    if (c.flags & kChoosable) menu.push_back(text(c.name));
  // Comparing whole lists checks the order as well as the membership: the menu follows the table,
  // with the Enchanter last although four classes without the bit stand before it.
  EXPECT_EQ(menu, (std::vector<std::string>{"Fighter", "Paladin", "Ranger", "Cleric", "Druid", "Mage", "Monk",
                                            "Enchanter"}));
}

TEST(Classes, SpellSchoolsHaveFirstLevelSpells) {
  if (spells_records < 3) GTEST_SKIP() << "no spells yet";
  for (const ClassRecord& c : classes) {
    // School 0 belongs to classes without spells of their own, such as the Fighter, and needs no
    // match.
    if (c.spell_school == 0) continue;
    bool found = false;
    // Starts at 1 because spell 0 only repeats spell 1, and ends before the marker.
    for (int i = 1; i < content_records(spells_records); ++i)
      found = found || (spells[i].school == c.spell_school && spells[i].level == 1);
    EXPECT_TRUE(found) << text(c.name) << " school " << c.spell_school;
  }
}

TEST(Classes, StartingKitNamesItsTemplates) {
  if (!validation::has_item_templates()) GTEST_SKIP() << "no item templates yet";
  // Maps an item link to the name and type of its template. A type of 0 means that only the name
  // is checked.
  const std::map<int, std::pair<const char*, int>> kit = {
      {1, {"Dagger", 21}},          {2, {"Short_Sword", 1}}, {3, {"Ringmail", 2}}, {4, {"Hammer", 0}},
      {5, {"Short_Bow", 0}},        {6, {"Leather", 2}},     {7, {"Mace", 0}},     {8, {"Potion of Healing", 0}},
      {9, {"Halberd", 0}},          {10, {"Wand of Pine", 0}}, {11, {"Staff of Smiting", 0}}};
  for (const ClassRecord& c : classes)
    for (int link : c.start_items) {
      // Unused places of the kit hold link 0, which names no item.
      if (link == 0) continue;
      const Item* item = validation::template_with_link(link);
      // These two stop the test instead of going on: the lines below read through the pointer, and
      // at() would throw for a link that the map above lacks.
      ASSERT_NE(item, nullptr) << text(c.name) << " starts with link " << link;
      ASSERT_TRUE(kit.count(link)) << link;
      EXPECT_EQ(text(item->name), kit.at(link).first);
      if (kit.at(link).second) {
        EXPECT_EQ(item->type, kit.at(link).second) << text(item->name);
      }
    }
  // The search returns the first match, so this also shows that record 0 does not carry link 1.
  EXPECT_EQ(validation::template_with_link(1), &objects[1]);  // the Dagger is record 1
}

// ---- Races, titles, class changes, legends, regions, the ending.

TEST(Races, ModifiersInOrder) {
  // Both orders are fixed: row i must be races[i] and column k its mod[k]. The right numbers in
  // swapped places fail.
  const std::pair<const char*, std::array<int, 6>> want[5] = {{"Human", {1, -1, 0, 0, 0, 0}},
                                                              {"Elf", {-1, 1, -1, 0, 1, 1}},
                                                              {"Half-Elf", {0, 0, 0, 0, 1, -1}},
                                                              {"Dwarf", {1, 1, 1, -1, -1, -1}},
                                                              {"Hobbit", {-1, 2, 1, -1, -1, 0}}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(text(races[i].name), want[i].first);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(races[i].mod[k], want[i].second[k]) << want[i].first << " " << k;
  }
}

TEST(Titles, EveryClassCoveredFromLevelOneInOrder) {
  // The loop below runs to a fixed 136, so a shorter table has to stop the test here. With the
  // marker the table has 137 records.
  ASSERT_EQ(content_records(titles_records), 136);
  EXPECT_EQ(titles[titles_records - 1].class_id, 99);
  std::map<int, int> per_class;
  for (int i = 0; i < 136; ++i) {
    const Title& t = titles[i];
    SCOPED_TRACE(label("titles", i, text(t.male)));
    ASSERT_GE(t.class_id, 1);
    ASSERT_LE(t.class_id, 12);
    // The count is read before it is raised, and a class not met yet starts at 0, so this branch
    // takes the first title of each class. The two branches together demand one unbroken run per
    // class with rising ids: a class that came back after another would fail the equality in the
    // second branch.
    if (per_class[t.class_id]++ == 0) {
      EXPECT_EQ(t.lowest_level, 1);
      if (i > 0) {
        EXPECT_GT(t.class_id, titles[i - 1].class_id);
      }
    } else {
      EXPECT_EQ(t.class_id, titles[i - 1].class_id);
      // Strictly rising, so no two titles of a class begin at the same level.
      EXPECT_GT(t.lowest_level, titles[i - 1].lowest_level);
    }
    for (TextRef ref : {t.male, t.female}) {
      EXPECT_FALSE(text(ref).empty());
      EXPECT_LE(text(ref).size(), 25u);
    }
  }
  for (int c = 1; c <= 12; ++c) {
    // A class without any title reads as 0 from the map and fails this lower bound.
    EXPECT_GE(per_class[c], 7) << "class " << c;
    EXPECT_LE(per_class[c], 17) << "class " << c;
  }
}

TEST(Titles, TheFightersAsGiven) {
  const std::tuple<int, const char*, const char*> want[] = {
      {1, "Veteran", "Veteran"},     {2, "Warrior", "Warrior"},   {5, "Swordsman", "Swordmaiden"},
      {8, "Hero", "Heroine"},        {11, "Swashbuckler", "Swashbuckler"}, {14, "Myrmidon", "Myrmidon"},
      {17, "Champion", "Champion"},  {20, "Superhero", "Superhero"}, {23, "Lord", "Lady"}};
  // Declared outside the loop because its final value is needed: after nine titles it is 9, the
  // first record behind the Fighter's run, which must belong to another class.
  int i = 0;
  for (const auto& [level, male, female] : want) {
    EXPECT_EQ(titles[i].class_id, 1);
    EXPECT_EQ(titles[i].lowest_level, level);
    EXPECT_EQ(text(titles[i].male), male);
    EXPECT_EQ(text(titles[i].female), female);
    ++i;
  }
  EXPECT_NE(titles[i].class_id, 1);
}

TEST(ClassChanges, TheNineChanges) {
  // Each row holds the old class, the lowest level and the new class, with ids from 1. {5, 31, 9}
  // takes a Druid of level 31 to Hierophant, and {1, 16, 10} takes a Fighter of level 16 to
  // Cavalier.
  const int want[9][3] = {{4, 23, 11}, {6, 38, 11}, {7, 44, 11}, {9, 31, 11}, {10, 26, 11},
                          {5, 31, 9},  {1, 16, 10}, {2, 16, 10}, {3, 19, 10}};
  // Nine changes and the marker make ten records, so index 9 at the end of the test is the marker.
  ASSERT_EQ(content_records(class_changes_records), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(class_changes[i].from, want[i][0]) << i;
    EXPECT_EQ(class_changes[i].lowest_level, want[i][1]) << i;
    EXPECT_EQ(class_changes[i].to, want[i][2]) << i;
  }
  EXPECT_EQ(class_changes[9].from, 99);
}

TEST(DefaultScores, TheTwelveLegends) {
  // The legends stand in class order, one for each class. Experience is a double: the 2778370000
  // of the eighth row would not fit a signed 32-bit integer.
  const std::tuple<const char*, const char*, double> want[12] = {
      {"Elan of Marduk", "Lord", 836000},
      {"Gawaine of Radon", "Paladin", 3532000},
      {"Jason Thornblade", "Ranger Lord", 3841000},
      {"Amber of the Vale", "High Priestess", 1573000},
      {"Kesthler of the Wood", "The Great Druid", 38963515},
      {"Nina the Wise", "Wizardess", 48083000},
      {"Arslon", "Grand Master of Flowers", 1494197000},
      {"Galter the Feared", "Grandfather of Assassins", 2778370000},
      {"Rasper of Solat", "Hierophant of the Cabal", 1007690000},
      {"Ramoon of Talgon", "Cavalier", 39748460},
      {"Marduk", "King of Ostrevan", 1550292000},
      {"Syralia", "Grand Enchantress", 48083000}};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(text(default_scores[i].name), std::get<0>(want[i]));
    EXPECT_EQ(text(default_scores[i].title), std::get<1>(want[i]));
    EXPECT_DOUBLE_EQ(default_scores[i].exp, std::get<2>(want[i]));
  }
}

TEST(Regions, TheTwelveNamesThenAnEmptyOne) {
  const char* want[12] = {"The Northern Realm", "The Realm of Nichor", "The Olde Realm",
                          "The Northeast Wastes", "The Great Desert", "The Kobold Mountains",
                          "The Realm of Marduk", "The Realm of Larkon", "Radon Valley",
                          "The Realm of Talgon", "The Enchanted Lands", "The Valley of the Lumivars"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(regions[i], want[i]);
    EXPECT_LE(std::strlen(regions[i]), 30u);  // copied into the 31-byte place name
  }
  // Index 12 must be readable and hold an empty string; a null pointer would fail this comparison.
  EXPECT_STREQ(regions[12], "");
}

TEST(EndText, SevenLinesTwoBlanksAndTheClosingLine) {
  std::string story;
  for (int i = 0; i < 7; ++i) {
    std::string line = text(end_text[i]);
    EXPECT_FALSE(line.empty()) << i;
    EXPECT_LE(line.size(), 80u) << i;
    // The space joins the lines into running text, so a phrase that breaks across two lines is
    // still found below.
    story += line + " ";
  }
  // A blank line is stored as a single space, not as an empty string.
  EXPECT_EQ(text(end_text[7]), " ");
  EXPECT_EQ(text(end_text[8]), " ");
  EXPECT_EQ(text(end_text[9]), "_END_");
  // The unused entries are compared as raw references, not as text: each must be 0.
  for (int i = 10; i < 16; ++i) EXPECT_EQ(end_text[i], 0u);
  for (const char* must : {"50,000 gold pieces", "Gateway", "lumivars", "dark wizard"})
    EXPECT_NE(story.find(must), std::string::npos) << must;
}

}  // namespace
