// Fighting on the map: the attack command and the character's blow at a lone
// monster whose cell he stands on.
#include <cstdio>

#include "scores/damage_statistics.h"
#include "character/attributes.h"
#include "character/experience.h"
#include "fight/arena.h"
#include "combat/blow_rules.h"
#include "combat/combat_targets.h"
#include "combat/monster_death.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "maploop/map_commands.h"
#include "view/map_display.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"
#include "data/cell_codes.h"
#include "data/creature_states.h"
#include "data/item_codes.h"

namespace {


// The group whose code lies on the character's cell, or 0.
int group_here() {
  return group_of(player.map[player.pos_x][player.pos_y]);
}

// The monk's bare hands may hold the monster still, and rarely kill outright.
void monk_strike(Creature& leader) {
  if (u_random(100) >= 2 * player.level) return;
  msg("Paralyzed!", 14);
  noise();
  delay(500);
  leader.sleep = u_random((player.level - leader.level) * 2);
  show_spot(player.pos_x, player.pos_y);
  if (u_random(500) < player.level) {
    msg("Killed!", 15);
    noise();
    delay(500);
    leader.hp = 0;
  }
}

int blow_damage() {
  int t = u_random(get_weapon() / 2) + 3 * player.ability[kAbilityDamage] + u_random(get_str() / 5);
  if (player.effect[kGiantStrength] > 0) t += u_random(get_weapon() / 2);
  // A feeble character still does a point: a bound below 1 would give a
  // blow that heals.
  if (t < 1) t = 1;
  return u_random(t) + 1;
}

void land_blow(Creature& leader) {
  const Item& w = player.inv[kRightHand];
  practise_weapon(w.type);
  noise();
  poison_blade(leader);
  if (class_has(kUnarmed)) monk_strike(leader);
  if (is_peaceful(leader)) lower_align(5);
  int d = blow_damage();
  char line[32];
  if (u_random(100) < get_crit()) {
    d *= 2;
    count_up(stats.total_crits);
    std::snprintf(line, sizeof line, "CRIT for %d", d);
  } else {
    std::snprintf(line, sizeof line, "HIT for %d", d);
  }
  msg(line, 4);
  stats_do_damage(d);
  leader.hp -= d;
  dead_monster(leader, 'Y', player.pos_x, player.pos_y);
}

}  // namespace


void hit_enemy() {
  const int g = group_here();
  if (g == 0) return;
  Creature& leader = player.map_mon[1][g];
  int c = blow_chance(leader);
  if (is_peaceful(leader)) {
    turn_hostiler(leader);
    lower_align(20);
  }
  if (c < 10) c = 10;
  if (c > 90) c = 90;
  if (u_random(100) < c + get_hit()) {
    land_blow(leader);
    return;
  }
  msg("Miss . . .", 9);
  count_up(stats.total_misses);
  noise();
}

void fight_group_here() {
  const int g = group_here();
  if (g == 0) return;
  // A group with a second living member, or any group when every fight is
  // to be tactical, is fought on the battlefield; a lone monster on the map.
  if (combat_mode == 'F' || player.map_mon[2][g].hp != 0) {
    arena(g, kFloorCell);
    show_screen();
    return;
  }
  hit_enemy();
}

void attack_command() {
  prompt("Attack who ?");
  const KeypadStep step = keypad_step(inkey());
  const int x = player.pos_x + step.dx;
  const int y = player.pos_y + step.dy;
  if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize || player.map[x][y] >= 0) return;
  const int home_x = player.pos_x, home_y = player.pos_y;
  player.pos_x = x;
  player.pos_y = y;
  fight_group_here();
  player.pos_x = home_x;
  player.pos_y = home_y;
}
