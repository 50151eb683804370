/*
 * Resolves one blow of a group leader against the character. The chance to land comes from levels,
 * defence and the passing effects on both sides, and one draw against it decides between a miss
 * and a hit. A hit draws its damage, then tries the leader's poison, fear or sleep, then lets
 * armour halve the damage before it comes off player.hp. Everything works directly on the shared
 * player record.
 */
#include "dungeon/monster_blow.h"

#include <algorithm>
#include <cstdio>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"
#include "scores/damage_statistics.h"
#include "data/item_codes.h"

namespace {

constexpr int kAsleepOnTheMap = 50;  // a sleeper on the map is the easier to hit
constexpr int kSleepAttack = 2;
constexpr int kPoisonAttack = 3;
constexpr int kFearAttack = 5;
constexpr int kProtectionBonus = 2100;
constexpr int kArmourSlots[] = {13, 14, 15, 16, 5, 6, 17};

// Despite its name, a higher result favours the monster: it is the chance out of 100 that the
// special attack takes hold. Leader level 10 against player level 8 with a magic save of 5 gives
// 10 + 50 - 10 = 50.
int resistance(const Creature& leader) {
  return (leader.level - player.level) * 5 + 50 - 2 * player.ability[kAbilityMagicSave];
}

// Its poison, fear or sleep, each resisted by the magic save; answers
// whether one was tried.
bool special_attack(const Creature& leader) {
  int r = resistance(leader);
  switch (leader.attack_kind) {
    case kPoisonAttack:
      if (class_has(kProtect2)) return false;
      if (has_intrinsic(kIntrinsicNoPoison)) r = 0;
      if (u_random(100) < r) {
        msg("Poisoned!!!", 9);
        count_up(stats.times_poisoned);
        player.effect[kPoison] = std::max(0, player.effect[kPoison] + u_random(leader.damage) * 10);
      }
      return true;
    case kFearAttack:
      if (class_has(kProtect3)) return false;
      if (has_intrinsic(kIntrinsicResistFear)) r /= 2;
      if (u_random(100) < r) {
        msg("Scared!!!", 9);
        player.effect[kFear] = std::max(0, player.effect[kFear] + u_random(leader.level) * 10);
      }
      return true;
    case kSleepAttack:
      // Sleep is not renewed while it lasts, whereas poison and fear add to the turns already
      // running.
      if (class_has(kProtect1) || player.effect[kSleep] > 0) return false;
      if (has_intrinsic(kIntrinsicNoSleep)) r = 0;
      if (u_random(100) < r) {
        msg("Slept!!!", 9);
        player.effect[kSleep] = std::max(0, u_random(leader.level));
        show_player();
      }
      return true;
    default:
      return false;
  }
}

void take_blow(int d) {
  char text[32];
  std::snprintf(text, sizeof text, "OUCH! for %d", d);
  msg(text, 12);
  player.hp = std::max(0, player.hp - d);
  // The statistics get the full damage, even when hp had less left to lose.
  stats_take_damage(d);
  if (player.hp > 0 && u_random(10) == 5) add_skill(kSkillSurvival, 1);
  show_side();
}

}  // namespace

int worn_protection() {
  int total = 0;
  for (int slot : kArmourSlots) {
    const Item& item = player.inv[slot];
    if (item.type != 0 && item.effect_class == kProtection) total += item.effect_number;
  }
  return total;
}

int monster_blow_chance(const Creature& leader, int asleep_bonus) {
  int c = 25 + 2 * (leader.level - player.level / 2) - 4 * player.ability[kAbilityDefense] -
          2 * get_bonus(kProtectionBonus);
  // The amount counts only while protection turns remain.
  if (player.effect[kProtectTurns] > 0) c -= player.effect[kProtectAmount];
  c -= worn_protection();
  if (player.effect[kFear] > 0) c += 10;
  if (player.effect[kSleep] > 0) c += asleep_bonus;
  if (player.effect[kBlind] > 0) c += 25;
  if (leader.dazzled > 0) c -= 25;
  if (leader.fear > 0) c -= 10;
  // Dexterity enters as a draw, so two calls with the same state can differ. With dexterity 20 it
  // takes off 0 to 3.
  c -= u_random(get_dex() / 5);
  return std::clamp(c, 10, 90);
}

void monster_blow(const Creature& leader) {
  const int c = monster_blow_chance(leader, kAsleepOnTheMap);
  clear_prompt();
  if (u_random(100) >= c) {
    msg("Missed . . .", 1);
    if (u_random(10) == 5) add_skill(kSkillCombat, 1);
    noise();
    return;
  }
  noise();
  int d = u_random(leader.damage) + 1;
  if (special_attack(leader)) show_side();
  // Against a level 10 leader the draw runs from 0 to 119, so armour 30 halves one blow in four. A
  // damage of 1 halves to 0.
  if (u_random(2 * leader.level + 100) < get_armour()) d /= 2;
  note_harm(leader.name);
  take_blow(d);
}
