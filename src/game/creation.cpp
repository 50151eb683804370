#include "game/creation.h"

#include <cstdarg>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/records.h"
#include "data/save_file.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "frame/random.h"
#include "items/item_record.h"
#include "magic/spell_book.h"
#include "scores/character_sheet.h"
#include "towns/pawn_stock.h"

namespace {

constexpr int kLabelColor = 2;
constexpr int kEntryColor = 14;
constexpr int kMenuTitleColor = 9;
constexpr int kMenuColor = 15;
constexpr int kEntryColumn = 10;
constexpr int kMenuColumn = 5;
constexpr int kMenuTop = 15;
constexpr int kRationsLink = 40;
constexpr int kRaces = 5;
constexpr int kClasses = 12;

__attribute__((format(printf, 4, 5))) void put(int column, int row, int color,
                                               const char* format, ...) {
  char text[96];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  textcolor(color);
  gotoxy(column, row);
  txt_write(text);
}

// Creation always has a class chosen by now.
const ClassRecord& my_class() { return *own_class(); }

void write_labels() {
  static const char* const left[] = {"Name   :", "Age    :", "Sex    :", "Race   :", "Level  :",
                                     "Exp    :", "Class  :", "Title  :", "Health :", "Align. :"};
  static const char* const attributes[] = {"Str:", "Dex:", "Con:", "Int:", "Wis:", "Chr:"};
  static const char* const abilities[] = {"Attack :", "Defense:", "Damage :", "N.Save :",
                                          "M.Save :", "Ranged :", "Stealth:", "Disarm :",
                                          "Search :", "Magic  :"};
  for (int i = 0; i < 10; ++i) put(1, i + 1, kLabelColor, "%s", left[i]);
  for (int i = 0; i < 6; ++i) put(35, i + 1, kLabelColor, "%s", attributes[i]);
  put(34, 7, kLabelColor, "C Hp:");
  put(34, 8, kLabelColor, "M Hp:");
  put(32, 9, kLabelColor, "C Mana:");
  put(32, 10, kLabelColor, "M Mana:");
  for (int i = 0; i < 10; ++i) put(55, i + 1, kLabelColor, "%s", abilities[i]);
}

bool is_blank(const char* text) {
  for (; *text != '\0'; ++text)
    if (*text != ' ') return false;
  return true;
}

// An empty name would later make an empty save name, so the line is asked
// for until it holds something.
void read_name() {
  do {
    textcolor(kEntryColor);
    gotoxy(kEntryColumn, 1);
    p_read(player.name, kNameLength + 1);
  } while (is_blank(player.name));
}

void read_sex() {
  put(kEntryColumn, 3, kEntryColor, "_");
  const int key = readkey();
  const bool female = key == 'f' || key == 'F';
  player.sex = female ? 'F' : 'M';
  put(kEntryColumn, 3, kEntryColor, "%s", female ? "Female" : "Male");
}

void blank_menu(int rows) {
  for (int row = kMenuTop; row < kMenuTop + rows; ++row)
    put(kMenuColumn, row, kMenuColor, "%25s", "");
}

// Reads keys until one of '1'..'0'+count; answers the digit's value.
int read_choice(int row, int count) {
  put(kEntryColumn, row, kEntryColor, "_");
  for (;;) {
    const int key = readkey();
    if (key >= '1' && key < '1' + count) return key - '0';
  }
}

void choose_race() {
  put(kMenuColumn, kMenuTop, kMenuTitleColor, "Character Race:");
  for (int i = 0; i < kRaces; ++i)
    put(kMenuColumn, kMenuTop + 1 + i, kMenuColor, "%d> %s", i + 1, text_of(races[i].name));
  player.race_id = static_cast<byte>(read_choice(4, kRaces));
  put(kEntryColumn, 4, kEntryColor, "%s", text_of(races[player.race_id - 1].name));
  blank_menu(kRaces + 1);
}

// Lists the classes a new character may take and answers how many there are.
int choose_class() {
  int choosable[kClasses];
  int count = 0;
  put(kMenuColumn, kMenuTop, kMenuTitleColor, "Character classes:");
  for (int c = 0; c < kClasses; ++c) {
    if ((classes[c].flags & kChoosable) == 0) continue;
    choosable[count++] = c + 1;
    put(kMenuColumn, kMenuTop + count, kMenuColor, "%d> %s", count, text_of(classes[c].name));
  }
  if (count == 0) return 0;
  player.class_id = static_cast<byte>(choosable[read_choice(7, count) - 1]);
  return count;
}

void write_attribute(int i) { put(40, i, kEntryColor, "%2d", player.attr[i]); }

void write_attributes() {
  for (int i = 1; i <= 6; ++i) write_attribute(i);
}

void write_marker(int row, int pool) { put(43, row, kEntryColor, "<-%2d", pool); }
void erase_marker(int row) { put(43, row, kEntryColor, "    "); }

// The player moves points between the pool and the attributes until none is
// left; an attribute never drops below 3.
void spend_points() {
  int pool = kCreationPoints;
  int selected = 1;
  write_marker(selected, pool);
  for (;;) {
    const int key = readkey();
    const int before = selected;
    if (key == keys::kUp && selected > 1) --selected;
    if (key == keys::kDown && selected < 6) ++selected;
    if (key == keys::kLeft && pool > 0) {
      --pool;
      ++player.attr[selected];
    }
    if (key == keys::kRight && player.attr[selected] > 3) {
      ++pool;
      --player.attr[selected];
    }
    if (key == keys::kEnter && pool == 0) break;
    if (before != selected) erase_marker(before);
    write_attribute(selected);
    write_marker(selected, pool);
  }
  erase_marker(selected);
}

void apply_sex_and_race() {
  if (player.sex == 'F') {
    player.attr[1] -= 1;
    player.attr[2] += 1;
    player.attr[6] += 1;
  }
  for (int i = 1; i <= 6; ++i) player.attr[i] += races[player.race_id - 1].mod[i - 1];
}

// A level n > 0 gives 0..n-1 levels by chance, -n exactly n.
void set_start_skill(int skill, int level) {
  if (skill < 1 || skill > kSkillCount) return;
  int levels = 0;
  if (level > 0) levels = u_random(level);
  if (level < 0) levels = -level;
  player.skill[skill] = levels * kSkillPointsPerLevel;
}

void set_hit_points_and_mana() {
  const ClassRecord& c = my_class();
  player.max_hp = player.hp = player.attr[3] / 4 + c.hit_points;
  player.max_mana = c.first_spell_level == 1 ? c.start_mana : 0;
  player.mana = player.max_mana;
}

void set_start_skills() {
  const ClassRecord& c = my_class();
  if (c.bonus_skill_level != 0) {
    const int bonus = c.bonus_skills[u_random(3)];
    if (bonus > 0) set_start_skill(bonus, c.bonus_skill_level);
  }
  for (int i = 0; i < 4; ++i)
    if (c.start_skills[i] > 0) set_start_skill(c.start_skills[i], c.start_skill_levels[i]);
}

void write_points() {
  const int values[] = {player.hp, player.max_hp, player.mana, player.max_mana};
  for (int i = 0; i < 4; ++i) put(40, 7 + i, kEntryColor, "%4d", values[i]);
}

// Everything not named here stays as the reset at the start left it: zero.
void set_belongings() {
  player.torches = 10;
  player.reserved_five = 5;
  player.in_place = 'N';
  player.hp_regen = 15;
  player.mana_regen = 20;
  player.on_ship = ' ';
  player.quest_state = ' ';
}

void write_belongings() {
  put(1, 12, kLabelColor, "Torches:");
  put(1, 13, kLabelColor, "Gold   :");
  put(31, 12, kLabelColor, "Mount  :");
  put(31, 13, kLabelColor, "Winged :");
  put(55, 12, kLabelColor, "Armour :");
  put(55, 13, kLabelColor, "Weapon :");
  put(10, 12, kEntryColor, "%d", player.torches);
  put(10, 13, kEntryColor, "%6.0f", player.gold);
  put(40, 12, kEntryColor, "%s", player.mount != 0 ? "Yes" : "No");
  put(40, 13, kEntryColor, "%s", player.winged != 0 ? "Yes" : "No");
  put(64, 12, kEntryColor, "%d", player.armour);
  put(64, 13, kEntryColor, "%d", player.weapon);
}

struct SkillSpot {
  int column, row;
  const char* label;  // nullptr: the skill's own name
};

// Skill n at kSkillSpots[n - 1]; this screen calls Ranged "Arrow" and Blunt
// Weapons "Hunting". Combat follows Survival on its row.
constexpr SkillSpot kSkillSpots[kSkillCount] = {
    {1, 16, "Arrow"}, {1, 17, nullptr},  {1, 18, nullptr},  {20, 16, "Hunting"},
    {20, 17, nullptr}, {20, 18, nullptr}, {20, 19, nullptr}, {40, 16, nullptr},
    {40, 17, nullptr}, {40, 18, nullptr}, {40, 19, nullptr}, {60, 16, nullptr},
    {60, 17, nullptr}, {60, 18, nullptr}, {60, 19, nullptr}, {71, 19, nullptr},
};

void write_skills() {
  for (int n = 1; n <= kSkillCount; ++n) {
    const SkillSpot& spot = kSkillSpots[n - 1];
    const int level = get_skill(n);
    put(spot.column, spot.row, level > 4 ? 14 : 8, "%2d %s", level,
        spot.label != nullptr ? spot.label : skill_name(n));
  }
}

// The character starts on the overland of region 9 and enters it at 73, 16.
void place_in_world() {
  player.view_x = 67;
  player.view_y = 10;
  player.place_x = 73;
  player.place_y = 16;
  player.land_map = 9;
}

void start_calendar() {
  player.day = 1;
  player.month = 1;
  player.hour = 0;
  player.minute = 1;
}

void open_quests() { std::memset(player.quest, 'N', sizeof player.quest); }

void identity_and_race() {
  read_name();
  player.age = static_cast<byte>(18 + u_random(10));
  put(kEntryColumn, 2, kEntryColor, "%d", player.age);
  read_sex();
  player.health = 100;
  player.align = 100;
  show_health();
  show_align();
  choose_race();
  player.level = 1;
  put(kEntryColumn, 5, kEntryColor, "%d", player.level);
  put(kEntryColumn, 6, kEntryColor, "%9.0f", player.exp);
}

void class_and_kit() {
  const int listed = choose_class();
  if (listed == 0) return;
  initial_inventory(3, kRationsLink);
  set_title();
  player.next_exp = my_class().first_step;
  put(kEntryColumn, 7, kEntryColor, "%s", text_of(my_class().name));
  for (int i = 0; i < 4; ++i)
    if (my_class().start_slots[i] != 0)
      initial_inventory(my_class().start_slots[i], my_class().start_items[i]);
  blank_menu(listed + 1);
  put(kEntryColumn, 8, kEntryColor, "%s", player.title);
}

void attributes_and_skills() {
  for (int i = 1; i <= 6; ++i) player.attr[i] = 10;
  write_attributes();
  spend_points();
  apply_sex_and_race();
  write_attributes();
  set_hit_points_and_mana();
  set_start_skills();
  if (class_has(kUnarmed)) check_monk_weapon();
  write_points();
  adjust_abilities();
  display_abilities();
}

}  // namespace

