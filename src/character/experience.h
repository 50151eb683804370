// Growth of the character: experience shared out from kills, the two level
// curves, the level-up itself, practice of the sixteen skills, the monk's bare-handed values and the
// class-change checks.
#pragma once

#include "data/records.h"

// The sixteen skills in player.skill.
enum Skill : int {
  kSkillRanged = 1,
  kSkillEdge = 2,
  kSkillPole = 3,
  kSkillBlunt = 4,
  kSkillScouting = 5,
  kSkillLanguage = 6,
  kSkillLore = 7,
  kSkillMagic = 8,
  kSkillHealing = 9,
  kSkillMedicine = 10,
  kSkillRiding = 11,
  kSkillBoating = 12,
  kSkillOracle = 13,
  kSkillCharm = 14,
  kSkillSurvival = 15,
  kSkillCombat = 16,
};
constexpr int kSkillCount = 16;
constexpr int kSkillPointsPerLevel = 100000;

// The skill's name on the character sheet, e.g. "Edge Weapons"; empty text
// for numbers outside 1..16.
const char* skill_name(int n);
// The words of its gain message, e.g. "Gained Edge"; empty outside 1..16.
const char* skill_gain_text(int n);

// Shares x experience out among the character and the living party members;
// who is 0 for the character's own kill, 1..5 for a member's.
void gain_exp(double x, int who);
// The experience a party member needs for level n.
double needed(int n);
// The step both level curves take: doubling up to 100,000, then a factor.
double next_threshold(double value, double factor);
// A 40 in 100 chance of one attribute point.
void advance_stat();
// Practice: adds points for `times` uses of skill n.
void add_skill(int n, int times);
// The skill's level: its points / 100,000; 0 outside 1..16.
int get_skill(int n);
// The gain message of skill n in colour 14; nothing for other numbers.
void show_gain(int n);
// The monk's weapon and armour values from what he holds and wears.
void check_monk_weapon();
// May the character change to class `to` now.
bool check_class_change(int to);
// Offers nobility when it is due, and makes the character a Noble if he
// accepts.
void check_noble();
