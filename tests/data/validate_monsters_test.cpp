// The creature templates and the given names, checked against the rules that
// read them: the draws of encounters, dungeon stocking and summons must always
// find a fitting template, the towns must stay peaceful, and the creatures the
// stables, spells, temple and the last battle name must be where they look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

// Walks the built-in creature table directly, with no game state set up. Small helpers turn a
// character level or a dungeon level into a band of creature levels and search the first 162
// records for one that fits. The tests then hold the table to fixed positions and value ranges, so
// moving a record can break them even when its contents stay right. They only read the table and
// share no changing state, so they can run in any order.
constexpr int kTemplates = 185;  // 0..184, then the end record
constexpr int kWanderers = 162;  // 0..161 are drawn by u_random(162)

std::string name_of(const Creature& c) { return validation::text(c.name); }

// Of the kinds the field check below allows, 0, 1, 2, 3 and 5 are hostile and 10 is not.
bool hostile(const Creature& c) { return c.attack_kind <= 9; }

bool is_dragon_picture(int sprite) { return sprite >= 153 && sprite <= 159; }

std::string describe(int i) { return validation::label("monsters", i, name_of(monsters[i])); }

struct Window {
  int lo;
  int hi;
  bool operator==(const Window&) const = default;
};

// The levels an overland encounter draws from, for a character's level.
Window encounter_window(int char_level) {
  // Integer division gives three character levels one band: 78, 79 and 80 all give 26, hence
  // 20..26.
  int l = char_level / 3;
  int lo = std::clamp(l - 6, 1, 20);
  // At character levels 1 and 2 l is 0 while lo is 1. Without the max the window would end below
  // its start and match nothing.
  return {lo, std::max(l, lo)};
}

// The levels a dungeon level is stocked from.
Window stocking_window(int dlevel, int difficulty) {
  // Difficulty counts in full but depth only by quarters: at difficulty 20, dungeon level 3 gives
  // s = 20 and the band 15..20, and level 4 gives 21 and 16..21.
  int s = dlevel / 4 + difficulty;
  // The cap of 20 keeps the band reaching down to levels that exist. Difficulty 255 would
  // otherwise ask for level 250 and up.
  int lo = std::clamp(s - 5, 1, 20);
  return {lo, std::max(s, lo)};
}

// Both ends of the window are inclusive. A fitting creature from record 162 onwards does not
// count, since the draws never reach it.
bool wanderer_in(Window w, bool hostile_only) {
  for (int i = 0; i < kWanderers; ++i) {
    const Creature& c = monsters[i];
    if (c.level >= w.lo && c.level <= w.hi && (!hostile_only || hostile(c))) return true;
  }
  return false;
}

// Gives the first match in the inclusive range, or -1, which must be ruled out before it is used
// as an index.
int find_named(const std::string& name, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (name_of(monsters[i]) == name) return i;
  return -1;
}

TEST(MonsterTable, HoldsTheTemplatesInOrderAndEndsWithTheMarker) {
  // Fatal on a mismatch, because the lines below index the table up to record 185.
  ASSERT_EQ(validation::content_records(monsters_records), kTemplates);
  for (int i = 0; i < kTemplates; ++i) EXPECT_EQ(monsters[i].number, i) << describe(i);
  EXPECT_EQ(monsters[kTemplates].speed, 999);
  EXPECT_EQ(name_of(monsters[kTemplates]), "EOL");
}