void initial_inventory(int slot, int link) {
  if (slot < 1 || slot > 19) return;
  Item& item = player.inv[slot];
  const Item* source = find_linked_item(link);
  if (source == nullptr) {
    item = Item{};
    return;
  }
  item = *source;
  item.level = -1;
  if (is_weapon_type(item.type)) player.weapon += item.power;
  if (item.type == kArmour || item.type == kRobe || item.type == kBoots || item.type == kHelm)
    player.armour += item.power;
}

void create_character() {
  // A new game starts from empty records: the inventory, party, skills,
  // timed effects, statistics, money, spells, pack, houses, logs, beacons and
  // the explored map are all zero from here on.
  reset_state();
  clrscr();
  write_labels();
  identity_and_race();
  class_and_kit();
  if (player.class_id == 0) return;
  attributes_and_skills();
  set_belongings();
  write_belongings();
  write_skills();
  place_in_world();
  create_swap_file();
  start_calendar();
  open_quests();
}

void make_char() {
  create_character();
  if (player.class_id == 0) return;
  if (class_has(kFirstSpell)) new_spell();
  // The first pawn stock is drawn ahead of the world's chances and the
  // generator put back, so a seed still leads a new character into the
  // same world whatever the pawn shops hold.
  const std::uint32_t world_chances = random_state();
  new_pawn();
  set_random_state(world_chances);
  // The character is whole from here: a hang-up on the sheet saves him.
  arm_termination_save();
  disp_char();
}
