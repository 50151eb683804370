#include "combat/combat_targets.h"

#include "data/globals.h"
#include "data/state.h"
#include "dungeon/line_of_sight.h"
#include "dungeon/map_display.h"
#include "frame/console.h"

bool is_party_code(int code) { return code >= kFirstPartyCode && code <= kLastPartyCode; }
bool is_foe_code(int code) { return code >= kFirstFoeCode && code <= kLastFoeCode; }
bool is_target_cell(int code) { return code < 0 || is_foe_code(code); }

Creature* target_monster(int code) {
  if (in_arena == 'Y') {
    const int k = code - 400;
    if (!is_foe_code(code) || k > kMembersPerGroup || a_mon < 1 || a_mon > kGroupCount) return nullptr;
    return &player.map_mon[k][a_mon];
  }
  const int g = -code;
  if (g < 1 || g > kGroupCount) return nullptr;
  return &player.map_mon[1][g];
}

Creature* party_of_code(int code) {
  const int p = code - 300;
  if (p < 1 || p > kMembersPerGroup) return nullptr;
  return &player.party[p];
}

// The round's acted mark (100 added) does not change what a creature is.
bool proof_against_magic(const Creature& m) { return m.attack_kind % 100 == 1; }
bool is_peaceful(const Creature& m) { return m.attack_kind % 100 > 9; }

void lower_align(int amount) { player.align = player.align > amount ? player.align - amount : 0; }

void turn_hostile(Creature& m) {
  if (!is_peaceful(m)) return;
  m.attack_kind = static_cast<byte>(m.attack_kind - 10);
  lower_align(20);
}

Nearest nearest_in_field(int x, int y, Nearest start, int best, bool (*wanted)(int code)) {
  for (int u = 10; u <= 26; ++u)
    for (int v = 10; v <= 26; ++v) {
      if (!wanted(player.map[u][v])) continue;
      const int d = (u - x) * (u - x) + (v - y) * (v - y);
      if (!start.found || d < best) {
        best = d;
        start = {u, v, true};
      }
    }
  return start;
}

int sign_of(int value) { return (value > 0) - (value < 0); }

bool on_map_grid(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

void redraw_cell(int x, int y) {
  if (in_sight(x, y) == '*') show_spot(x, y);
}

void flash_cell(int x, int y, int picture, int ms) {
  if (in_sight(x, y) != '*') return;
  show_picture(x, y, picture);
  delay(ms);
  show_spot(x, y);
}
