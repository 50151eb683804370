/*
 * Settles single blows between the character, the party and the monsters, working directly on
 * their records and on the map. A blow first rolls to hit, then draws its damage and applies any
 * special effect. Monsters and party members search the eight cells around them and strike the
 * first target found, while the character's target is read from the cell he stands on. When a
 * creature kills another, hp is set to 0 and the cell becomes `kind`; the character's own blow
 * leaves that to dead_monster.
 */
#include "fight/field_blows.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/blow_rules.h"
#include "combat/combat_targets.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "data/last_harm.h"
#include "data/globals.h"
#include "data/state.h"
#include "view/map_display.h"
#include "dungeon/monster_blow.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

constexpr int kSleepAttack = 2;
constexpr int kPoisonAttack = 3;
constexpr int kFearAttack = 5;
constexpr int kImmuneToSleep = 1;
constexpr int kImmuneToPoison = 2;
constexpr int kResistFear = 3;

// The acted mark of this round does not change what a monster's blow does.
int attack_of(const Creature& c) { return c.attack_kind % kActedMark; }

void say(const char* text) {
  clear_prompt();
  prompt(text);
}

void monk_strike(Creature& target) {
  // The chance is twice the level in 100: 20 at level 10, and certain from level 50.
  if (u_random(100) >= 2 * player.level) return;
  say("Paralyzed!");
  noise();
  delay(500);
  target.sleep = u_random(2 * (player.level - target.level));
  redraw_cell(player.pos_x, player.pos_y);
  // Reached only after a paralysis, so killing outright takes both rolls.
  if (u_random(500) < player.level) {
    say("Killed!");
    noise();
    delay(500);
    // Only hp is set here. hit_enemy still goes on to its damage and to dead_monster, which it
    // calls in any case.
    target.hp = 0;
  }
}

// Builds a ceiling and then draws below it, so a better weapon raises the largest blow and not the
// smallest, which is 1. With a weapon of 20 and a damage ability of 2 the ceiling is 10 + 6 + 3 =
// 19, plus 10 under giant strength, plus a draw on a fifth of the strength.
int blow_damage() {
  int t = get_weapon() / 2 + 3 * player.ability[kAbilityDamage] + 3;
  if (player.effect[kGiantStrength] > 0) t += get_weapon() / 2;
  t += u_random(get_str() / 5);
  return u_random(t) + 1;
}

// On the field a sleeping character is less exposed than on the map.
int character_hit_chance(const Creature& a) { return monster_blow_chance(a, 25); }

void special_on_character(const Creature& a) {
  const int gap = a.level - player.level;
  // A monster 4 levels higher against a magic save of 5 gives 20 + 50 - 10, or 60 in 100. Class
  // protection is tested before the roll; an intrinsic brings the chance to 0 for poison and sleep
  // but only halves it for fear.
  const int save = gap * 5 + 50 - 2 * player.ability[kAbilityMagicSave];
  switch (attack_of(a)) {
    case kPoisonAttack:
      if (class_has(kProtect2)) return;
      if (u_random(100) < (has_intrinsic(kImmuneToPoison) ? 0 : save)) {
        say("Poisoned!!!");
        count_up(stats.times_poisoned);
        // Poison is set anew, so a second dose can shorten the first, whereas fear below adds up.
        player.effect[kPoison] = u_random(a.damage);
      }
      return;
    case kFearAttack:
      if (class_has(kProtect3)) return;
      if (u_random(100) < (has_intrinsic(kResistFear) ? save / 2 : save)) {
        say("Scared!!!");
        player.effect[kFear] += u_random(5 * gap);
      }
      return;
    case kSleepAttack:
      // A sleeper is not rolled for again, so repeated blows cannot prolong his sleep.
      if (class_has(kProtect1) || player.effect[kSleep] > 0) return;
      if (u_random(100) < (has_intrinsic(kImmuneToSleep) ? 0 : save)) {
        say("Slept!!!");
        if (player.effect[kSleep] <= 0) player.effect[kSleep] = u_random(5 * gap);
      }
      return;
    default:
      return;
  }
}

void strike_character(const Creature& a) {
  if (u_random(100) >= character_hit_chance(a)) {
    say("Missed . . .");
    // Practice comes from both outcomes, on one value of ten: a miss may train combat, and a hit
    // that he survives may train survival.
    if (u_random(10) == 5) add_skill(kSkillCombat, 1);
    noise();
    return;
  }
  say("OUCH!!!");
  noise();
  const int d = u_random(a.damage) + 1;
  special_on_character(a);
  note_harm(a.name);
  stats_take_damage(d);
  // Held at 0, so that death reads as exactly 0 hp, however large the blow.
  player.hp = std::max(0, player.hp - d);
  if (player.hp > 0 && u_random(10) == 5) add_skill(kSkillSurvival, 1);
  show_side();
}

