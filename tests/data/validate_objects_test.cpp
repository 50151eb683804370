// The item templates and the crafting recipes, checked against the rules that
// read them: the draws of drops, the pawn shop and the wishing effect must be
// able to succeed, every link another table names must resolve, the shops
// must fit their lists, and the names must survive a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

// Compares the item templates, and at the end the recipes, with numbers written into the tests.
// Many checks reach an item by its link rather than its index: linked() turns a link into a
// template or null, and a separate test keeps positive links unique so that a lookup has one
// answer. Other tests scan the whole table and filter by type, level, month and rarity to prove
// that at least one template, or not too many, would pass. The tests only read the tables and do
// not depend on one another's order.
constexpr int kTemplates = 874;  // 0..873, then the end record

std::string name_of(const Item& it) { return validation::text(it.name); }

std::string describe(int i) { return validation::label("objects", i, name_of(objects[i])); }

const Item* linked(int link) { return validation::template_with_link(link); }

// A code holds a kind in its hundreds and a figure in its last two digits. 2100 passes as kind 21
// with figure 0, while 99 fails as kind 0 and 2200 as kind 22.
bool valid_bonus_code(int code) { return code / 100 >= 1 && code / 100 <= 21 && code % 100 >= 0; }

int abs_level(const Item& it) { return std::abs(it.level); }

TEST(ObjectsTable, HasItsTemplatesAndAnEndRecordNoDrawCanTake) {
  // This count includes the end record, so it is 875, and record 874 can be read below.
  ASSERT_EQ(objects_records, kTemplates + 1);
  const Item& end = objects[kTemplates];
  // The type marks the end, while level 0 and a rarity of 0 or less fail the filters used for
  // drops and findable items.
  EXPECT_GT(end.type, 998);
  EXPECT_EQ(end.level, 0);
  EXPECT_LE(end.rarity, 0);
  // Types 17 and 18 are not allowed.
  const std::set<int> types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24, 25};
  for (int i = 0; i < kTemplates; ++i) {
    EXPECT_TRUE(types.count(objects[i].type)) << describe(i) << " has type " << objects[i].type;
    EXPECT_LT(strnlen(objects[i].name, sizeof objects[i].name), sizeof objects[i].name) << describe(i);
  }
}

TEST(ObjectsTable, RecordOneIsTheDaggerWhoseThrowBoundsAllOthers) {
  // Index and link are both 1 here, so a lookup by either must meet the same dagger.
  const Item& d = objects[1];
  EXPECT_EQ(name_of(d), "Dagger");
  EXPECT_EQ(d.type, 21);
  EXPECT_EQ(d.power, 4);
  EXPECT_EQ(d.link, 1);
}

TEST(ObjectsTable, StartingKitIsThereByNameLinkAndType) {
  struct Kit {
    const char* name;
    int link;
    int type;
  };
  const Kit kit[] = {{"Dagger", 1, 21},   {"Short_Sword", 2, 1},        {"Ringmail", 3, 2},
                     {"Hammer", 4, 24},   {"Short_Bow", 5, 16},         {"Leather", 6, 2},
                     {"Mace", 7, 24},     {"Potion of Healing", 8, 3},  {"Halberd", 9, 15},
                     {"Wand of Pine", 10, 25}, {"Staff of Smiting", 11, 5}};
  for (const Kit& k : kit) {
    const Item* it = linked(k.link);
    ASSERT_NE(it, nullptr) << k.name;
    EXPECT_EQ(name_of(*it), k.name);
    EXPECT_EQ(it->type, k.type) << k.name;
  }
  // The loop above already asserted link 8, so this pointer is not null.
  const Item* potion = linked(8);
  EXPECT_GT(potion->heal, 0);
  EXPECT_GT(potion->charges, 0);
  // A start slot of 0 leaves that place of the kit unchecked; any other slot needs an item whose
  // link resolves.
  for (int c = 0; c < 12; ++c)
    for (int s = 0; s < 4; ++s)
      if (classes[c].start_slots[s] != 0) {
        EXPECT_NE(linked(classes[c].start_items[s]), nullptr) << "class " << c << " item " << s;
      }
}

