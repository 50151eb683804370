/*
 * Rates the chance of the character's blow and applies what his weapon brings with it, practice
 * and poison. blow_chance and poison_blade look at the right hand themselves, while
 * practise_weapon goes by the type it is given. Only poison_blade changes the target.
 */
#include "combat/blow_rules.h"

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

bool is_melee_type(int type) {
  return type == kEdgeWeapon || type == kPolearm || type == kDaggerType || type == kBluntWeapon;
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

}  // namespace

int blow_chance(const Creature& target) {
  // The halved level drops its remainder: level 9 against a level 3 target gives (4 - 3) * 2 + 10
  // = 12 before the bonuses.
  int c = (player.level / 2 - target.level) * 2 + 10 + get_bonus(1100) +
          4 * player.ability[kAbilityAttack] + get_skill(kSkillCombat);
  c += weapon_chance(player.inv[kRightHand]);
  if (target.fear > 0) c += 10;
  if (target.sleep > 0) c += 25;
  // A fresh roll on each call, so two calls for the same target can differ.
  c += u_random(get_dex() / 5);
  for (int slot = 1; slot <= 10; ++slot) {
    const Item& it = player.inv[slot];
    // Type 0 marks an empty slot, whose other fields may still hold the old item's effect.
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

void poison_blade(Creature& target) {
  const Item& w = player.inv[kRightHand];
  if (!is_melee_type(w.type) || w.effect_class != kPoisonEffect) return;
  // Poison adds up over hits: two from a blade of power 12 add 24.
  target.poison += w.power;
  prompt("Poisoned !!!");
}
