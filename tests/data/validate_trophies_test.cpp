// The trophies checked against the rules that award and count them: the
// quoted rows, the statistics counters the records name (which item use,
// pick-up, dressing up and talking feed), and the items they point at.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/tables.h"
#include "validation_helpers.h"

namespace {

constexpr int kTrophies = 60;

std::string name_of(const Trophy& t) { return validation::text(t.name); }
std::string description_of(const Trophy& t) { return validation::text(t.description); }
std::string describe(int i) { return validation::label("trophies", i, name_of(trophies[i])); }

constexpr int counter_index(std::size_t offset) { return static_cast<int>(offset / sizeof(int)); }

// A counter a trophy record names (a count, or a bit mask for kinds 35, 36
// and 38) and the record that names it.
struct Counter {
  int trophy;
  int index;
};

// Every counter a trophy makes the game keep, with the rule that feeds it.
std::vector<Counter> counters_named() {
  std::vector<Counter> out;
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    switch (t.kind) {
      case 8: case 9: case 22: case 25:
        out.push_back({i, t.p[2]});
        if (t.p[3] > 0) out.push_back({i, t.p[5]});
        break;
      case 34: out.push_back({i, t.p[7]}); break;
      case 35: case 36: out.push_back({i, t.p[2]}); break;
      case 38: out.push_back({i, t.p[3]}); break;
      default: break;
    }
  }
  return out;
}

// The counters no other rule keeps, which the trophies may therefore feed,
// and the four the trophies are meant to keep for the statistics screen.
bool free_for_trophies(int index) {
  auto in = [index](std::size_t offset, int count) {
    int first = counter_index(offset);
    return index >= first && index < first + count;
  };
  return in(offsetof(Stats, reserved5), 1) || in(offsetof(Stats, reserved21), 1) ||
         in(offsetof(Stats, reserved23), 4) || in(offsetof(Stats, reserved40), 14) ||
         in(offsetof(Stats, reserved57), 198) || index == counter_index(offsetof(Stats, alcohol_consumed)) ||
         index == counter_index(offsetof(Stats, scrolls_read)) ||
         index == counter_index(offsetof(Stats, potions_drunk)) ||
         index == counter_index(offsetof(Stats, meals_eaten));
}

const Item* linked(int link) { return validation::template_with_link(link); }

TEST(Trophies, SixtyThatCanAllBeAwarded) {
  ASSERT_EQ(validation::content_records(trophies_records), kTrophies);
  for (int i = 0; i < kTrophies; ++i) {
    // Kinds 0 and 41 and above are never awarded.
    EXPECT_GE(trophies[i].kind, 1) << describe(i);
    EXPECT_LE(trophies[i].kind, 40) << describe(i);
    EXPECT_FALSE(name_of(trophies[i]).empty()) << i;
    EXPECT_FALSE(description_of(trophies[i]).empty()) << describe(i);
  }
}

TEST(Trophies, QuotedRowsStandWhereTheyAreNamed) {
  struct Row {
    int number, kind;
    std::vector<int> p;
    std::string name, description;
  };
  const std::vector<Row> rows = {
      {0, 1, {10}, "Level 10", "Achieving level 10"},
      {5, 2, {}, "Flying High", "Obtaining a flying mount"},
      {11, 8, {23, 1000, 4}, "Bottom's up", "Drinking 1,000 alcoholic drinks"},
      {19, 15, {1}, "Homeowner", "Paying off a house"},
      {45, 35, {266, 277, 40}, "Ring Collector", "Collecting all 12 birthstone rings"},
      {59, 40, {}, "Completionist", "Completing all dungeons"},
  };
  for (const Row& r : rows) {
    const Trophy& t = trophies[r.number];
    EXPECT_EQ(t.kind, r.kind) << r.name;
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(t.p[k], k < r.p.size() ? r.p[k] : 0) << r.name << " p" << k + 1;
    EXPECT_EQ(name_of(t), r.name);
    EXPECT_EQ(description_of(t), r.description);
  }
}

TEST(Trophies, LevelTwentyComesAfterLevelTen) {
  int found = -1;
  for (int i = 0; i < kTrophies && found < 0; ++i)
    if (trophies[i].kind == 1 && trophies[i].p[0] == 20) found = i;
  EXPECT_GT(found, 0);
}

// Nothing else counts scrolls read, potions drunk or meals eaten: trophies of
// kind 8 on those item types keep the statistics screen's counters.
TEST(Trophies, ScrollsPotionsAndMealsAreCounted) {
  const std::map<int, int> counter_for_type = {{8, counter_index(offsetof(Stats, scrolls_read))},
                                               {3, counter_index(offsetof(Stats, potions_drunk))},
                                               {6, counter_index(offsetof(Stats, meals_eaten))}};
  for (const auto& [type, counter] : counter_for_type) {
    bool found = false;
    for (int i = 0; i < kTrophies; ++i)
      found |= trophies[i].kind == 8 && trophies[i].p[0] == type && trophies[i].p[2] == counter;
    EXPECT_TRUE(found) << "item type " << type << " into counter " << counter;
  }
}