// The chance of a blow between two creatures of the field, within 20..80.
int creature_hit_chance(const Creature& striker, const Creature& target) {
  // Level 5 with defence 4 against level 3 with defence 2 gives 18 + 50 - 10 = 58. If the target
  // sleeps it comes to 108 and is cut to 80, so even a sleeper can be missed.
  int c = 2 * (striker.level + striker.defence) + 50;
  if (target.sleep > 0) c += 50;
  if (target.fear > 0) c += 25;
  c -= 2 * (target.level + target.defence);
  return std::clamp(c, 20, 80);
}

// A sleep attack gets two separate rolls at the same chance, one for sleep and one for fear; a
// fear attack gets only the second. Members have no saving ability or protection to lower the
// chance, unlike the character.
void member_frightened(const Creature& a, Creature& m, int x, int y) {
  const int gap = a.level - m.level;
  const int chance = gap * 5 + 50;
  if (attack_of(a) == kSleepAttack && u_random(100) < chance) {
    say("Slept!!!");
    m.sleep = u_random(5 * gap);
    redraw_cell(x, y);
  }
  if ((attack_of(a) == kSleepAttack || attack_of(a) == kFearAttack) && u_random(100) < chance) {
    say("Scared!!!");
    m.fear = u_random(5 * gap);
  }
}

void strike_member(const Creature& a, Creature& m, int x, int y, int kind) {
  if (u_random(100) >= creature_hit_chance(a, m)) return;
  say("HIT !!!");
  noise();
  flash_cell(x, y, kMonsterBoltPicture, 250);
  m.hp -= u_random(a.damage);
  member_frightened(a, m, x, y);
  if (m.hp > 0) return;
  // The cell is changed before it is redrawn, or the dead member would be painted again.
  player.map[x][y] = kind;
  m.hp = 0;
  redraw_cell(x, y);
}

}  // namespace

namespace field {

void hit_enemy() {
  Creature* target = target_monster(player.map[player.pos_x][player.pos_y]);
  if (target == nullptr || !is_foe_cell(player.map[player.pos_x][player.pos_y])) return;
  // The clamp comes before get_hit is added, so the bonus can go past the limits: 90 with a bonus
  // of 15 is 105 and cannot miss.
  const int c = std::clamp(blow_chance(*target), 10, 90);
  if (u_random(100) >= c + get_hit()) {
    say("Miss . . .");
    count_up(stats.total_misses);
    noise();
    return;
  }
  say("HIT!!!");
  noise();
  practise_weapon(player.inv[kRightHand].type);
  poison_blade(*target);
  if (class_has(kUnarmed)) monk_strike(*target);
  // Charged for a blow that lands, deadly or not; a miss at a peaceful monster costs nothing.
  if (is_peaceful(*target)) lower_align(5);
  int d = blow_damage();
  if (u_random(100) < get_crit()) {
    // Doubled before the statistics are taken, so they record the full critical damage.
    d *= 2;
    count_up(stats.total_crits);
  }
  stats_do_damage(d);
  target->hp -= d;
  dead_monster(*target, 'Y', player.pos_x, player.pos_y);
}

}  // namespace field

void enemy_attack(int x, int y, int kind) {
  Creature* a = target_monster(player.map[x][y]);
  // Kinds from kMannerStep up do not strike blows, so such a monster does nothing here even beside
  // a target.
  if (a == nullptr || !is_foe_cell(player.map[x][y]) || attack_of(*a) >= kMannerStep) return;
  // The scan goes by rising x, then rising y. For a monster at (15, 15), a member at (14, 16) is
  // struck before the character at (16, 14).
  for (int u = x - 1; u <= x + 1; ++u)
    for (int v = y - 1; v <= y + 1; ++v) {
      if ((u == x && v == y) || !on_map_grid(u, v)) continue;
      // The character is found by his position because the map cell under him holds the ground and
      // not a code for him.
      if (u == player.pos_x && v == player.pos_y) return strike_character(*a);
      if (Creature* m = party_of_code(player.map[u][v])) return strike_member(*a, *m, u, v, kind);
    }
}

void party_blow(int x, int y, int kind) {
  Creature* p = party_of_code(player.map[x][y]);
  if (p == nullptr) return;
  for (int u = x - 1; u <= x + 1; ++u)
    for (int v = y - 1; v <= y + 1; ++v) {
      if ((u == x && v == y) || !on_map_grid(u, v) || !is_foe_cell(player.map[u][v])) continue;
      Creature* m = target_monster(player.map[u][v]);
      if (m == nullptr) continue;
      if (u_random(100) < creature_hit_chance(*p, *m)) {
        say("HIT !!!");
        noise();
        flash_cell(u, v, kMonsterBoltPicture, 250);
        m->hp -= u_random(p->damage);
        if (m->hp <= 0) {
          m->hp = 0;
          player.map[u][v] = kind;
          redraw_cell(u, v);
          // The striker's number is read from his own cell, which the kill has not touched.
          gain_exp(m->exp, party_member_of(player.map[x][y]));
        }
      }
      // Ends the search after one blow, hit or miss, so a member strikes at most one monster per
      // call.
      return;
    }
}
