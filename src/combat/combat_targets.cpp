/*
 * Turns cell codes into creature records and supplies the alignment, distance and drawing helpers
 * that attacks share. in_arena decides how target_monster reads a code: as a member of group a_mon
 * on the battlefield, or as the leader of a group on the map.
 */
#include "combat/combat_targets.h"

#include "data/globals.h"
#include "data/state.h"
#include "dungeon/line_of_sight.h"
#include "view/map_display.h"
#include "frame/console.h"

bool is_target_cell(int code) { return is_group(code) || is_foe_cell(code); }

Creature* target_monster(int code) {
  if (in_arena == 'Y') {
    // A battlefield code gives only the member, so the group comes from a_mon, which must be in
    // range before it is used as an index.
    if (!is_foe_cell(code) || a_mon < 1 || a_mon > kGroupCount) return nullptr;
    return &player.map_mon[foe_member_of(code)][a_mon];
  }
  const int g = group_of(code);
  return g == 0 ? nullptr : &player.map_mon[1][g];
}

Creature* party_of_code(int code) {
  return is_party_cell(code) ? &player.party[party_member_of(code)] : nullptr;
}

// The round's acted mark does not change what a creature is.
bool proof_against_magic(const Creature& m) { return m.attack_kind % kActedMark == 1; }

void lower_align(int amount) { player.align = player.align > amount ? player.align - amount : 0; }

void turn_hostile(Creature& m) {
  if (!is_peaceful(m)) return;
  turn_hostiler(m);
  lower_align(20);
}

Nearest nearest_in_field(int x, int y, Nearest start, int best, bool (*wanted)(int code)) {
  for (int u = 10; u <= 26; ++u)
    for (int v = 10; v <= 26; ++v) {
      if (!wanted(player.map[u][v])) continue;
      const int d = (u - x) * (u - x) + (v - y) * (v - y);
      // With nothing found yet, the first match is taken whatever `best` says. Ties keep the cell
      // scanned earlier.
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
  // Leaving before the delay means a bolt outside the window costs no waiting time.
  if (in_sight(x, y) != '*') return;
  show_picture_at(x, y, picture);
  delay(ms);
  show_spot(x, y);
}
