/*
 * Each phase scans player.map afresh around the character and acts on whatever creature a cell
 * code leads to, so it sees the board as the phase before left it. Bolts and moves come first and
 * pass over creatures marked as having acted. Blows follow and ignore that mark, which is then
 * cleared for the next round. Timers run down last, so a sleeper whose count reaches 0 here has
 * still lost this round.
 */
#include "fight/opponents_round.h"

#include <initializer_list>

#include "combat/combat_targets.h"
#include "fight/field_blows.h"
#include "fight/field_bolts.h"
#include "fight/field_movement.h"
#include "combat/monster_death.h"
#include "data/globals.h"
#include "data/state.h"
#include "frame/random.h"

namespace {

constexpr int kReach = 15;
constexpr int kSnakeSquare = 16;
constexpr int kBoltChance = 40;

// Every cell of the 31 x 31 square about the character that lies on 1..99,
// x outer and y inner, both ascending.
template <typename Visit>
void scan_square(Visit visit) {
  // The centre is copied before the walk, so the square stays put whatever a visit does to the
  // player's position.
  const int x0 = player.pos_x, y0 = player.pos_y;
  for (int x = x0 - kReach; x <= x0 + kReach; ++x)
    for (int y = y0 - kReach; y <= y0 + kReach; ++y)
      if (x >= 1 && x <= 99 && y >= 1 && y <= 99) visit(x, y);
}

// The acted mark matters because a creature that moves ahead of the scan is met again at its new
// cell.
bool ready(const Creature& c) { return !has_acted(c) && c.sleep == 0; }

void monsters_act(int kind) {
  scan_square([kind](int x, int y) {
    const int code = player.map[x][y];
    if (!is_foe_cell(code)) return;
    Creature* m = target_monster(code);
    if (m == nullptr || !ready(*m)) return;
    // The roll is 0..99 and 0..39 passes, which is 40 in 100. It is drawn only for a hostile
    // shooter, and a bolt does not replace the move that follows.
    if (m->missile != 0 && is_hostile(*m) && u_random(100) <= kBoltChance - 1)
      monster_bolt(x, y, kind);
    arena_move_enemy(x, y);
  });
}

void party_acts(int kind) {
  scan_square([kind](int x, int y) {
    Creature* p = party_of_code(player.map[x][y]);
    if (p == nullptr || p->hp <= 0 || !ready(*p)) return;
    if (p->missile != 0 && !was_spoken_to(*p) && u_random(100) <= kBoltChance - 1)
      party_bolt(x, y, kind);
    arena_move_party(x, y);
  });
}

void blows(int kind) {
  scan_square([kind](int x, int y) {
    const Creature* p = party_of_code(player.map[x][y]);
    if (p != nullptr && p->hp > 0 && p->sleep == 0) party_blow(x, y, kind);
  });
  // Foes get a second pass of their own, so cells changed by the party's blows are read in their
  // new state.
  scan_square([kind](int x, int y) {
    const int code = player.map[x][y];
    const Creature* m = is_foe_cell(code) ? target_monster(code) : nullptr;
    if (m != nullptr && m->sleep == 0) enemy_attack(x, y, kind);
  });
}

void clear_acted_marks() {
  for (int k = 1; k <= kMembersPerGroup; ++k)
    for (Creature* c : {&player.map_mon[k][a_mon], &player.party[k]})
      clear_acted(*c);
}

template <typename Visit>
void scan_view(Visit visit) {
  // Both ends count, so a kSnakeSquare of 16 gives a window 17 cells wide.
  for (int x = player.view_x; x <= player.view_x + kSnakeSquare; ++x)
    for (int y = player.view_y; y <= player.view_y + kSnakeSquare; ++y)
      if (x >= 1 && x <= 100 && y >= 1 && y <= 100) visit(x, y);
}

void snakes_crawl(int kind) {
  if (snakes == 0) return;
  scan_view([kind](int x, int y) {
    if (player.map[x][y] == kSnakeCell) move_snake(x, y, kind);
  });
  // A separate pass restores the moved marks; turning them back during the crawl would let the
  // scan meet the same snake twice.
  scan_view([](int x, int y) {
    if (player.map[x][y] == kMovedSnakeCell) player.map[x][y] = kSnakeCell;
  });
}

void count_down(int& timer) {
  if (timer > 0) --timer;
}

// Where member k of the fought group stands, if on the field.
bool member_cell(int k, int& mx, int& my) {
  for (mx = 1; mx <= 100; ++mx)
    for (my = 1; my <= 100; ++my)
      if (player.map[mx][my] == foe_cell(k)) return true;
  return false;
}

void timers_run_down() {
  for (int k = 1; k <= kMembersPerGroup; ++k) {
    count_down(player.party[k].sleep);
    count_down(player.party[k].fear);
  }
  for (int k = 1; k <= kMembersPerGroup; ++k) {
    Creature& m = player.map_mon[k][a_mon];
    for (int* t : {&m.sleep, &m.fear, &m.dazzled, &m.confused}) count_down(*t);
    // Poison costs 2 hp a round: with hp 3 and poison 2, the member drops to 1, then to -1 and
    // dies.
    if (m.hp <= 0 || m.poison <= 0) continue;
    --m.poison;
    m.hp -= 2;
    int mx = 0, my = 0;
    if (m.hp <= 0 && member_cell(k, mx, my)) dead_monster(m, 'Y', mx, my);
  }
}

}  // namespace

void opponents_round(int kind) {
  // a_mon indexes map_mon in several phases, so an out-of-range group skips the whole round, the
  // party's part included.
  if (a_mon < 1 || a_mon > kGroupCount) return;
  monsters_act(kind);
  party_acts(kind);
  blows(kind);
  clear_acted_marks();
  snakes_crawl(kind);
  timers_run_down();
}