TEST(ObjectsTable, PositiveLinksAreUnique) {
  std::map<int, int> seen;
  for (int i = 0; i < kTemplates; ++i) {
    int link = objects[i].link;
    // Zero and negative links may repeat, since they are not used to find an item.
    if (link <= 0) continue;
    // emplace leaves the earlier entry alone when the link is taken, so at still points to its
    // first holder for the message.
    auto [at, fresh] = seen.emplace(link, i);
    EXPECT_TRUE(fresh) << "link " << link << " on " << describe(at->second) << " and " << describe(i);
  }
  EXPECT_EQ(linked(1000), nullptr) << "a quest value of 1000 means nothing placed";
}

TEST(ObjectsTable, LinksTheRulesNameHaveTheirKinds) {
  struct Range {
    int first, last;
    std::set<int> types;  // empty = any
  };
  // Each range is inclusive and may have no gaps: 510..599 needs a template for all ninety links.
  // 505..509 lie outside the ranges and are not required.
  const Range ranges[] = {{40, 40, {6}},    {10000, 10000, {6}}, {266, 277, {4}}, {300, 319, {}},
                          {360, 379, {}},   {380, 385, {2}},     {386, 386, {}},  {390, 396, {}},
                          {500, 504, {22}}, {510, 599, {22}}};
  for (const Range& r : ranges)
    for (int l = r.first; l <= r.last; ++l) {
      const Item* it = linked(l);
      ASSERT_NE(it, nullptr) << "link " << l;
      if (!r.types.empty()) { EXPECT_TRUE(r.types.count(it->type)) << "link " << l << " " << name_of(*it); }
    }
  EXPECT_EQ(linked(40)->nourish, -10) << "standard rations nourish exactly 10";
  // 200 is also the least rarity the shop test below accepts for type 22, so a lower value would
  // drop the tool from the wares.
  for (int l = 500; l <= 504; ++l) { EXPECT_GE(linked(l)->rarity, 200) << "craft tools are sold"; }
}

TEST(ObjectsTable, TheSetCanBeWornAllAtOnce) {
  // Slots 5..14 and 17..19: two necks, four belt places, shield, armour, two
  // of the four rings (13 and 14), robe, boots, helm.
  std::map<int, int> room = {{9, 2}, {13, 1}, {2, 1}, {4, 2}, {10, 1}, {11, 1}, {12, 1}};
  int belt = 4;
  // Each piece uses up one place for its type, and a type without an entry in room goes to the
  // belt.
  for (int l = 390; l <= 396; ++l) {
    const Item* it = linked(l);
    ASSERT_NE(it, nullptr);
    // The count is lowered before it is compared. With one place, the first piece leaves 0 and
    // passes, and a second leaves -1 and fails.
    auto slot = room.find(it->type);
    if (slot != room.end())
      EXPECT_GE(--slot->second, 0) << name_of(*it) << ": no slot left for its type";
    else
      EXPECT_GE(--belt, 0) << name_of(*it) << ": the belt is full";
  }
}

TEST(ObjectsTable, QuestItemsExistAreUniqueAndNeverHandedOut) {
  // Names are counted over the whole table first, so a namesake is found wherever it stands.
  // Loading looks links up by name, so a namesake could change a quest item's link.
  std::map<std::string, int> name_count;
  for (int i = 0; i < kTemplates; ++i) ++name_count[name_of(objects[i])];
  std::set<int> quest_links;
  // Every third number is left out: 401, 402, 404, 405 and so on up to 458 and 459, forty links in
  // all.
  for (int q = 1; q <= 60; ++q)
    if (q % 3 != 0) quest_links.insert(400 + q);
  // The walk ends at the record count or at region 99, whichever comes first. A quest value of
  // 1000 is excluded because it must not resolve.
  for (int p = 0; p < links_records && links[p].region != 99; ++p)
    if (links[p].kind == 11 && links[p].quest_item >= 1 && links[p].quest_item <= 999)
      quest_links.insert(links[p].quest_item);
  for (int link : quest_links) {
    const Item* it = linked(link);
    ASSERT_NE(it, nullptr) << "quest value " << link;
    EXPECT_EQ(it->level, 0) << name_of(*it);
    EXPECT_LE(it->rarity, 0) << name_of(*it);
    EXPECT_EQ(name_count[name_of(*it)], 1) << name_of(*it) << " must be the only template of its name";
  }
}

