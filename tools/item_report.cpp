// The treasure report: the item templates counted by type, by level band and
// by rarity band, with their mean power and cost, and the drop a slain
// creature of each level leaves on average. Run it after changing
// content/objects/ to read the curve of treasure at a glance.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "data/tables.h"

namespace {

const char* type_name(int type) {
  static const char* const names[] = {
      "(empty)", "Edge Weapon", "Armour", "Potion", "Ring", "Staff", "Food", "Miscellaneous",
      "Scroll", "Necklace", "Robe", "Boots", "Helm", "Shield", "Book", "Polearm",
      "Missile", "(17)", "(18)", "Jewel", "Energy", "Dagger", "Craft Item", "Alcohol",
      "Blunt Weapon", "Wand"};
  return type >= 0 && type <= 25 ? names[type] : "(other)";
}

bool is_weapon(int type) { return type == 1 || type == 15 || type == 16 || type == 21 || type == 24; }

bool is_protection(int type) { return type == 2 || (type >= 10 && type <= 13); }

// The types a drop may gain sockets and bonus enchantments on.
bool takes_bonuses(int type) {
  return type == 1 || type == 2 || type == 4 || type == 9 || type == 11 || type == 12 || type == 13 ||
         type == 15 || type == 16 || type == 21 || type == 24;
}

// Expected bonus enchantments of a fresh drop: three tries, each succeeding
// when a draw from 0..999 is at most the square of the level.
double expected_enchantments(const Item& it) {
  if (!takes_bonuses(it.type) || it.enchant_count > 0) return it.enchant_count;
  double p = std::min(1.0, (it.level * it.level + 1) / 1000.0);
  return 3 * p;
}

// Expected sockets: three tries, each when a draw from 0..199 is at most the level.
double expected_sockets(const Item& it) {
  if (!takes_bonuses(it.type) || it.socket_count > 0) return it.socket_count;
  return 3 * std::min(1.0, (it.level + 1) / 200.0);
}

int templates() { return objects_records - 1; }

// Sums of one group of templates.
struct Tally {
  int count = 0;
  double power = 0, cost = 0, level = 0, rarity = 0;
  void add(const Item& it) {
    ++count;
    power += it.power;
    cost += it.cost;
    level += std::abs(it.level);
    rarity += it.rarity;
  }
  double mean(double sum) const { return count ? sum / count : 0; }
};

Tally tally_where(const std::function<bool(const Item&)>& test) {
  Tally t;
  for (int i = 1; i < templates(); ++i)
    if (test(objects[i])) t.add(objects[i]);
  return t;
}

void print_row(const char* label, const Tally& t) {
  std::printf("  %-22s %5d %7.1f %8.1f %10.0f %9.0f\n", label, t.count, t.mean(t.level), t.mean(t.power),
              t.mean(t.cost), t.mean(t.rarity));
}

void print_header(const char* title) {
  std::printf("\n%s\n  %-22s %5s %7s %8s %10s %9s\n", title, "", "count", "level", "power", "cost",
              "rarity");
}

void by_type() {
  print_header("Templates by type");
  for (int type = 1; type <= 25; ++type) {
    Tally t = tally_where([type](const Item& it) { return it.type == type; });
    if (t.count) print_row(type_name(type), t);
  }
}

void by_level_band() {
  print_header("Templates by level band (level 0 is never dropped)");
  print_row("level 0", tally_where([](const Item& it) { return it.level == 0; }));
  for (int lo = 1; lo <= 30; lo += 5) {
    char label[32];
    std::snprintf(label, sizeof label, "levels %d-%d", lo, lo + 4);
    print_row(label, tally_where([lo](const Item& it) {
                int l = std::abs(it.level);
                return l >= lo && l <= lo + 4;
              }));
  }
  std::printf("\n  weapons and wear only:\n");
  for (int lo = 1; lo <= 30; lo += 5) {
    char label[40];
    std::snprintf(label, sizeof label, "weapons %d-%d", lo, lo + 4);
    auto in_band = [lo](const Item& it) { return std::abs(it.level) >= lo && std::abs(it.level) <= lo + 4; };
    print_row(label, tally_where([&](const Item& it) { return in_band(it) && is_weapon(it.type); }));
    std::snprintf(label, sizeof label, "wear %d-%d", lo, lo + 4);
    print_row(label, tally_where([&](const Item& it) { return in_band(it) && is_protection(it.type); }));
  }
}

void by_rarity_band() {
  struct Band {
    const char* name;
    int lo, hi;
  };
  const Band bands[] = {{"Common", 2501, 1 << 30}, {"Uncommon", 501, 2500}, {"Rare", 101, 500},
                        {"Very Rare", 11, 100},    {"Ultra Rare", 1, 10},   {"never found", -(1 << 30), 0}};
  print_header("Templates by rarity band");
  for (const Band& b : bands)
    print_row(b.name, tally_where([b](const Item& it) { return it.rarity >= b.lo && it.rarity <= b.hi; }));
}

// What one drop of a creature of `level` is worth on average: each template
// that may drop is accepted in proportion to its rarity, as the drop draw does
// outside the seasons.
void drop_curve() {
  std::printf("\nAverage drop of a slain creature, by its level (month-free templates)\n");
  std::printf("  %5s %9s %8s %13s %11s %8s %9s %8s\n", "level", "eligible", "cost", "weapon power",
              "wear power", "rare+ %", "enchants", "sockets");
  for (int level = 1; level <= 30; level += level < 5 ? 1 : 5) {
    double weight = 0, cost = 0, wpow = 0, wweight = 0, apow = 0, aweight = 0, rare = 0, ench = 0, sock = 0;
    int eligible = 0;
    for (int i = 1; i < templates(); ++i) {
      const Item& it = objects[i];
      int l = std::abs(it.level);
      if (l == 0 || l > level || it.month != 0 || it.rarity <= 0) continue;
      double w = it.rarity;
      ++eligible;
      weight += w;
      cost += w * it.cost;
      if (is_weapon(it.type)) {
        wpow += w * it.power;
        wweight += w;
      }
      if (is_protection(it.type)) {
        apow += w * it.power;
        aweight += w;
      }
      if (it.rarity <= 500) rare += w;
      ench += w * expected_enchantments(it);
      sock += w * expected_sockets(it);
    }
    if (weight == 0) continue;
    std::printf("  %5d %9d %8.0f %13.1f %11.1f %8.2f %9.3f %8.3f\n", level, eligible, cost / weight,
                wweight ? wpow / wweight : 0, aweight ? apow / aweight : 0, 100 * rare / weight, ench / weight,
                sock / weight);
  }
}

}  // namespace

int main() {
  std::printf("Lumivar treasure report: %d item templates, %d recipes\n", templates(), recipes_records - 1);
  by_type();
  by_level_band();
  by_rarity_band();
  drop_curve();
  return 0;
}
