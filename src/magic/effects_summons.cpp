// Effects that call a creature into the character's party, and the snakes
// that rise on a battlefield.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "character/experience.h"
#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/state.h"
#include "dungeon/floor_cells.h"
#include "data/tables.h"
#include "frame/random.h"
#include "magic/effect_list.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

constexpr int kPartySlots = 5;
constexpr int kSummonable = 162;  // the creatures that can be called by level
constexpr int kSummonDraws = 1000;
constexpr int kFieldDraws = 1000;
constexpr int kFieldFloorMost = 200;  // codes a newcomer may stand on
constexpr int kSnakeGroundMost = 30;  // codes a snake may appear on
constexpr int kSnakes = 5;
constexpr int kShadow = 78, kAlly = 1, kAirElemental = 11, kWaterElemental = 13;

int free_party_slot() {
  for (int m = 1; m <= kPartySlots; ++m)
    if (player.party[m].hp == 0) return m;
  return 0;
}

// The newcomer: a copy of the template, wounded by chance, serving for a
// time that grows with the character's level.
void join_party(int slot, const Creature& t) {
  Creature& member = player.party[slot];
  member = t;
  member.hp = u_random(t.hp) + 1;
  member.service = u_random(5 * player.level) + 1;
  member.exp = 10 * needed(t.level);
}

void summon_by_level(int level) {
  const int slot = free_party_slot();
  const int count = std::min(kSummonable, monsters_records);
  if (slot == 0 || count <= 0) return;
  const int t = draw_fitting(count, kSummonDraws, [level](int k) {
    return monsters[k].level >= level - 4 && monsters[k].level <= level;
  });
  if (t < 0) return;
  join_party(slot, monsters[t]);
  char line[40];
  std::snprintf(line, sizeof line, "Called a %.*s", static_cast<int>(sizeof monsters[t].name),
                monsters[t].name);
  prompt(line);
}

// A battlefield cell drawn with both coordinates from `low` to low + span - 1
// until its code is at most `most`; past the bound the first such cell in
// that square, or none.
std::optional<Cell> field_cell(int low, int span, int most) {
  for (int i = 0; i < kFieldDraws; ++i) {
    const int x = low + u_random(span), y = low + u_random(span);
    if (player.map[x][y] <= most) return Cell{x, y};
  }
  for (int x = low; x < low + span; ++x)
    for (int y = low; y < low + span; ++y)
      if (player.map[x][y] <= most) return Cell{x, y};
  return std::nullopt;
}

// During a fight the newcomer also takes a place on the field.
void summon_template(int t) {
  const int slot = free_party_slot();
  if (slot == 0 || t >= monsters_records) return;
  join_party(slot, monsters[t]);
  if (in_arena != 'Y') return;
  if (const std::optional<Cell> c = field_cell(11, 14, kFieldFloorMost)) {
    player.map[c->x][c->y] = party_cell(slot);
    show_spot(c->x, c->y);
  }
}

}  // namespace

namespace effects {

void summon_level_5() { summon_by_level(5); }
void summon_level_10() { summon_by_level(10); }
void summon_level_15() { summon_by_level(15); }
void summon_shadow() { summon_template(kShadow); }
void summon_ally() { summon_template(kAlly); }
void air_elemental() { summon_template(kAirElemental); }
void water_elemental() { summon_template(kWaterElemental); }

void snakes_on_the_field() {
  for (int i = 0; i < kSnakes; ++i) {
    const std::optional<Cell> c = field_cell(10, 15, kSnakeGroundMost);
    if (!c) return;
    player.map[c->x][c->y] = kSnakeCell;
    show_spot(c->x, c->y);
    ++snakes;
  }
}

}  // namespace effects