TEST(ObjectsTable, PowersTheRulesNeedAreCarriedByTheirItems) {
  // All eight links are also among the quest links gathered in the test above, so a change to one
  // of these templates has to satisfy both tests.
  const std::pair<int, int> carriers[] = {{401, 31}, {410, 30}, {420, 33}, {434, 35},
                                          {440, 34}, {455, 13}, {458, 29}, {459, 28}};
  for (auto [link, intrinsic] : carriers) {
    const Item* it = linked(link);
    ASSERT_NE(it, nullptr) << link;
    EXPECT_EQ(it->effect_class, 11) << name_of(*it);
    EXPECT_EQ(it->effect_number, intrinsic) << name_of(*it);
  }
  // Effects nothing else reaches need an item; recipes are learnt only by 79,
  // so that one must also turn up in play.
  const int effects[] = {46, 47, 48, 49, 50, 53, 79, 83, 84, 85};
  for (int e : effects) {
    bool found = false, findable = false;
    // Record 0 is skipped, as in the drop tests, so an effect carried by it alone does not count.
    for (int i = 1; i < kTemplates; ++i)
      if (objects[i].effect_class == 7 && objects[i].effect_number == e) {
        found = true;
        // One template that can turn up is enough; the others with the same effect may be
        // unobtainable.
        findable |= objects[i].level != 0 && objects[i].rarity > 0;
      }
    EXPECT_TRUE(found) << "effect " << e;
    if (e == 79) { EXPECT_TRUE(findable) << "no findable source of recipes"; }
  }
}

TEST(ObjectsTable, EveryLinkAnotherTableNamesResolves) {
  auto expect_link = [](int link, const std::string& who) {
    // Zero or less means that no item is named.
    if (link > 0) { EXPECT_NE(linked(link), nullptr) << who << " names link " << link; }
  };
  for (int t = 0; t < trophies_records && trophies[t].kind <= 998; ++t) {
    const Trophy& tr = trophies[t];
    std::string who = "trophy " + std::to_string(t);
    // The kind decides which parameters are links. The rest are left alone, since a plain number
    // there could look like a broken link.
    switch (tr.kind) {
      case 9:
      case 25:
        expect_link(tr.p[0], who);
        expect_link(tr.p[3], who);
        break;
      case 34:
        for (int k = 0; k < 7; ++k) expect_link(tr.p[k], who);
        break;
      case 35:
      case 36:
      case 38:
        // The first two parameters are the ends of an inclusive range, so every link between them
        // must resolve as well.
        for (int l = tr.p[0]; l <= tr.p[1]; ++l) expect_link(l, who);
        if (tr.kind == 38) {
          expect_link(tr.p[2], who);
          // expect_link reports a missing link without stopping, so the lookup is guarded here
          // before its type is read.
          for (int l = tr.p[0]; l <= tr.p[1]; ++l)
            if (linked(l)) { EXPECT_EQ(linked(l)->type, 2) << who << ": costumes are worn as armour"; }
        }
        break;
      default:
        break;
    }
  }
  // For effect class 14 the effect number is itself a link.
  for (int i = 0; i < kTemplates; ++i)
    if (objects[i].effect_class == 14) expect_link(objects[i].effect_number, describe(i));
}

