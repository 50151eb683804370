// The spell book checked against the rules that read it: start-up walks it by
// number, the classes learn from their own school level by level, casting
// picks a spell by the beginning of its name, and every kind reads its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

constexpr int kSpells = 218;  // numbered 1..218; record 0 copies spell 1
constexpr int kEnchanter = 12;

std::string name_of(const Spell& s) { return validation::text(s.name); }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string describe(int i) { return validation::label("spells", i, name_of(spells[i])); }

int top_level(int school) { return school == kEnchanter ? 31 : 35; }

std::vector<int> numbers_named(const std::string& name) {
  std::vector<int> found;
  for (int i = 1; i <= kSpells; ++i)
    if (name_of(spells[i]) == name) found.push_back(i);
  return found;
}

TEST(Spells, EveryRecordCarriesItsOwnNumber) {
  ASSERT_EQ(validation::content_records(spells_records), kSpells + 1);  // with record 0
  for (int i = 0; i <= kSpells; ++i) {
    EXPECT_EQ(spells[i].number, i) << describe(i);
    EXPECT_FALSE(name_of(spells[i]).empty()) << describe(i);
  }
}

TEST(Spells, SchoolsHaveTheirSizesAndLevels) {
  std::map<int, int> size;
  for (int i = 1; i <= kSpells; ++i) {
    const Spell& s = spells[i];
    ++size[s.school];
    EXPECT_GE(s.level, 1) << describe(i);
    EXPECT_LE(s.level, top_level(s.school)) << describe(i);
  }
  EXPECT_EQ(size, (std::map<int, int>{{4, 42}, {5, 39}, {6, 59}, {kEnchanter, 78}}));
}

// A caster gains a spell at every level-up, so each school offers something new
// at every level from 1 up to its highest; every class that casts finds its
// school here (a Paladin starts on the cleric's first levels, a Ranger and a
// Hierophant on the druid's).
TEST(Spells, EverySchoolOffersSpellsAtEveryLevel) {
  for (const ClassRecord& c : classes) {
    if (c.spell_school == 0) continue;
    std::set<int> levels;
    for (int i = 1; i <= kSpells; ++i)
      if (spells[i].school == c.spell_school) levels.insert(spells[i].level);
    for (int l = 1; l <= top_level(c.spell_school); ++l)
      EXPECT_TRUE(levels.count(l)) << text_of(c.name) << " finds no spell of level " << l;
  }
}

TEST(Spells, CostsFollowTheLevelButForAFewGreatWorkings) {
  int exceptions = 0;
  int costliest = 0;
  for (int i = 1; i <= kSpells; ++i) {
    const Spell& s = spells[i];
    EXPECT_GE(s.cost, 1) << describe(i);
    if (s.cost != 5 * s.level) ++exceptions;
    costliest = std::max<int>(costliest, s.cost);
  }
  EXPECT_LE(exceptions, 19);
  EXPECT_EQ(costliest, 255);
}

TEST(Spells, TheNamesTheRulesRelyOn) {
  EXPECT_EQ(spells[1].school, 6) << "Burning Hands is the mage's";

  auto blink = numbers_named("Blink");
  ASSERT_EQ(blink.size(), 1u);
  EXPECT_EQ(spells[blink[0]].kind, 1);
  EXPECT_EQ(spells[blink[0]].value, 0);

  auto teleport = numbers_named("Teleport");
  ASSERT_EQ(teleport.size(), 1u);
  EXPECT_EQ(spells[teleport[0]].kind, 5);
  EXPECT_EQ(spells[teleport[0]].value, 1);

  auto light = numbers_named("Light");
  auto lightning = numbers_named("Lightning");
  ASSERT_EQ(light.size(), 1u);
  ASSERT_EQ(lightning.size(), 1u);
  EXPECT_EQ(spells[light[0]].school, spells[lightning[0]].school);

  auto super_mana = numbers_named("Super Mana");
  ASSERT_EQ(super_mana.size(), 2u);
  EXPECT_EQ(spells[super_mana[0]].school, kEnchanter);
  EXPECT_EQ(spells[super_mana[1]].school, kEnchanter);
  EXPECT_NE(spells[super_mana[0]].level, spells[super_mana[1]].level);
}

