// The character's derived values: attributes and the other numbers the
// rules use, each the stored base value plus what the worn equipment, a
// birthstone ring of the month and timed effects add; intrinsic powers; the
// ten abilities; and the words the character screens show for them.
#pragma once

#include <string>

#include "data/records.h"

// Worn-item slots of player.inv (1..19, letters a..s).
enum WornSlot : int {
  kLeftHand = 1,
  kRightHand = 2,
  kNeck1 = 5,
  kNeck2 = 6,
  kShieldSlot = 11,
  kArmourSlot = 12,
  kRing1 = 13,
  kRing4 = 16,
  kRobeSlot = 17,
  kBootsSlot = 18,
  kHelmSlot = 19,
};

// The ten abilities in player.ability.
enum Ability : int {
  kAbilityAttack = 1,
  kAbilityDefense = 2,
  kAbilityDamage = 3,
  kAbilityNormalSave = 4,
  kAbilityMagicSave = 5,
  kAbilityRanged = 6,
  kAbilityStealth = 7,
  kAbilityDisarm = 8,
  kAbilitySearch = 9,
  kAbilityMagic = 10,
};

// Bonus codes are kind * 100 + amount; get_bonus sums the amounts of one
// kind over the slots that give bonuses (right hand, necks, shield to helm).
int get_bonus(int code);
// k when a ring of the current month is worn in slots 13..16, else 0.
int birthstone(int k);

int get_base_str();
int get_base_dex();
int get_base_con();
int get_base_int();
int get_base_wis();
int get_base_chr();
int get_base_mmana();
int get_base_mhp();
int get_base_weapon();
int get_base_armour();

int get_str();
int get_dex();
int get_con();
int get_int();
int get_wis();
int get_chr();
int get_mmana();
int get_mhp();
int get_weapon();
int get_armour();
// The hit-point regeneration amount of one turn.
int get_hpr();
// What the class adds to each tick of the regeneration count (0 without a
// class); the count falls by it and by get_hpr every turn.
int class_regen_bonus();
int get_manar();
int get_hit();
double get_exp_multiplier();
int get_magic_find();
double get_magic_resistance();
int get_monster_level_plus();
int get_crit();

// Whether an item of that type only counts in its own slot.
bool is_wearable_type(int type);
bool is_weapon_type(int type);
// Whether a worn item of that type counts for intrinsics in that slot.
bool counts_for_intrinsic(int slot, int type);

// Does the character hold intrinsic n, from what is worn or from a timed
// effect or a combined intrinsic.
bool has_intrinsic(int n);
// The number of worn items (necks, shield to helm) with intrinsic n; for
// n = 10 a running fire resistance counts once more.
int intrinsic_count(int n);

// The value an attribute gives ability `ability` by its band; `fallback`
// when the attribute is outside 3..99. For attack and search the first
// attribute's band alone (the second adds by ability_extra_band).
int ability_band(int ability, int attribute, int fallback);
// What the second attribute adds to attack (dexterity) and search
// (constitution); 0 for the other abilities.
int ability_extra_band(int ability, int attribute);
// Recomputes player.ability 1..10 from the attributes as the getters give them.
void adjust_abilities();

// The rating word of an ability value and its colour; nullptr and -1 for a
// value outside -99..99.
const char* rating_word(int value);
int rating_color(int value);
// Writes the ten rating words at column 65, rows 1..10.
void display_abilities();
// The rating word of ability i right-aligned in 9 characters; for a value
// outside -99..99 the word returned last.
std::string fix_ability(int i);
// The text padded with blanks, or cut, to exactly 25 characters.
std::string fix_name(const char* text);

// The record of the character's class; null for a class number out of range.
const ClassRecord* own_class();
// Whether the character's class carries a flag (ClassFlag); false for a class
// number out of range.
bool class_has(int flag);
const char* get_class();
const char* get_race();
const char* get_sex();
// The nourishment word of the character record, and the one of the side
// panel (which calls 74..84 "Healthy" too), written at column 10, row 9.
const char* get_health();
const char* side_health_word();
void show_health();
const char* get_align();
void show_align();  // at column 10, row 10

// Copies the title of the class and level (female or male) into
// player.title; leaves it when the class has none at that level.
void set_title();
