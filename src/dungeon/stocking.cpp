/*
 * Fills a map with monster groups, one group after another. Each group gets a random cell of open
 * ground, which then holds the group's negative number, and its members are copied from templates
 * that suit the dungeon level and difficulty. One Stocking record runs through the whole pass,
 * carrying the level band, the peaceful groups still allowed and the experience total. The leader
 * must be filled first, because later members are matched against it.
 */
#include "dungeon/stocking.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/floor_cells.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "data/creature_states.h"

namespace {

constexpr int kTemplateDraws = 2000;
constexpr int kEshterLevel = 5;

bool eshter_level() { return in_gateway() && player.dlevel == kEshterLevel; }

// The dungeon at overland (16, 28) keeps its wardens on its deepest level.
bool warden_level() {
  return player.place_x == 16 && player.place_y == 28 && player.dlevel == bottom;
}

bool can_hold_group(int code) {
  return code == kFloorCell || code == kForestCell || code == kHillsCell || code == kPlainsCell;
}

// Levels lo..hi of the templates that may appear on the current level.
struct LevelBand {
  int lo;
  int hi;
};

LevelBand level_band() {
  if (warden_level()) return LevelBand{99, 99};
  // Dungeon level 12 at difficulty 8 gives s = 3 + 8 = 11 and the band 6..11. Past s = 25 the
  // lower end stays at 20 while the upper end keeps rising.
  const int s = player.dlevel / 4 + player.difficulty;
  const int lo = std::clamp(s - 5, 1, 20);
  return LevelBand{lo, std::max(s, lo)};
}

// Members per group: difficulty / 4, from 1 to 5.
int group_size() { return std::clamp(player.difficulty / 4, 1, kGroupMembers); }

struct Stocking {
  LevelBand band;
  int members;
  int peaceful_left;
  double total_exp;
  int level_plus;
};

bool acceptable(const Stocking& st, int t, int member, const Creature& leader) {
  const Creature& c = monsters[t];
  if (c.level < st.band.lo || c.level > st.band.hi) return false;
  // A leader may be peaceful only while the allowance lasts, and its slot is not looked at yet
  // because it still holds old data. Later members must be peaceful or hostile as their leader is.
  if (member == 1) return !is_peaceful(c) || st.peaceful_left > 0;
  return is_peaceful(c) == is_peaceful(leader);
}

int draw_template(const Stocking& st, int member, const Creature& leader) {
  return draw_fitting(kRandomTemplates, kTemplateDraws,
                      [&](int t) { return acceptable(st, t, member, leader); });
}

int choose_template(Stocking& st, int g, int member) {
  if (g == 1 && member == 1 && eshter_level()) return kEshterTemplate;
  if (warden_level()) return kWardenTemplate;
  const int t = draw_template(st, member, player.map_mon[1][g]);
  // The allowance counts groups, so only a peaceful leader uses it up.
  if (t >= 0 && member == 1 && is_peaceful(monsters[t])) --st.peaceful_left;
  return t;
}

// Eshter waits inside a 5 x 5 force field; the outer two rings stay wall.
void fence_in_eshter(Cell c) {
  for (int x = std::max(c.x - 2, 3); x <= std::min(c.x + 2, 98); ++x)
    for (int y = std::max(c.y - 2, 3); y <= std::min(c.y + 2, 98); ++y)
      player.map[x][y] = kForceFieldCell;
}

void fill_member(Stocking& st, Creature& slot, int t, int under) {
  const Creature& tmpl = monsters[t];
  slot = tmpl;
  slot.hp = u_random(tmpl.hp) + 1;
  // Experience follows the hit points just drawn: 12 hp at 3 each on a base of 10 gives 46.
  // Scaling comes afterwards, so it works from these values.
  slot.exp = slot.hp * slot.exp_per_hp + slot.exp;
  st.total_exp += slot.exp;
  if (st.level_plus != 0) scale_monster(slot, st.level_plus);
  slot.speed = -slot.speed;
  slot.under = under;
}

void stock_group(Stocking& st, int g) {
  // Zero hp marks a member as absent, so a group that finds no cell or runs out of templates
  // leaves no old members alive.
  for (int i = 1; i <= kGroupMembers; ++i) player.map_mon[i][g].hp = 0;
  const std::optional<Cell> cell = draw_cell(player.map, 1, 100, can_hold_group);
  if (!cell) return;
  int& code = player.map[cell->x][cell->y];
  const int under = code;
  code = group_cell(g);
  for (int i = 1; i <= st.members; ++i) {
    if (g == 1 && i == 1 && eshter_level()) {
      fence_in_eshter(*cell);
      // The fence has just covered the group's own cell too, so its number is written again. The
      // ground saved in under is still the one from before the fence.
      code = group_cell(g);
    }
    const int t = choose_template(st, g, i);
    if (t < 0) {
      // No template fits: a group without a leader leaves the map as it was.
      if (i == 1) code = under;
      return;
    }
    fill_member(st, player.map_mon[i][g], t, under);
  }
}

}  // namespace

void stock_monsters() {
  Stocking st{level_band(), group_size(), kPeacefulGroups, 0.0, get_monster_level_plus()};
  prompt("Stocking Monsters...");
  for (int g = 1; g <= kGroups; ++g) stock_group(st, g);
  // The first group was filled to the usual size; here all but its leader are emptied.
  if (eshter_level())
    for (int i = 2; i <= kGroupMembers; ++i) player.map_mon[i][1].hp = 0;
  char text[40];
  std::snprintf(text, sizeof text, "Total Experience=%.0f", st.total_exp);
  prompt(text);
}

void scale_monster(Creature& rec, int k) {
  const int level = rec.level;
  // A record without a level has nothing to grow in proportion to.
  if (level > 0) {
    // Here the division comes first and drops the remainder: 12 hp at level 5 with k = 2 gains 2 *
    // 2 = 4, and a value below the level gains nothing. The experience lines multiply first, so 46
    // gains 92 / 5 = 18.
    rec.hp += k * (rec.hp / level);
    rec.missile += k * (rec.missile / level);
    rec.damage += k * (rec.damage / level);
    rec.defence += k * (rec.defence / level);
    rec.exp += k * rec.exp / level;
    rec.exp_per_hp += k * rec.exp_per_hp / level;
  }
  rec.level = level + k;
}
