// Fighting on the map: the attack command and the character's blow at a lone
// monster whose cell he stands on.
#include <cstdio>

#include "scores/damage_statistics.h"
#include "character/attributes.h"
#include "character/experience.h"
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


bool is_monk() {
  return class_has(kUnarmed);
}

bool is_melee_type(int type) {
  return type == kEdgeWeapon || type == kPolearm || type == kDaggerType || type == kBluntWeapon;
}

void lower_align(int amount) { player.align = player.align > amount ? player.align - amount : 0; }

// The group whose code lies on the character's cell, or 0.
int group_here() {
  return group_of(player.map[player.pos_x][player.pos_y]);
}

// What the weapon in the right hand adds to the chance: its plus, and the
// practice of the skill its kind trains (a dagger trains none here).
int weapon_chance(const Item& w) {
  switch (w.type) {
    case kEdgeWeapon: return 5 * w.plus + 2 * get_skill(kSkillEdge);
    case kPolearm: return 5 * w.plus + 2 * get_skill(kSkillPole);
    case kBluntWeapon: return 5 * w.plus + 2 * get_skill(kSkillBlunt);
    case kDaggerType: return 5 * w.plus;
    default: return 0;
  }
}

int blow_chance(const Creature& leader) {
  int c = (player.level / 2 - leader.level) * 2 + 10 + get_bonus(bonus_code(kBonusToHit)) +
          4 * player.ability[kAbilityAttack] + get_skill(kSkillCombat);
  c += weapon_chance(player.inv[kRightHand]);
  if (leader.fear > 0) c += 10;
  if (leader.sleep > 0) c += 25;
  c += u_random(get_dex() / 5);
  for (int slot = 1; slot <= 10; ++slot) {
    const Item& it = player.inv[slot];
    if (it.type != 0 && it.effect_class == kToHit) c += it.effect_number;
  }
  return c;
}

void practise_weapon(int type) {
  switch (type) {
    case kEdgeWeapon: case kDaggerType: add_skill(kSkillEdge, 1); break;
    case kPolearm: add_skill(kSkillPole, 1); break;
    case kBluntWeapon: add_skill(kSkillBlunt, 1); break;
    default: break;
  }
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
  if (is_melee_type(w.type) && w.effect_class == kPoisonEffect) {
    leader.poison += w.power;
    prompt("Poisoned !!!");
  }
  if (is_monk()) monk_strike(leader);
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

KeypadStep keypad_step(int key) {
  switch (key) {
    case '1': return {-1, 1};
    case '2': return {0, 1};
    case '3': return {1, 1};
    case '4': return {-1, 0};
    case '6': return {1, 0};
    case '7': return {-1, -1};
    case '8': return {0, -1};
    case '9': return {1, -1};
    default: return {0, 0};
  }
}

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
  // to be tactical, is fought on the battlefield, which the game does not
  // have yet: such a group is left alone for now.
  if (combat_mode == 'F' || player.map_mon[2][g].hp != 0) return;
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
