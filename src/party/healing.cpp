/*
 * Picks the strongest of three possible sources of healing power and turns it into hit points for
 * the character. A power of zero or less stops the healing before the skill is practised or the
 * pause begins.
 */
#include "party/healing.h"

#include <algorithm>
#include <cstring>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "party/members.h"

namespace {

constexpr int kHealingPause = 100;

bool priest(const Creature& member) {
  static constexpr const char* kPriests[] = {"Acolyte", "Adept", "Priest", "Curate", "Perfect",
                                             "Canon", "Lama", "Patriarch", "High Priest"};
  for (const char* title : kPriests)
    if (std::strncmp(member.name, title, sizeof member.name) == 0) return true;
  return false;
}

}  // namespace

int healing_power() {
  int p = 2 * get_skill(kSkillHealing);
  for (int m = 1; m <= kPartySize; ++m)
    if (member_present(m) && priest(player.party[m])) p = std::max(p, 5 * player.party[m].level);
  // At level 10 the gift is worth 12; up to level 7 it is zero or less, and the larger value found
  // before it stands.
  if (class_has(kTempleHealing)) p = std::max(p, 4 * player.level - 28);
  return p;
}

bool healing() {
  const int p = healing_power();
  if (p <= 0) return false;
  // The power was taken before this practice, so a skill raised here counts from the next healing
  // on.
  add_skill(kSkillHealing, 1);
  h_count = kHealingPause;
  const int gain = std::max(1 + u_random(p), rcs_trunc(0.3 * p));
  // Wounds close up to the most hit points; a character above them (after a
  // long rest at an inn) keeps what he has.
  if (player.hp < player.max_hp) player.hp = std::min(player.max_hp, player.hp + gain);
  return true;
}