// A spell is chosen by the beginning of its name, case ignored; a name that
// begins another in the same school can be cast only while the other is not
// known. Only the pairs the rules are built around may do so.
TEST(Spells, NoNameBeginsAnotherInItsSchool) {
  const std::set<std::pair<std::string, std::string>> allowed = {{"light", "lightning"},
                                                                 {"super mana", "super mana"}};
  for (int i = 1; i <= kSpells; ++i)
    for (int j = 1; j <= kSpells; ++j) {
      if (i == j || spells[i].school != spells[j].school) continue;
      std::string a = lower(name_of(spells[i]));
      std::string b = lower(name_of(spells[j]));
      if (b.rfind(a, 0) == 0) {
        EXPECT_TRUE(allowed.count({a, b})) << describe(i) << " begins " << describe(j);
      }
    }
}

// Learning insists on a choice, and two spells of one name can never be told
// apart. A caster picks one spell per level, so at reach L he knows at most
// L - 1 spells; while both twins are within reach there must be at least L
// spells with a name of their own, so that one of them is always left.
TEST(Spells, TwinNamesAreNeverTheOnlyChoice) {
  for (int school : {4, 5, 6, kEnchanter}) {
    std::map<std::string, int> uses;
    for (int i = 1; i <= kSpells; ++i)
      if (spells[i].school == school) ++uses[lower(name_of(spells[i]))];
    for (int reach = 1; reach <= 55; ++reach) {
      int distinct = 0;
      std::map<std::string, int> twins_in_reach;
      for (int i = 1; i <= kSpells; ++i) {
        if (spells[i].school != school || spells[i].level > reach) continue;
        std::string name = lower(name_of(spells[i]));
        if (uses[name] == 1) ++distinct;
        else ++twins_in_reach[name];
      }
      for (const auto& [name, n] : twins_in_reach)
        if (n >= 2) {
          EXPECT_GE(distinct, reach) << "school " << school << ": '" << name << "' at reach " << reach;
        }
    }
  }
}

struct KindRange {
  int kind;
  int lo, hi;
};

TEST(Spells, KindsAndValuesStayInTheirRanges) {
  const std::vector<KindRange> ranges = {
      {0, 0, 0},    {1, 0, 0},    {2, 5, 30},    {3, 5, 15},     {4, 20, 175},   {5, 1, 1},
      {6, 0, 0},    {7, 1, 86},   {8, 0, 20},    {9, 40, 200},   {10, 0, 0},     {11, 10, 255},
      {12, 150, 255}, {13, 250, 500}, {14, 500, 500}, {15, 101, 2104}};
  std::map<int, int> count;
  for (int i = 1; i <= kSpells; ++i) {
    const Spell& s = spells[i];
    ++count[s.kind];
    ASSERT_GE(s.kind, 0) << describe(i);
    ASSERT_LE(s.kind, 15) << describe(i);
    const KindRange& r = ranges[s.kind];
    int v = s.kind == 7 ? (s.value & 0xff) : s.value;
    EXPECT_GE(v, r.lo) << describe(i);
    EXPECT_LE(v, r.hi) << describe(i);
    if (s.kind == 0) {
      EXPECT_TRUE(s.heal > 0 || s.food > 0) << describe(i) << " would do nothing";
    }
    if (s.kind == 3) {
      EXPECT_TRUE(s.value == 5 || s.value == 15) << describe(i);
    }
    if (s.kind == 12) {
      EXPECT_TRUE(s.value == 150 || s.value == 255) << describe(i);
    }
    if (s.kind == 15) {
      EXPECT_EQ(s.school, kEnchanter) << describe(i);
      EXPECT_GE(s.value / 100, 1) << describe(i);
      EXPECT_LE(s.value / 100, 21) << describe(i) << " is no bonus kind";
    }
  }
  EXPECT_EQ(count[7], 71);
  EXPECT_EQ(count[15], 77);
}

TEST(Spells, TheEnchanterSchoolIsSigilsAndOneRecollection) {
  std::vector<int> other;
  for (int i = 1; i <= kSpells; ++i)
    if (spells[i].school == kEnchanter && spells[i].kind != 15) other.push_back(i);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(spells[other[0]].kind, 7);
}

// Codes 31 and 35 act nowhere (31 is the altars' own, 35 has no effect), so a
// spell calling them would take mana for nothing.
TEST(Spells, EffectSpellsCallEffectsThatAct) {
  bool recipes_taught = false;
  for (int i = 1; i <= kSpells; ++i) {
    if (spells[i].kind != 7) continue;
    int code = spells[i].value & 0xff;
    EXPECT_NE(code, 31) << describe(i);
    EXPECT_NE(code, 35) << describe(i);
    recipes_taught |= code == 79;
  }
  EXPECT_TRUE(recipes_taught) << "a spell should recall recipes (effect 79)";
}

}  // namespace