// Counting rules add one per matching record, so a counter named twice would
// count every event twice; and a counter another rule keeps (kills, steps,
// the trophy list itself at 255 and above) must not be fed by item use.
TEST(Trophies, EachCounterIsFedByOneRuleOnly) {
  std::map<int, int> uses;
  for (const Counter& c : counters_named()) {
    EXPECT_GE(c.index, 0) << describe(c.trophy);
    EXPECT_LT(c.index, 255) << describe(c.trophy) << " would write into the trophy list";
    EXPECT_TRUE(free_for_trophies(c.index)) << describe(c.trophy) << " feeds counter " << c.index
                                            << ", which another rule keeps";
    ++uses[c.index];
  }
  for (const auto& [index, n] : uses) EXPECT_EQ(n, 1) << "counter " << index << " is fed " << n << " times";
}

TEST(Trophies, BitMasksFitTheirCounter) {
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind != 35 && t.kind != 36 && t.kind != 38) continue;
    int bits = t.p[1] - t.p[0] + 1;
    EXPECT_GE(bits, 1) << describe(i) << " would be awarded at once";
    EXPECT_LE(bits, 31) << describe(i);
  }
}

// A threshold of 0 is met on the first turn of every game.
TEST(Trophies, ThresholdsAreEarned) {
  const std::set<int> by_p1 = {1, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 19, 20,
                               21, 23, 24, 26, 28, 29, 30, 31, 32, 33, 37};
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    if (by_p1.count(t.kind)) {
      EXPECT_GE(t.p[0], 1) << describe(i);
    }
    if (t.kind == 8 || t.kind == 9 || t.kind == 22 || t.kind == 25) {
      EXPECT_GE(t.p[1], 1) << describe(i);
      if (t.p[3] > 0) {
        EXPECT_GE(t.p[4], 1) << describe(i);
      }
    }
    if (t.kind == 23) {
      EXPECT_LE(t.p[0], 6) << describe(i) << ": there are six attributes";
    }
  }
}

TEST(Trophies, ItemTypesTheyCountExist) {
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind != 8 && t.kind != 22) continue;
    bool exists = false;
    for (int k = 1; k < validation::content_records(objects_records); ++k) exists |= objects[k].type == t.p[0];
    EXPECT_TRUE(exists) << describe(i) << " counts item type " << t.p[0] << ", which no template has";
  }
}

// Items taken up are counted only while their rarity is positive, so every
// item a taking trophy names must be one that can be found.
TEST(Trophies, LinkedItemsExistAndCanBeCounted) {
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    std::vector<int> links;
    bool taken = t.kind == 25 || t.kind == 35;
    if (t.kind == 9 || t.kind == 25) {
      links.push_back(t.p[0]);
      if (t.p[3] > 0) links.push_back(t.p[3]);
    }
    if (t.kind == 34)
      for (int k = 0; k < 7; ++k)
        if (t.p[k] > 0) links.push_back(t.p[k]);
    if (t.kind == 35 || t.kind == 36 || t.kind == 38)
      for (int l = t.p[0]; l <= t.p[1]; ++l) links.push_back(l);
    if (t.kind == 38) links.push_back(t.p[2]);
    for (int link : links) {
      const Item* item = linked(link);
      ASSERT_NE(item, nullptr) << describe(i) << " names link " << link;
      if (taken) {
        EXPECT_GT(item->rarity, 0) << describe(i) << ": link " << link << " is never counted";
      }
    }
  }
}

// The birthstone rings are taken into the ring slots, the costumes into the
// armour slot (the only slot the talk rule reads besides the hand), and the
// set must be worn all at once in the slots the set rule looks at.
TEST(Trophies, CollectionsFitTheSlotsThatCountThem) {
  for (int link = 266; link <= 277; ++link) {
    const Item* ring = linked(link);
    ASSERT_NE(ring, nullptr) << link;
    EXPECT_EQ(ring->type, 4) << "birthstone ring " << link;
  }
  for (int i = 0; i < kTrophies; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind == 38)
      for (int l = t.p[0]; l <= t.p[1]; ++l) {
        const Item* costume = linked(l);
        ASSERT_NE(costume, nullptr) << describe(i) << " link " << l;
        EXPECT_EQ(costume->type, 2) << describe(i) << " link " << l;
      }
    if (t.kind == 34) {
      std::map<int, int> by_type;
      for (int k = 0; k < 7; ++k)
        if (const Item* piece = t.p[k] > 0 ? linked(t.p[k]) : nullptr) ++by_type[piece->type];
      const std::map<int, int> room = {{2, 1}, {4, 2}, {9, 2}, {10, 1}, {11, 1}, {12, 1}, {13, 1}};
      int belt = 0;
      for (const auto& [type, n] : by_type) {
        auto it = room.find(type);
        if (it == room.end()) belt += n;
        else EXPECT_LE(n, it->second) << describe(i) << ": too many pieces of type " << type;
      }
      EXPECT_LE(belt, 4) << describe(i);
    }
  }
}

TEST(Trophies, NamesFitTheListAndDescriptionsThePlaque) {
  for (int i = 0; i < kTrophies; ++i) {
    // The list writes the name at column 1 and the description at column 20;
    // the plaque is 34 characters wide.
    EXPECT_LE(name_of(trophies[i]).size(), 18u) << describe(i);
    EXPECT_LE(description_of(trophies[i]).size(), 34u) << describe(i);
  }
}

}  // namespace
