/*
 * Resolves one ranged strike from roll to kill, with a StrikeRule supplying everything that
 * differs between bolts, throws and wands. strike_cell finds the living monster and asks for its
 * rule, then strike_monster rolls, applies a thrown potion, deals the damage and passes a dead
 * monster to slain. That pays by the rule's KillPay, and for a shared kill also by whether a fight
 * is on.
 */
#include "combat/strike.h"

#include <cstdio>
#include <cstdlib>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "data/globals.h"
#include "data/state.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

constexpr int kHealingOf = 0;

// What a thrown potion's contents do to the monster it hits.
void potion_special(Creature& m, const Item& potion) {
  const int n = potion.charges;
  switch (potion.effect_number) {
    // Charges multiply the roll, so a potion with 3 charges can hold the monster three times as
    // long as one with a single charge.
    case 60: m.sleep = n * u_random(1024); prompt("Slept !!!"); break;
    case 61: m.fear = n * u_random(1024); prompt("Scared !!!"); break;
    case 62: m.dazzled = n * u_random(1024); prompt("Blinded !!!"); break;
    case 63: m.confused = n * u_random(1024); prompt("Confused !!!"); break;
    case 64: m.confused = 0; break;
    case 65: m.fear = 0; break;
    case 66: m.dazzled = 0; break;
    case 67: m.dazzled = m.fear = m.confused = m.poison = 0; break;
    default: break;
  }
}

void potion_acts(Creature& m, const Item& potion) {
  if (potion.heal != kHealingOf) {
    m.hp += std::abs(u_random(potion.heal)) * potion.charges;
    prompt("Healed !!!");
  }
  if (potion.effect_class == kHarm) m.hp -= u_random(potion.effect_number);
  if (potion.effect_class == kSpecialEffect) potion_special(m, potion);
  if (potion.effect_class == kPoisonEffect) {
    m.poison = potion.charges * u_random(1024);
    prompt("Poisoned !!!");
  }
}

int damage_roll(int power, const StrikeRule& rule) {
  int d = u_random(power) + 1;
  // The roll is made only when the rule allows criticals. With power 8 a plain hit does 1..8 and a
  // critical an even number from 2 to 16.
  const bool crit = rule.may_crit && u_random(100) < get_crit();
  if (crit) {
    d *= 2;
    count_up(stats.total_crits);
  }
  if (rule.wand_message) {
    char text[32];
    std::snprintf(text, sizeof text, crit ? "CRIT for %d" : "HIT for %d", d);
    msg(text, 4);
  }
  return d;
}

void slain(Creature& m, int x, int y, KillPay pay) {
  clear_prompt();
  if (pay == KillPay::kDirect) return pay_direct_kill(m, x, y);
  if (in_arena != 'Y') return dead_monster(m, 'Y', x, y);
  gain_exp(m.exp, 0);
  player.map[x][y] = m.under;
}

}  // namespace

StrikeRule magic_strike(const Creature& m) {
  // A chance of 0 always misses, because strike_monster treats any roll at or above the chance as
  // a miss.
  return {proof_against_magic(m) ? 0 : 90, "Fizzle. . .", true, kSkillMagic, true,
          KillPay::kDeadMonster};
}

void pay_direct_kill(Creature& m, int x, int y) {
  char text[48];
  std::snprintf(text, sizeof text, "Exp=%.0f", m.exp);
  prompt(text);
  // The worth is added straight to the character's total, without gain_exp. The caller redraws the
  // cell after its old code is put back.
  player.exp += m.exp;
  player.map[x][y] = m.under;
}

void strike_monster(int x, int y, Creature& m, int power, const StrikeRule& rule) {
  if (u_random(100) >= rule.chance) {
    clear_prompt();
    prompt(rule.miss_text);
    if (rule.counts_miss) count_up(stats.total_misses);
    return;
  }
  // The potion changes hp before the blow is taken off, so a healing one can keep alive a monster
  // that the damage would have killed.
  if (rule.thrown != nullptr && rule.thrown->type == kPotion) potion_acts(m, *rule.thrown);
  clear_prompt();
  noise();
  if (!rule.wand_message) prompt("HIT !!!");
  if (rule.skill != 0) add_skill(rule.skill, 1);
  turn_hostile(m);
  flash_cell(x, y, kBoltPicture, 250);
  const int d = damage_roll(power, rule);
  stats_do_damage(d);
  m.hp -= d;
  if (m.hp > 0) return;
  slain(m, x, y, rule.kill);
  redraw_cell(x, y);
  if (is_peaceful(m)) lower_align(20);
  show_side();
}

void strike_cell(int x, int y, int power, StrikeRule (*rule_for)(const Creature&)) {
  if (!on_map_grid(x, y) || !is_target_cell(player.map[x][y])) return;
  Creature* m = target_monster(player.map[x][y]);
  // A monster already at 0 hp is passed over, so one kill is not paid twice.
  if (m == nullptr || m->hp <= 0) return;
  strike_monster(x, y, *m, power, rule_for(*m));
}
