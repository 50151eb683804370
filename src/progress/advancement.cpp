/*
 * Applies one level gain in a fixed order, since later steps read what earlier ones changed: the
 * level rises first, and the gold, mana and spell steps work from the new value. The class record
 * supplies the sizes of the gains; without one, the work ends after the level, the legacy items
 * and the attack and defence values.
 */
#include "progress/advancement.h"

#include <climits>
#include <cstdio>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/random.h"
#include "items/equipment.h"
#include "magic/spell_book.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

void say_number(const char* format, int value, int color) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  msg(text, color);
}

// The steps are uneven: 14 gives 1, 15 gives 2, 18 gives 3 and 21 gives 5.
int constitution_bonus(int con) {
  if (con <= 14) return 1;
  if (con <= 17) return 2;
  if (con <= 20) return 3;
  return 5;
}

void gain_hit_points(const ClassRecord& c) {
  const int g = u_random(c.hit_points) + constitution_bonus(player.attr[3]);
  player.max_hp += g;
  player.hp += g;
  say_number("Gained %d Hit Points", g, 10);
}

// Someone with mana keeps gaining it; someone with none begins on reaching the class's first spell
// level, and a first spell level of 0 means he never begins.
bool gains_mana(const ClassRecord& c) {
  if (player.max_mana > 0) return true;
  return player.max_mana == 0 && c.first_spell_level > 0 && player.level >= c.first_spell_level;
}

void gain_mana_and_spell(const ClassRecord& c) {
  if (!gains_mana(c)) return;
  const int m = c.start_mana;
  const int g = u_random(m) + m;
  player.max_mana += g;
  player.mana += g;
  say_number("Gained %d Mana Points", g, 10);
  new_spell();
  show_screen();
}

void gain_levelup_skill(const ClassRecord& c) {
  const int k = c.levelup_skills[u_random(4)];
  // Skills are numbered from 1, so an entry outside 1 to kSkillCount grants nothing.
  if (k < 1 || k > kSkillCount) return;
  // The limit is tested before adding, because a signed overflow would be undefined.
  player.skill[k] = player.skill[k] > INT_MAX - kSkillPointsPerLevel ? INT_MAX
                                                                      : player.skill[k] + kSkillPointsPerLevel;
  show_gain(k);
}

}  // namespace

void advancement() {
  discard_typed_keys();  // so the keys of the fight do not run past the news
  msg("Gained a Level !!!", 15);
  // The level stays at the largest unsigned short instead of wrapping to 0.
  if (player.level < USHRT_MAX) ++player.level;
  check_level_legacy();
  player_attack_defense();
  const ClassRecord* c = own_class();
  if (c == nullptr) return;
  // This comes before `advance_stat`, so the bonus rests on the attribute as it was before this
  // level's gain.
  gain_hit_points(*c);
  advance_stat();
  adjust_abilities();
  if (class_has(kUnarmed)) check_monk_weapon();
  // The new level counts: reaching level 5 pays 50000.
  if (class_has(kNobleFlag)) player.gold += 10000.0 * player.level;
  gain_mana_and_spell(*c);
  player.next_exp = next_threshold(player.next_exp, c->step_factor);
  gain_levelup_skill(*c);
  set_title();
}
