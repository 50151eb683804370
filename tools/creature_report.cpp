// Prints the hostile creatures band by band of levels, with the band's mean
// hit points, blow, defence and worth, so that the curve of danger and reward
// can be read at a glance. Usage: creature_report
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/tables.h"

namespace {

constexpr int kWanderers = 162;
constexpr int kTemplates = 185;

struct Band {
  const char* title;
  int lo, hi;
  int first, last;  // template numbers looked at
};

const Band kBands[] = {
    {"Levels 1-5", 1, 5, 0, kWanderers - 1},     {"Levels 6-10", 6, 10, 0, kWanderers - 1},
    {"Levels 11-15", 11, 15, 0, kWanderers - 1}, {"Levels 16-20", 16, 20, 0, kWanderers - 1},
    {"Levels 21-25", 21, 25, 0, kWanderers - 1}, {"Levels 26-30", 26, 30, 0, kWanderers - 1},
    {"Special", 99, 99, kWanderers, kTemplates - 1},
};

const char* kind_word(int kind) {
  switch (kind) {
    case 1: return "no magic";
    case 2: return "sleep";
    case 3: return "poison";
    case 5: return "fear";
    default: return "";
  }
}

// What a kill is worth on average: hit points are drawn from 1 to the maximum.
double mean_worth(const Creature& c) { return c.exp + c.exp_per_hp * (c.hp + 1) / 2.0; }

// Experience a Fighter needs to go from `level` to the next one.
double fighter_step(int level) {
  double before = 0, threshold = 100;
  for (int n = 1; n < level; ++n) {
    before = threshold;
    threshold = threshold < 100000 ? threshold * 2 : threshold * 1.2;
  }
  return threshold - before;
}

// How many kills of its own level a Fighter at the top of the band needs to rise.
void print_climb(const std::vector<const Creature*>& picked, int level) {
  double worth = 0;
  int count = 0;
  for (const Creature* c : picked)
    if (c->level == level) worth += mean_worth(*c), ++count;
  if (count == 0) return;
  std::printf("  a Fighter of level %d needs %.0f to rise: about %.0f kills of level %d alone\n", level,
              fighter_step(level), fighter_step(level) * count / worth, level);
}

void print_band(const Band& band) {
  std::vector<const Creature*> picked;
  for (int i = band.first; i <= band.last; ++i) {
    const Creature& c = monsters[i];
    if (c.attack_kind <= 9 && c.level >= band.lo && c.level <= band.hi) picked.push_back(&c);
  }
  std::printf("\n%s: %zu hostile\n", band.title, picked.size());
  if (picked.empty()) return;
  std::printf("  %-3s %-15s %3s %4s %4s %4s %4s %5s %-8s %9s\n", "no", "name", "lvl", "hp", "dmg", "def",
              "bolt", "speed", "special", "worth");
  double hp = 0, damage = 0, defence = 0, worth = 0;
  for (const Creature* c : picked) {
    std::printf("  %-3d %-15s %3d %4d %4d %4d %4d %5d %-8s %9.0f\n", c->number, c->name, c->level, c->hp,
                c->damage, c->defence, c->missile, c->speed, kind_word(c->attack_kind), mean_worth(*c));
    hp += c->hp, damage += c->damage, defence += c->defence, worth += mean_worth(*c);
  }
  double n = static_cast<double>(picked.size());
  std::printf("  mean: hit points %.1f, damage %.1f, defence %.1f, experience %.0f\n", hp / n, damage / n,
              defence / n, worth / n);
  if (band.hi <= 30) print_climb(picked, band.hi);
}

void print_peaceful() {
  int peaceful = 0;
  for (int i = 0; i < kWanderers; ++i)
    if (monsters[i].attack_kind > 9) ++peaceful;
  std::printf("\nPeaceful wanderers (0..%d): %d\n", kWanderers - 1, peaceful);
}

}  // namespace

int main() {
  std::printf("Hostile creatures by level band (worth = mean experience of one kill)\n");
  for (const Band& band : kBands) print_band(band);
  print_peaceful();
  return 0;
}