TEST(ObjectsTable, FieldsStayWithinWhatTheRulesRead) {
  const std::set<int> rolled_types = {1, 15, 16, 21, 24, 2, 12, 11, 10};
  for (int i = 0; i < kTemplates; ++i) {
    const Item& it = objects[i];
    SCOPED_TRACE(describe(i));
    EXPECT_LE(it.effect_class, 19);
    // Only the low byte is the effect: 335 passes, because 335 % 256 = 79.
    if (it.effect_class == 7) { EXPECT_TRUE(it.effect_number % 256 >= 1 && it.effect_number % 256 <= 86); }
    if (it.effect_class == 11) { EXPECT_TRUE(it.effect_number >= 1 && it.effect_number <= 35); }
    if (it.effect_class == 16 || it.effect_class == 17) { EXPECT_TRUE(valid_bonus_code(it.effect_number)); }
    if (it.effect_class == 18) {
      // Such a template must be a weapon or worn type from the set above and must itself start
      // without enchantments or sockets.
      EXPECT_TRUE(rolled_types.count(it.type));
      EXPECT_EQ(it.enchant_count, 0);
      EXPECT_EQ(it.socket_count, 0);
    }
    // A month is stored negated, so -3 ties the item to month 3, and 0 leaves it free all year.
    EXPECT_TRUE(it.month == 0 || (it.month >= -12 && it.month <= -1));
    EXPECT_LE(std::abs(it.nourish), 100) << "health is a byte";
    // A value of -1 is accepted for things without a count, but the four types below need a
    // positive one.
    EXPECT_TRUE(it.charges == -1 || it.charges > 0) << "a template with no charges left is used up";
    if (it.type == 3 || it.type == 6 || it.type == 8 || it.type == 23) {
      EXPECT_GT(it.charges, 0) << "a potion, meal, drink or scroll without charges never runs out";
    }
    EXPECT_GE(it.level, 0) << "templates start unidentified";
    EXPECT_TRUE(it.sprite >= 1 && it.sprite <= 325);
    // Fatal, so that the loop below never reads an enchantment past the third.
    ASSERT_LE(it.enchant_count, 3);
    for (int k = 0; k < it.enchant_count; ++k) { EXPECT_TRUE(valid_bonus_code(it.enchantments[k])); }
    ASSERT_LE(it.socket_count, 3);
  }
}

TEST(ObjectsTable, DropsFindATemplateInEveryMonth) {
  for (int month = 1; month <= 12; ++month) {
    bool found = false;
    for (int i = 1; i < kTemplates && !found; ++i) {
      const Item& it = objects[i];
      // For month 3 this accepts 0 or -3. A rarity of 0 or less rules a template out whatever its
      // level.
      found = abs_level(it) == 1 && (it.month == 0 || it.month == -month) && it.rarity > 0;
    }
    EXPECT_TRUE(found) << "no level-1 template can drop in month " << month;
  }
  bool wishable = false;
  // Template months are never above 0, so month >= 0 admits only items not tied to a month.
  for (int i = 1; i < kTemplates; ++i)
    wishable |= objects[i].level != 0 && objects[i].month >= 0 && objects[i].rarity > 0;
  EXPECT_TRUE(wishable);
}

TEST(ObjectsTable, EveryShopHasWaresAndNoMoreThanFortyOfThem) {
  struct Category {
    int number;
    std::vector<int> types;
    int minimum;
  };
  const Category categories[] = {{1, {3}, 1000},  {2, {2, 13, 12}, 5000},          {3, {8, 14}, 1000},
                                 {4, {10}, 1000}, {5, {4, 9, 19}, 1000},           {6, {5, 7}, 500},
                                 {7, {1, 15, 21, 16, 24}, 5000}, {8, {6}, 1000}, {17, {22}, 200}};
  // Several types can share one shop, and the limit of 40 applies to their sum.
  for (const Category& c : categories) {
    int wares = 0;
    for (int i = 0; i < kTemplates; ++i) {
      const Item& it = objects[i];
      bool listed = std::find(c.types.begin(), c.types.end(), it.type) != c.types.end();
      // Rarity is also the bar for being stocked: with a minimum of 1000, a potion at 999 is not
      // counted.
      if (listed && it.rarity >= c.minimum && it.month >= 0) ++wares;
    }
    EXPECT_GE(wares, 1) << "category " << c.number;
    EXPECT_LE(wares, 40) << "category " << c.number;
  }
}