TEST(MonsterTable, EveryTemplateHasSoundFields) {
  const std::set<int> kinds = {0, 1, 2, 3, 5, 10};  // plain, magic-proof, sleep, poison, fear, peaceful
  for (int i = 0; i < kTemplates; ++i) {
    const Creature& c = monsters[i];
    SCOPED_TRACE(describe(i));
    EXPECT_GE(c.speed, 1);
    EXPECT_LE(c.speed, 4);
    EXPECT_GE(c.hp, 1);
    EXPECT_GE(c.damage, 1);
    EXPECT_GE(c.defence, 0);
    EXPECT_GE(c.missile, 0);
    EXPECT_GT(c.exp, 0.0);
    EXPECT_GE(c.exp_per_hp, 0.0);
    // Records 183 and 184 stand apart at level 99, far above the 1..30 of the other templates.
    if (i <= 182) {
      EXPECT_GE(c.level, 1);
      EXPECT_LE(c.level, 30);
    } else {
      EXPECT_EQ(c.level, 99);
    }
    EXPECT_TRUE(kinds.count(c.attack_kind)) << "attack kind " << int(c.attack_kind);
    EXPECT_TRUE((c.sprite >= 101 && c.sprite <= 166) || c.sprite == 7) << "sprite " << c.sprite;
    // strnlen returns the full field size when there is no terminator, so the strict comparison
    // demands one inside the field.
    EXPECT_LT(strnlen(c.name, sizeof c.name), sizeof c.name);
    EXPECT_FALSE(name_of(c).empty());
    EXPECT_EQ(c.service, 255);
    EXPECT_EQ(c.under, 7);
    for (int timer : {c.sleep, c.fear, c.dazzled, c.confused, c.poison}) EXPECT_EQ(timer, 0);
    EXPECT_EQ(c.reserved1, 0);
    EXPECT_EQ(c.reserved2, 0);
  }
}

TEST(MonsterTable, TownsfolkArePeacefulAndLookTheirPart) {
  // These 35 records are also the tail of the wanderers. Being peaceful, they can satisfy
  // wanderer_in only when hostile_only is false.
  for (int i = 127; i <= 161; ++i) {
    EXPECT_EQ(monsters[i].attack_kind, 10) << describe(i);
    EXPECT_TRUE(monsters[i].sprite >= 163 && monsters[i].sprite <= 165) << describe(i);
  }
  // The loop admits pictures 161 and 162 alone, so a set of two proves that both occur.
  std::set<int> commoner_pictures;
  for (int i = 163; i <= 182; ++i) {
    EXPECT_EQ(monsters[i].attack_kind, 10) << describe(i);
    EXPECT_TRUE(monsters[i].sprite == 161 || monsters[i].sprite == 162) << describe(i);
    commoner_pictures.insert(monsters[i].sprite);
  }
  EXPECT_EQ(commoner_pictures.size(), 2u) << "towns need both women and men";
}

TEST(MonsterTable, TheTemplesHealersCanBeMetInTownsAndJoin) {
  for (const char* healer :
       {"Acolyte", "Adept", "Priest", "Curate", "Perfect", "Canon", "Lama", "Patriarch", "High Priest"}) {
    // The search covers the town range only, so a healer of the right name elsewhere in the table
    // would not do.
    int i = find_named(healer, 127, 161);
    ASSERT_NE(i, -1) << healer;
    EXPECT_EQ(monsters[i].sprite, 164) << healer;
    EXPECT_EQ(monsters[i].attack_kind, 10) << healer;
  }
}

TEST(MonsterTable, MountsOfTheStablesHaveTheirPictures) {
  const struct {
    int number;
    int sprite;
  } mounts[] = {{121, 131}, {95, 148}, {72, 133}, {64, 138}, {109, 155}, {113, 159}};
  for (const auto& m : mounts) {
    EXPECT_EQ(monsters[m.number].sprite, m.sprite) << describe(m.number);
    // The bound is 19, not 9, so a mount may be hostile or peaceful.
    EXPECT_LE(monsters[m.number].attack_kind, 19) << describe(m.number);
  }
  EXPECT_NE(name_of(monsters[109]).find("Dragon"), std::string::npos);
  EXPECT_EQ(name_of(monsters[113]), "Platinum Dragon");
}

TEST(MonsterTable, SummonedCreaturesCanFightForTheParty) {
  const struct {
    int number;
    int sprite;  // 0: any picture
  } summoned[] = {{1, 0}, {11, 101}, {13, 112}, {78, 118}};
  for (const auto& s : summoned) {
    EXPECT_LE(monsters[s.number].attack_kind, 19) << describe(s.number);
    if (s.sprite) {
      EXPECT_EQ(monsters[s.number].sprite, s.sprite) << describe(s.number);
    }
  }
}

