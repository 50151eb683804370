/*
 * Each spell first finds its target, along a line, on the next cell or cell by cell for the burst,
 * and does nothing to a cell without a living monster. Except for the charm a roll comes next, and
 * only a success changes the creature's record through the pointer in Aim. Blinding, fear and
 * sleep roll on the level gap; drain, touch and burst use a fixed chance, then test hp and settle
 * a kill at once.
 */
#include "combat/monster_spells.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "combat/strike.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "data/creature_states.h"

namespace {


struct Aim {
  int x, y;
  Creature* monster;  // nullptr: nothing to strike there
};

bool stops_line(int code) {
  return code == kMountainCell || code == kWallCell || code == kFireWallCell ||
         code == kWaterWallCell || is_target_cell(code);
}

Creature* living_monster_at(int x, int y) {
  if (!on_map_grid(x, y) || !is_target_cell(player.map[x][y])) return nullptr;
  Creature* m = target_monster(player.map[x][y]);
  return m != nullptr && m->hp > 0 ? m : nullptr;
}

// Along the chosen direction to the first wall, mountain, fire or water wall
// or monster; party members let the line pass.
Aim aim_line() {
  const Direction d = get_dir();
  int x = player.pos_x, y = player.pos_y;
  // The next cell is tested before the step, so x and y stay on the grid and a line that meets
  // nothing ends on its last cell.
  while (on_map_grid(x + d.dx, y + d.dy)) {
    x += d.dx;
    y += d.dy;
    flash_cell(x, y, kBoltPicture, 100);
    if (stops_line(player.map[x][y])) break;
  }
  return {x, y, living_monster_at(x, y)};
}

Aim aim_neighbour() {
  const Direction d = get_dir();
  const int x = player.pos_x + d.dx, y = player.pos_y + d.dy;
  return {x, y, living_monster_at(x, y)};
}

void say(const char* text) {
  clear_prompt();
  prompt(text);
}

int level_gap(const Creature& m) { return player.level - m.level; }

// The line spells: the roll against the level gap, then the effect.
bool line_spell_lands(const Aim& a, const char* success_text) {
  if (a.monster == nullptr) return false;
  // Each level of lead adds 5: level 8 against 5 gives 65, a lead of 10 always lands and a deficit
  // of 10 never does.
  const int chance = proof_against_magic(*a.monster) ? 0 : 5 * level_gap(*a.monster) + 50;
  if (u_random(100) >= chance) {
    say("Fizzle. . . ");
    return false;
  }
  say(success_text);
  flash_cell(a.x, a.y, kBoltPicture, 250);
  return true;
}

// A touch or the burst that lands: the sound and the word, then a peaceful
// monster's anger and the flash on its cell.
void landed() {
  noise();
  say("HIT !!!");
}

void after_touch(const Aim& a) {
  turn_hostile(*a.monster);
  flash_cell(a.x, a.y, kBoltPicture, 250);
}

void slain_directly(Creature& m, int x, int y) {
  pay_direct_kill(m, x, y);
  redraw_cell(x, y);
  show_side();
}

// True means the spell failed and the player has been told, so callers just return. Only touch has
// the miss counted.
bool magic_roll_fails(const Creature& m, bool counts_miss) {
  const int chance = proof_against_magic(m) ? 0 : 90;
  if (u_random(100) < chance) return false;
  say("Fizzle. . .");
  if (counts_miss) count_up(stats.total_misses);
  return true;
}

void burst_at(int x, int y, int power) {
  Creature* m = living_monster_at(x, y);
  if (m == nullptr || magic_roll_fails(*m, false)) return;
  landed();
  const Aim a{x, y, m};
  after_touch(a);
  m->hp -= u_random(power) + 1;
  if (m->hp <= 0) slain_directly(*m, x, y);
}

}  // namespace

void blind() {
  const Aim a = aim_line();
  if (!line_spell_lands(a, "Blinded !!!")) return;
  // Integer halves go into the record itself with no turn count, so casts add up: damage 9 becomes
  // 4, then 2.
  a.monster->damage /= 2;
  a.monster->defence /= 2;
}

void fear() {
  const Aim a = aim_line();
  if (!line_spell_lands(a, "SCARED !!!")) return;
  a.monster->fear = u_random(5 * level_gap(*a.monster));
}

void do_sleep() {
  const Aim a = aim_line();
  if (!line_spell_lands(a, "SLEPT !!!")) return;
  a.monster->sleep = u_random(2 * level_gap(*a.monster));
}

void drain(int power) {
  const Aim a = aim_neighbour();
  if (a.monster == nullptr || magic_roll_fails(*a.monster, false)) return;
  landed();
  after_touch(a);
  const int d = u_random(power) + 1;
  stats_do_damage(d);
  // Healing stops at the maximum, but hp already above it is not cut: 18 of 20 with d = 5 gives
  // 20, while 25 of 20 stays 25.
  player.hp = std::min(player.hp + d, std::max(player.hp, player.max_hp));
  a.monster->hp -= d;
  if (a.monster->hp <= 0) slain_directly(*a.monster, a.x, a.y);
}

void touch(int power) {
  const Aim a = aim_neighbour();
  if (a.monster == nullptr || magic_roll_fails(*a.monster, true)) return;
  landed();
  add_skill(kSkillMagic, 1);
  after_touch(a);
  int d = u_random(power) + 1;
  if (u_random(100) < get_crit()) {
    d *= 2;
    count_up(stats.total_crits);
  }
  stats_do_damage(d);
  Creature& m = *a.monster;
  m.hp -= d;
  if (m.hp > 0) return;
  // In a fight the experience and the restored cell are handled here; elsewhere dead_monster does
  // the work, and it acts only once hp is 0 or less.
  if (in_arena == 'Y') {
    gain_exp(m.exp, 0);
    player.map[a.x][a.y] = m.under;
  } else {
    dead_monster(m, 'Y', a.x, a.y);
  }
  redraw_cell(a.x, a.y);
  show_side();
}

void charmmonster() {
  const Aim a = aim_neighbour();
  if (a.monster == nullptr) return say("Fizzle");
  noise();
  if (is_peaceful(*a.monster)) return say("Fizzle");
  say("Charmed");
  // One step turns attack kind 3 into 13, keeping the special attack's number. A second would mark
  // the monster as spoken to, hence the refusal above.
  turn_friendlier(*a.monster);
}

void super(int power) {
  // Near an edge the 19 by 19 square is shifted, not cut: at x = 95 it covers 81..99.
  const int cx = std::clamp<int>(player.pos_x, 10, 90);
  const int cy = std::clamp<int>(player.pos_y, 10, 90);
  for (int x = cx - 9; x <= cx + 9; ++x)
    for (int y = cy - 9; y <= cy + 9; ++y) burst_at(x, y, power);
}
