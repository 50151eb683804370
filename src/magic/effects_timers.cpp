// Effects that start, lengthen or end the character's timed conditions.
#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/random.h"
#include "magic/effect_list.h"
#include "magic/effects.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

constexpr int kMostEthereal = 100;
constexpr int kLightTurns = 5000;
constexpr int kMostLight = 10000;
constexpr int kPermanentLight = -1;
constexpr int kReadingTurns = 20;
constexpr int kProtectionAmount = 10;
constexpr int kLongSpell = 1024;  // sleep, fear, blindness and confusion last up to this
constexpr int kSleepImmunity = 1;
constexpr int kFearHalved = 3;     // intrinsic: fear lasts a quarter as long
constexpr int kFearImmunity = 15;

// Adds to the turns still running, so repeated use piles up; no upper limit is applied here.
void boost(int slot) { player.effect[slot] += timer_boost(); }

}  // namespace

int timer_boost() {
  // Difficulty 2 and magic skill 3 give 25 + u_random(51), or 25 to 75 turns. The + 1 keeps the
  // argument positive when both are 0.
  return 25 + u_random(10 * (player.difficulty + get_skill(kSkillMagic)) + 1);
}

namespace effects {

void haste() { boost(kHaste); }
void giant_strength() { boost(kGiantStrength); }
void levitation() { boost(kLevitation); }

// Turns add up, but the amount is set outright, so it replaces a stronger or weaker protection
// already in force.
void protection() {
  boost(kProtectTurns);
  player.effect[kProtectAmount] = kProtectionAmount;
}

void ethereal() {
  // Difficulty 2 and skill 3 add 10 to 24 turns; from 90 the total stops at 100.
  const int more = u_random(3 * player.difficulty + 3 * get_skill(kSkillMagic)) + 10;
  player.effect[kEthereal] = std::min(player.effect[kEthereal] + more, kMostEthereal);
}

// With 7000 turns left the result is 10000, not 12000.
void light() { player.effect[kLight] = std::min(player.effect[kLight] + kLightTurns, kMostLight); }
void illumination() { player.effect[kLight] = kPermanentLight; }
// Sets the timer rather than adding to it: a second use with 15 turns left brings it back to 20.
void read_languages() { player.effect[kReadLanguages] = kReadingTurns; }
void read_lore() { player.effect[kReadLore] = kReadingTurns; }
// Integer division, so 9 becomes 4 and a last 1 becomes 0.
void slow_poison() { player.effect[kPoison] /= 2; }
void cure_poison() { player.effect[kPoison] = 0; }
void remove_fear() { player.effect[kFear] = 0; }

void fire_resistance() {
  // The level counts in whole thirds: difficulty 2 on level 7 gives u_random(12), adding 0 to 11.
  player.effect[kFireResist] += u_random(5 * player.difficulty + player.dlevel / 3);
}

void sleep() {
  // The new length replaces the old one, so a second sleep can also shorten the first.
  if (!has_intrinsic(kSleepImmunity)) player.effect[kSleep] = u_random(kLongSpell);
}

void cause_fear() {
  // Leaves before the message, so an immune character notices nothing.
  if (has_intrinsic(kFearImmunity)) return;
  player.effect[kFear] = u_random(kLongSpell);
  // A draw of 900 becomes 225.
  if (has_intrinsic(kFearHalved)) player.effect[kFear] /= 4;
  msg("You feel fearful", 15);
}

void blindness() {
  player.effect[kBlind] = u_random(kLongSpell);
  msg("Hmmmm, who turned off the lights?", 14);
}

void confusion() {
  player.effect[kConfused] = u_random(kLongSpell);
  msg("A fog clouds your mind", 14);
}

void cure_confusion() {
  player.effect[kConfused] = 0;
  msg("You seem to think clearly again", 14);
}

void cure_fear() {
  player.effect[kFear] = 0;
  msg("You seem much braver", 14);
}

void cure_blindness() {
  player.effect[kBlind] = 0;
  show_map();
}

// Clears four conditions without the messages of the single cures, then redraws the map once.
void cure_all() {
  for (int slot : {kConfused, kFear, kPoison, kBlind}) player.effect[slot] = 0;
  show_map();
}

void intoxication() {
  // Shares the timer of confusion() but lasts only 5 to 29 turns, so it can cut a longer confusion
  // short.
  player.effect[kConfused] = u_random(25) + 5;
  msg("A fog clouds your mind", 14);
  count_up(stats.alcohol_consumed);
}

}  // namespace effects
