/*
 * Restarts the character in another class, picked by its flag instead of by number. The four make
 * functions go through change_class, which resets experience, level and next step; the assassin
 * and the cavalier get their extras only if it reports success.
 */
#include "character/class_change.h"

#include "character/attributes.h"
#include "character/experience.h"
#include "data/records.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

constexpr int kClasses = 12;
constexpr int kCavalierSkillLevels = 5;

// Starts the character over at level 1 of the class carrying `flag`; false
// when no class does.
bool change_class(int flag) {
  const int to = class_with_flag(flag);
  if (to == 0) return false;
  player.exp = 0;
  player.class_id = static_cast<byte>(to);
  player.level = 1;
  player.next_exp = classes[to - 1].first_step;
  // Comes last, since the title is looked up by the class and level just stored.
  set_title();
  return true;
}

}  // namespace

int class_with_flag(int flag) {
  int found = 0;
  for (int c = 0; c < kClasses; ++c)
    if ((classes[c].flags & flag) != 0) found = c + 1;
  return found;
}

void make_assassin() {
  if (change_class(kAssassinFlag)) player.align = 0;
}

void make_c() {
  if (!change_class(kCavalierFlag)) return;
  for (int skill : {kSkillEdge, kSkillPole, kSkillRiding, kSkillCombat})
    player.skill[skill] += kCavalierSkillLevels * kSkillPointsPerLevel;
  player.gold += 1000;
  player.salary_paid = 'Y';
}

void make_h() { change_class(kHierophantFlag); }

void make_n() { change_class(kNobleFlag); }
