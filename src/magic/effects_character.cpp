// Effects on the character's own figures: attributes, mana, experience, his
// sex, the way home, and the altar's gift of growth.
#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/random.h"
#include "magic/effect_list.h"
#include "magic/effects.h"
#include "ui/prompts.h"
#include "view/side_panel.h"

namespace {

constexpr int kMostAttribute = 99;
constexpr int kStrength = 1, kDexterity = 2, kConstitution = 3, kIntelligence = 4,
              kCharisma = 6;
constexpr int kGiftDraws = 1000;
constexpr int kGiftSkillPoints = 200000;

LevelUpHook level_up = nullptr;

// Doubling without wrapping round: mana past a thousand million stays there.
int doubled(int value) {
  constexpr int kMostMana = 1000000000;
  // Comparing with half the limit first keeps the product from overflowing: 500000000 doubles
  // exactly to the limit, and 600000000 is held there.
  return value > kMostMana / 2 ? kMostMana : 2 * value;
}

void raise_attribute(int n) {
  if (player.attr[n] < kMostAttribute) ++player.attr[n];
  adjust_abilities();
}

void multiply_experience(double factor) {
  player.exp *= factor;
  // The hook is called once, however far the total has passed `next_exp`. Until a hook is set, the
  // experience is kept but no level follows.
  if (player.exp < player.next_exp || level_up == nullptr) return;
  level_up();
  show_side();
}

void gift_attribute(int n, const char* text) {
  prompt(text);
  if (player.attr[n] <= 98) player.attr[n] += 2;
  adjust_abilities();
}

}  // namespace

void set_level_up_hook(LevelUpHook hook) { level_up = hook; }

void special31(int limit) {
  // The limit decides which gifts can come up: with 2 only the first three attributes, with 24
  // every number fits and 7 to 24 fizzle.
  const int b = draw_fitting(25, kGiftDraws, [limit](int k) { return k <= limit; });
  switch (b) {
    case 0: gift_attribute(kStrength, "STR increased"); break;
    case 1: gift_attribute(kDexterity, "DEX increased"); break;
    case 2: gift_attribute(kConstitution, "CON increased"); break;
    case 6: gift_attribute(kCharisma, "CHR increased"); break;
    case 3: {
      prompt("HP increased");
      // One draw of 0 to 9 goes to both figures, so the gap between current and maximum hit points
      // stays the same; a 0 adds nothing.
      const int more = u_random(10);
      player.hp += more;
      player.max_hp += more;
      break;
    }
    case 4: {
      prompt("Mana increased");
      const int more = u_random(10);
      player.mana += more;
      player.max_mana += more;
      break;
    }
    case 5:
      prompt("Skill increased");
      // The 1 added moves the draw from 0..15 to skills 1..16.
      player.skill[u_random(16) + 1] += kGiftSkillPoints;
      break;
    default: prompt("Fizzle..."); break;
  }
}

namespace effects {

void recall() {
  if (!in_gateway()) player.dlevel = 0;
}

void raise_strength() { raise_attribute(kStrength); }
void raise_dexterity() { raise_attribute(kDexterity); }
void raise_intelligence() { raise_attribute(kIntelligence); }

// Takes no notice of `max_mana`, so mana may end above it; 0 stays 0.
void charge_mana() { player.mana = doubled(player.mana); }
void restore_mana() { player.mana = player.max_mana; }

void mana_reserve() {
  player.max_mana = doubled(player.max_mana);
  // Follows the doubling so that mana reaches the new maximum: 40 becomes 80 of 80.
  player.mana = player.max_mana;
  msg("You feel more energized", 15);
}

void experience_5() { multiply_experience(1.05); }
void experience_7() { multiply_experience(1.07); }
void experience_10() { multiply_experience(1.1); }
void experience_15() { multiply_experience(1.15); }

void opposition() {
  player.sex = player.sex == 'F' ? 'M' : 'F';
  msg("Your body feels different", 15);
}

}  // namespace effects