TEST(MonsterTable, ALumivarWandersAndCanJoin) {
  bool found = false;
  // Among the kinds the table may hold, only 10 lies in 10..19, so this needs a peaceful wanderer
  // with picture 132.
  for (int i = 0; i < kWanderers; ++i)
    if (monsters[i].sprite == 132 && monsters[i].attack_kind >= 10 && monsters[i].attack_kind <= 19) found = true;
  EXPECT_TRUE(found);
}

TEST(MonsterTable, EshterIsTheOneLastFoeAndTheGuardiansAreHostile) {
  // Comparing the two conditions checks both directions: record 184 must bear the name and no
  // other record may.
  for (int i = 0; i < kTemplates; ++i)
    EXPECT_EQ(name_of(monsters[i]) == "Eshter", i == 184) << describe(i);
  EXPECT_TRUE(hostile(monsters[184]));
  EXPECT_EQ(monsters[184].sprite, 166);
  EXPECT_TRUE(hostile(monsters[183]));
}

TEST(MonsterTable, OnlyDragonsAreCalledDragons) {
  // The rule runs one way: a dragon picture may belong to a creature whose name lacks the word.
  // The search is case-sensitive and matches anywhere in the name.
  for (int i = 0; i < kTemplates; ++i)
    if (name_of(monsters[i]).find("Dragon") != std::string::npos) {
      EXPECT_TRUE(is_dragon_picture(monsters[i].sprite)) << describe(i);
    }
}

TEST(LevelWindows, FormulasGiveTheKnownBands) {
  const struct {
    int char_level;
    Window expected;
  } encounters[] = {{1, {1, 1}}, {2, {1, 1}}, {15, {1, 5}}, {30, {4, 10}}, {78, {20, 26}}, {99, {20, 33}}};
  for (const auto& e : encounters) EXPECT_EQ(encounter_window(e.char_level), e.expected) << e.char_level;

  // Depths 4 and 5 fall in the same quarter, so at difficulty 30 both give s = 31. The lower end
  // of 26 is capped at 20.
  const struct {
    int dlevel, difficulty;
    Window expected;
  } stockings[] = {{1, 0, {1, 1}}, {3, 20, {15, 20}}, {4, 20, {16, 21}}, {4, 30, {20, 31}}, {5, 30, {20, 31}}};
  for (const auto& s : stockings)
    EXPECT_EQ(stocking_window(s.dlevel, s.difficulty), s.expected) << s.dlevel << "/" << s.difficulty;
}

std::string as_text(Window w) { return "[" + std::to_string(w.lo) + ", " + std::to_string(w.hi) + "]"; }

TEST(LevelWindows, EveryEncounterFindsAHostileCreature) {
  // Many levels share a window, so the set keeps each empty one once.
  std::set<std::string> empty_windows;
  for (int level = 1; level <= 400; ++level) {
    Window w = encounter_window(level);
    if (!wanderer_in(w, true)) empty_windows.insert(as_text(w));
  }
  // The message is evaluated only on failure, when the set has a member, so begin() can be
  // dereferenced there.
  EXPECT_TRUE(empty_windows.empty()) << "no hostile wanderer in " << *empty_windows.begin();
}

TEST(LevelWindows, EveryDungeonLevelCanBeStockedWithHostiles) {
  // After five peaceful groups every leader must be hostile, so a window
  // without a hostile wanderer would leave the stocking drawing for ever.
  std::set<std::string> empty_windows;
  for (int dlevel = 1; dlevel <= 10; ++dlevel)
    for (int difficulty = 0; difficulty <= 255; ++difficulty) {
      Window w = stocking_window(dlevel, difficulty);
      if (!wanderer_in(w, true)) empty_windows.insert(as_text(w));
    }
  EXPECT_TRUE(empty_windows.empty()) << "no hostile wanderer in " << *empty_windows.begin();
}