TEST(ObjectsTable, LinkedNamesSurviveTheRefreshOnLoading) {
  // Loading gives a carried item the link of the last template of its name.
  for (int i = 0; i < kTemplates; ++i) {
    if (objects[i].link <= 0) continue;
    // Only later records matter, because the last one of a name wins; an earlier namesake without
    // a link does no harm. As positive links are unique, any later namesake fails the check.
    for (int j = i + 1; j < kTemplates; ++j)
      if (name_of(objects[j]) == name_of(objects[i])) {
        EXPECT_EQ(objects[j].link, objects[i].link) << describe(i) << " is shadowed by " << describe(j);
      }
  }
}

TEST(ObjectsTable, TreasureGrowsBetterAndRarerWithDepth) {
  // Weapons and body armour, by level band: the deeper band must have the
  // higher mean power and the lower mean finding weight.
  for (std::set<int> types : {std::set<int>{1, 15, 16, 21, 24}, std::set<int>{2}}) {
    std::array<double, 3> power{}, rarity{};
    std::array<int, 3> count{};
    for (int i = 1; i < kTemplates; ++i) {
      const Item& it = objects[i];
      // Items that cannot be found would distort the means, and so would effect class 18, so both
      // are left out.
      if (!types.count(it.type) || it.level <= 0 || it.rarity <= 0 || it.effect_class == 18) continue;
      // Levels 1..10 give band 0, 11..20 band 1 and everything above band 2: level 10 gives 9 / 10
      // = 0, level 11 gives 1, and level 45 gives 4, cut to 2.
      int band = std::min(2, (it.level - 1) / 10);
      power[band] += it.power;
      rarity[band] += it.rarity;
      ++count[band];
    }
    // Fatal, because the means below divide by these counts.
    for (int b = 0; b < 3; ++b) { ASSERT_GT(count[b], 0) << "no treasure in level band " << b; }
    for (int b = 1; b < 3; ++b) {
      EXPECT_GT(power[b] / count[b], power[b - 1] / count[b - 1]) << "band " << b;
      EXPECT_LT(rarity[b] / count[b], rarity[b - 1] / count[b - 1]) << "band " << b;
    }
  }
}

TEST(RecipesTable, EveryRecipeNamesRealItemsAndNoTwoClash) {
  constexpr int kRecipes = 188;
  ASSERT_EQ(recipes_records, kRecipes + 1);
  EXPECT_EQ(recipes[kRecipes].result, 999);
  EXPECT_EQ(recipes[kRecipes].tool, 999);
  // The key is the tool with its ingredients and leaves out the result, so two recipes that differ
  // only in what they make still clash.
  std::set<std::pair<int, std::vector<int>>> seen;
  for (int k = 0; k < kRecipes; ++k) {
    const Recipe& r = recipes[k];
    SCOPED_TRACE("recipe " + std::to_string(k));
    EXPECT_NE(linked(r.result), nullptr);
    const Item* tool = linked(r.tool);
    // A tool of 0 means that none is needed; any other must resolve to an item of type 22.
    if (r.tool != 0) {
      ASSERT_NE(tool, nullptr);
      EXPECT_EQ(tool->type, 22);
    }
    std::vector<int> ingredients;
    // Zeros are unused places in the list and do not count as ingredients.
    for (int d : r.ingredients)
      if (d != 0) {
        EXPECT_NE(linked(d), nullptr) << "ingredient " << d;
        ingredients.push_back(d);
      }
    EXPECT_GE(ingredients.size(), 1u);
    EXPECT_LE(ingredients.size(), 7u) << "the recipe text must fit the scroll";
    // Sorting makes the order irrelevant: 5, 3 and 3, 5 are the same recipe. Repeats are kept, so
    // two of an item differ from one.
    std::sort(ingredients.begin(), ingredients.end());
    EXPECT_TRUE(seen.emplace(r.tool, ingredients).second) << "same tool and ingredients as an earlier recipe";
  }
}

}  // namespace
