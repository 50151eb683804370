#include "character/experience.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "character/attributes.h"
#include "character/class_change.h"
#include "data/state.h"
#include "data/tables.h"
#include "dungeon/map_display.h"
#include "frame/console.h"
#include "frame/prompts.h"
#include "frame/random.h"
#include "items/equipment.h"
#include "items/item_mutation.h"
#include "items/item_record.h"
#include "magic/spell_book.h"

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

const ClassRecord* own_class() {
  if (player.class_id < 1 || player.class_id > 12) return nullptr;
  return &classes[player.class_id - 1];
}

bool alive(const Creature& c) { return c.hp > 0; }

// The step both level curves take: doubling up to 100,000, then a factor.
double next_threshold(double value, double factor) {
  return value < 100000 ? value * 2 : value * factor;
}

void member_levels_up(Creature& m) {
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

void say_number(const char* format, int value, int color) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  msg(text, color);
}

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
  if (!valid_skill(k)) return;
  player.skill[k] = player.skill[k] > INT_MAX - kSkillPointsPerLevel ? INT_MAX
                                                                      : player.skill[k] + kSkillPointsPerLevel;
  show_gain(k);
}

// A legacy item's power and value at absolute level c, by its type; other
// types keep theirs.
void grow_legacy_values(Item& item, int c) {
  const int e = item.effect_number;
  switch (item.type) {
    case kEdgeWeapon: case kPolearm: case kMissile: case kBluntWeapon:
      item.power = e + 3 * c + c / 2;
      item.cost = 300.0 * c;
      break;
    case kDaggerType:
      item.power = e + 2 * c + c / 2;
      item.cost = 200.0 * c;
      break;
    case kArmour:
      item.power = e + 3 * c + c / 2;
      item.cost = 350.0 * c;
      break;
    case kRobe: case kBoots: case kHelm: case kShield:
      item.power = e + c + c / 5;
      item.cost = 250.0 * c;
      break;
    default:
      break;
  }
}

void legacy_milestone(Item& item, int c) {
  switch (c) {
    case 8: case 15: case 20: {
      const int place = c == 8 ? 0 : c == 15 ? 1 : 2;
      item.enchant_count = place + 1;
      item.enchantments[place] = mutable_enchant();
      break;
    }
    case 10: case 17: case 22: {
      const int place = c == 10 ? 0 : c == 17 ? 1 : 2;
      item.socket_count = place + 1;
      item.sockets[place] = mutable_enchant();
      break;
    }
    default:
      break;
  }
}

int last_noble_class() {
  int noble = 0;
  for (int i = 0; i < 12; ++i)
    if (classes[i].flags & kNobleFlag) noble = i + 1;
  return noble;
}

}  // namespace

const char* skill_name(int n) { return valid_skill(n) ? kSkills[n].name : ""; }
const char* skill_gain_text(int n) { return valid_skill(n) ? kSkills[n].gain : ""; }

void gain_exp(double x, int who) {
  if (has_intrinsic(23)) x *= 2;
  // "Increase Experience" scales the kill down to 15%: a tricky power that
  // reads better than it is; stored games and the item texts rely on it.
  if (has_intrinsic(24)) x *= 0.15;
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
    if (needed(m.level + 1) <= m.exp) member_levels_up(m);
  }
}

double needed(int n) {
  double value = 100;
  for (int i = 0; i < n; ++i) value = next_threshold(value, 1.2);
  return value;
}

void advancement() {
  discard_typed_keys();  // so the keys of the fight do not run past the news
  msg("Gained a Level !!!", 15);
  if (player.level < USHRT_MAX) ++player.level;
  check_level_legacy();
  player_attack_defense();
  const ClassRecord* c = own_class();
  if (c == nullptr) return;
  gain_hit_points(*c);
  advance_stat();
  adjust_abilities();
  if (c->flags & kUnarmed) check_monk_weapon();
  if (c->flags & kNobleFlag) player.gold += 10000.0 * player.level;
  gain_mana_and_spell(*c);
  player.next_exp = next_threshold(player.next_exp, c->step_factor);
  gain_levelup_skill(*c);
  set_title();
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
  double g = before <= 0 ? 5000.0 : 5000.0 * std::pow(0.85, before);
  g *= times;
  if (g < 1) g = 1;
  const double points = std::trunc(player.skill[n] + g);
  player.skill[n] = points >= INT_MAX ? INT_MAX : static_cast<int>(points);
  if (get_skill(n) != before) show_gain(n);
}

int get_skill(int n) { return valid_skill(n) ? player.skill[n] / kSkillPointsPerLevel : 0; }

void show_gain(int n) {
  if (valid_skill(n)) msg(kSkills[n].gain, 14);
}

void level_legacy(Item& item) {
  if (item.type == 0 || item.effect_class != kLegacyItem) return;
  while (std::abs(item.level) < player.level) {
    item.level += item.level > 0 ? 1 : -1;
    const int c = std::abs(item.level);
    grow_legacy_values(item, c);
    legacy_milestone(item, c);
  }
}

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