TEST(LevelWindows, HostilesOutsideTheTownRangeAtEveryLevel) {
  // Towns draw 127..161 and need them peaceful, so the danger comes from 0..126.
  for (int level = 1; level <= 30; ++level) {
    // Stricter than the window tests: a neighbouring level cannot stand in for a missing one.
    bool found = false;
    for (int i = 0; i <= 126; ++i)
      if (monsters[i].level == level && hostile(monsters[i])) found = true;
    EXPECT_TRUE(found) << "no hostile creature of level " << level;
  }
}

TEST(LevelWindows, SummonsByLevelFindACreature) {
  // The windows are 1..5, 6..10 and 11..15, and peaceful creatures count too.
  for (int l : {5, 10, 15}) EXPECT_TRUE(wanderer_in({l - 4, l}, false)) << "summon by level " << l;
}

// Mean hit points, blow and worth of the hostile wanderers in a band of levels.
struct BandMeans {
  double hp = 0, damage = 0, exp = 0;
  int count = 0;
};

BandMeans band_means(int lo, int hi) {
  BandMeans m;
  for (int i = 0; i < kWanderers; ++i) {
    const Creature& c = monsters[i];
    if (!hostile(c) || c.level < lo || c.level > hi) continue;
    m.hp += c.hp;
    m.damage += c.damage;
    // The mean of 1..hp is (hp + 1) / 2. With exp 10, exp_per_hp 2 and hp 9 the worth is 10 + 2 *
    // 10 / 2 = 20.
    m.exp += c.exp + c.exp_per_hp * (c.hp + 1) / 2.0;  // hit points are drawn from 1..hp
    ++m.count;
  }
  // An empty band keeps its zeros instead of dividing by zero; the caller tells it apart by count.
  if (m.count) m.hp /= m.count, m.damage /= m.count, m.exp /= m.count;
  return m;
}

TEST(MonsterCurve, DangerAndRewardGrowFromBandToBand) {
  BandMeans previous = band_means(1, 5);
  ASSERT_GT(previous.count, 0);
  // The bands run 6..10 up to 26..30, and each must strictly exceed the one just before it in all
  // three means.
  for (int lo = 6; lo <= 26; lo += 5) {
    BandMeans next = band_means(lo, lo + 4);
    SCOPED_TRACE("levels " + std::to_string(lo) + ".." + std::to_string(lo + 4));
    ASSERT_GT(next.count, 0);
    EXPECT_GT(next.hp, previous.hp);
    EXPECT_GT(next.damage, previous.damage);
    EXPECT_GT(next.exp, previous.exp);
    previous = next;
  }
}

TEST(MonsterCurve, ANewCharacterSurvivesTheFirstCreatures) {
  // The frailest new character (a Mage or Monk: 4 hit points, plus constitution
  // / 4) must live through the hardest blow of anything of level 1.
  for (int i = 0; i < kWanderers; ++i)
    if (monsters[i].level == 1 && hostile(monsters[i])) {
      // A blow of 3 leaves a character with 4 hit points at least 1.
      EXPECT_LE(monsters[i].damage, 3) << describe(i);
    }
}

void expect_names(const char* const* names, int count, const char* which) {
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    // A null pointer must not reach the std::string below. The assertion leaves only this helper,
    // so the other list is still checked.
    ASSERT_NE(names[i], nullptr) << which << " " << i;
    std::string n = names[i];
    EXPECT_FALSE(n.empty()) << which << " name " << i << " is missing";
    EXPECT_LE(n.size(), 15u) << which << " " << n;
    // The set is new for each call, so a name may stand in both lists but not twice in one.
    EXPECT_TRUE(seen.insert(n).second) << which << " " << n << " twice";
  }
}

TEST(GivenNames, TwentyEightWomenAndTwentyFiveMen) {
  expect_names(female_names, 28, "female");
  expect_names(male_names, 25, "male");
}

}  // namespace
