/*
 * Rolls for a fight on the character's cell and, on a hit, fills group 1 from the creature
 * templates. The terrain code sets the chance; the character's level sets the template levels and
 * the group size. roll_encounter stocks the group, and check_encounter then starts the arena on
 * the same terrain.
 */
#include "overland/encounters.h"

#include <algorithm>

#include "fight/arena.h"
#include "data/state.h"
#include "data/tables.h"
#include "dungeon/stocking.h"
#include "frame/random.h"
#include "data/creature_states.h"

namespace {

// Plenty for any window the table serves; past it the table is searched.
constexpr int kTemplateDraws = 5000;

struct Chance {
  int code, in_200;
};

constexpr Chance kChances[] = {
    {2, 7}, {3, 0}, {4, 0}, {5, 0}, {6, 5}, {7, 3}, {8, 2}, {9, 6}, {10, 3},
    {11, 0}, {12, 0}, {13, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 0}, {18, 3}, {19, 5}, {20, 0},
};

int code_under_player() {
  const int x = player.pos_x, y = player.pos_y;
  // Off the map the code is 0, which has no entry in kChances and so gets the default chance of 3.
  if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize) return 0;
  return player.map[x][y];
}

bool fits(const Creature& c, const EncounterWindow& w) {
  return c.level >= w.lo && c.level <= w.hi && is_hostile(c);
}

void fill_member(Creature& member, const Creature& tmpl, int under) {
  member = tmpl;
  member.hp = 1 + u_random(tmpl.hp);
  // Needs the hit points rolled just above: base 10, 2 per point and 6 points give 22.
  member.exp += member.hp * tmpl.exp_per_hp;
  member.under = under;
}

}  // namespace

int pick_encounter_template(const EncounterWindow& w, const Creature* table, int count) {
  count = std::min(count, kRandomTemplates);
  if (count <= 0) return -1;
  // Draws run over the full random range even for a shorter table; t < count is tested first, so
  // no record past its end is read.
  return draw_fitting(kRandomTemplates, kTemplateDraws,
                      [&](int t) { return t < count && fits(table[t], w); });
}

int encounter_chance(int code) {
  for (const Chance& c : kChances)
    if (c.code == code) return c.in_200;
  return 3;  // plains, the Gateway and every other code
}

EncounterWindow encounter_window(int level) {
  // Level 30 gives l = 10: templates 4 to 10, five members. Level 2 gives l = 0: templates of
  // level 1 only, one member.
  const int l = level / 3;
  EncounterWindow w;
  w.lo = std::clamp(l - 6, 1, 20);
  w.hi = std::max(l, w.lo);
  w.size = l == 0 ? 1 : std::min(l, kGroupMembers);
  return w;
}

void stock_encounter() {
  const EncounterWindow w = encounter_window(player.level);
  // Clears the last group, so its survivors cannot join a smaller new one and roll_encounter can
  // tell from member 1 whether anything was stocked.
  for (int i = 1; i <= kGroupMembers; ++i) player.map_mon[i][1].hp = 0;
  const int under = code_under_player();
  for (int i = 1; i <= w.size; ++i) {
    // The last record of the table is its end marker.
    const int t = pick_encounter_template(w, monsters, monsters_records - 1);
    if (t < 0) return;  // nothing in the table fits: the group stays as it is
    fill_member(player.map_mon[i][1], monsters[t], under);
  }
}

bool roll_encounter() {
  if (u_random(200) >= encounter_chance(code_under_player())) return false;
  stock_encounter();
  return player.map_mon[1][1].hp != 0;
}

bool check_encounter() {
  if (!roll_encounter()) return false;
  arena(1, code_under_player());
  return true;
}
