/*
 * Pays out experience from kills, raises party members, turns practice into skill levels and
 * decides when nobility is offered. Skills are stored as points and get_skill derives the level,
 * so add_skill spots a gain by comparing the level before and after. The check for nobility leads
 * to make_n, which restarts the character in the new class.
 */
#include "character/experience.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "character/attributes.h"
#include "character/class_change.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/item_codes.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

struct SkillWords {
  const char* name;
  const char* gain;
};

constexpr SkillWords kSkills[kSkillCount + 1] = {
    {"", ""},
    {"Ranged", "Gained Missile"},
    {"Edge Weapons", "Gained Edge"},
    {"Pole Weapons", "Gained Pole"},
    {"Blunt Weapons", "Gained Blunt"},
    {"Scouting", "Gained Scouting"},
    {"Language", "Gained Language"},
    {"Lore", "Gained Lore"},
    {"Magic", "Gained Magic"},
    {"Healing", "Gained Healing"},
    {"Medicine", "Gained Medicine"},
    {"Riding", "Gained Riding"},
    {"Boating", "Gained Boating"},
    {"Oracle", "Gained Oracle"},
    {"Charm", "Gained Charm"},
    {"Survival", "Gained Survival"},
    {"Combat", "Gained Combat"},
};

constexpr const char* kAttributeGains[7] = {"",
                                            "Gained Strength",
                                            "Gained Dexterity",
                                            "Gained Constitution",
                                            "Gained Intelligence",
                                            "Gained Wisdom",
                                            "Gained Charisma"};

bool valid_skill(int n) { return n >= 1 && n <= kSkillCount; }

bool alive(const Creature& c) { return c.hp > 0; }

void member_levels_up(Creature& m) {
  // The figures are set from the new level, not added to: level 4 gives damage 8, defence 8 and 36
  // hit points, whatever the member had left. A missile value of 0 stays 0, so a member without
  // one does not gain it here.
  const int level = m.level + 1;
  m.level = level;
  m.damage = 2 * level;
  m.defence = 2 * level;
  if (m.missile > 0) m.missile = 25 * level;
  m.hp = 9 * level;
  char text[40];
  std::snprintf(text, sizeof text, "%s leveled", m.name);
  msg(text, 15);
}

// Takes the last match, as class_with_flag does, so the class checked in check_noble is the one
// make_n changes to.
int last_noble_class() {
  int noble = 0;
  for (int i = 0; i < 12; ++i)
    if (classes[i].flags & kNobleFlag) noble = i + 1;
  return noble;
}

}  // namespace

double next_threshold(double value, double factor) {
  // The test is on the value before the step, so with factor 1.2 the curve runs 51,200, 102,400,
  // 122,880.
  return value < 100000 ? value * 2 : value * factor;
}

const char* skill_name(int n) { return valid_skill(n) ? kSkills[n].name : ""; }
const char* skill_gain_text(int n) { return valid_skill(n) ? kSkills[n].gain : ""; }

void gain_exp(double x, int who) {
  if (has_intrinsic(kIntrinsicDoubleExperience)) x *= 2;
  // "Increase Experience" scales the kill down to 15%: a tricky power that
  // reads better than it is; stored games and the item texts rely on it.
  if (has_intrinsic(kIntrinsicIncreaseExperience)) x *= 0.15;
  // Starts at 2 for the character's own share and the killer's extra one. With x = 400, a
  // multiplier of 1 and two living members there are 4 shares of 100: for who = 0 the character
  // gets 200 and the members 100 each.
  int sharers = 2;
  for (int i = 1; i <= 5; ++i)
    if (alive(player.party[i])) ++sharers;
  const double s = get_exp_multiplier() * x / sharers;
  player.exp += who == 0 ? 2 * s : s;
  char text[48];
  std::snprintf(text, sizeof text, "Exp=%.0f", s);
  msg(text, 15);
  for (int i = 1; i <= 5; ++i) {
    Creature& m = player.party[i];
    if (!alive(m)) continue;
    m.exp += i == who ? 2 * s : s;
    // Tested once per kill, so a member rises at most one level here however large the share. A
    // level 1 member rises at needed(2), which is 400.
    if (needed(m.level + 1) <= m.exp) member_levels_up(m);
  }
}

double needed(int n) {
  // Takes n steps from 100: needed(3) is 800 and needed(10) is 102,400.
  double value = 100;
  for (int i = 0; i < n; ++i) value = next_threshold(value, 1.2);
  return value;
}

void advance_stat() {
  const int a = u_random(6) + 1;
  if (u_random(100) >= 40) return;
  int& value = player.attr[a];
  value = value >= 99 ? 99 : value + 1;
  msg(kAttributeGains[a], 14);
}

void add_skill(int n, int times) {
  if (!valid_skill(n)) return;
  const int before = get_skill(n);
  // Each level makes practice worth 15% less. At level 0 a use gives 5,000 points, so 20 uses
  // reach level 1; there it gives 4,250, and the next level takes 24.
  double g = before <= 0 ? 5000.0 : 5000.0 * std::pow(0.85, before);
  g *= times;
  if (g < 1) g = 1;
  // The sum is made in double, so it cannot overflow before it is held to INT_MAX.
  const double points = std::trunc(player.skill[n] + g);
  player.skill[n] = points >= INT_MAX ? INT_MAX : static_cast<int>(points);
  if (get_skill(n) != before) show_gain(n);
}

int get_skill(int n) { return valid_skill(n) ? player.skill[n] / kSkillPointsPerLevel : 0; }

void show_gain(int n) {
  if (valid_skill(n)) msg(kSkills[n].gain, 14);
}

// Overwrites both values, so it must run again after a change of level or equipment. At level 5
// bare hands give weapon 13 and no cover gives armour 15; an edged weapon of power 40 gives 5, a
// polearm 10.
void check_monk_weapon() {
  const Item& held = player.inv[kRightHand];
  switch (held.type) {
    case 0: player.weapon = 2 * player.level + 3; break;
    case kEdgeWeapon: case kDaggerType: player.weapon = held.power / 8; break;
    case kPolearm: case kMissile: case kBluntWeapon: player.weapon = held.power / 4; break;
    default: player.weapon = 0;
  }
  const bool covered = player.inv[kShieldSlot].type != 0 || player.inv[kArmourSlot].type != 0;
  player.armour = covered ? 0 : 2 * player.level + 5;
}

bool check_class_change(int to) {
  const ClassChange* row = nullptr;
  // A row with from = 99 ends the table early. If several rows match, the last one sets the level
  // needed.
  for (int i = 0; i < class_changes_records && class_changes[i].from != 99; ++i)
    if (class_changes[i].from == player.class_id && class_changes[i].to == to) row = &class_changes[i];
  return row != nullptr && player.level >= row->lowest_level;
}

void check_noble() {
  const int noble = last_noble_class();
  if (noble == 0 || !check_class_change(noble)) return;
  textmode(0);
  textcolor(2);
  gotoxy(25, 5);
  txt_write("You have been offered Nobility");
  gotoxy(25, 7);
  txt_write("Do you accept (Y/N) ?");
  // Drops keys typed before the question appeared, so that none of them answers it.
  discard_typed_keys();
  for (;;) {
    const int key = readkey();
    if (key == 'y' || key == 'Y') {
      make_n();
      return;
    }
    if (key == 'n' || key == 'N') return;
  }
}
