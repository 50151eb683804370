#include "scores/character_sheet.h"

#include <cstdio>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "scores/statistics_screen.h"
#include "scores/trophies.h"

namespace {

constexpr int kEnter = 13;

void pair_at(int column, int row, int current, int base) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d/%d", current, base);
  write_at(column, row, text);
}

void labels() {
  textcolor(2);
  static const char* const kLeft[10] = {"Name   :", "Age    :", "Sex    :", "Race   :",
                                        "Level  :", "Exp    :", "Class  :", "Title  :",
                                        "Health :", "Align. :"};
  static const char* const kAttributes[6] = {"Str:", "Dex:", "Con:", "Int:", "Wis:", "Chr:"};
  static const char* const kAbilities[10] = {"Attack :", "Defense:", "Damage :", "N.Save :",
                                             "M.Save :", "Ranged :", "Stealth:", "Disarm :",
                                             "Search :", "Magic  :"};
  for (int i = 0; i < 10; ++i) write_at(1, 1 + i, kLeft[i]);
  for (int i = 0; i < 6; ++i) write_at(35, 1 + i, kAttributes[i]);
  write_at(34, 7, "C Hp:");
  write_at(34, 8, "M Hp:");
  write_at(32, 9, "C Mana:");
  write_at(32, 10, "M Mana:");
  for (int i = 0; i < 10; ++i) write_at(55, 1 + i, kAbilities[i]);
  write_at(1, 12, "Torches:");
  write_at(1, 13, "Gold   :");
  write_at(31, 12, "Mount  :");
  write_at(31, 13, "Winged :");
  write_at(55, 12, "Armour :");
  write_at(55, 13, "Weapon :");
}

void identity() {
  textcolor(14);
  write_at(10, 1, player.name);
  write_at(10, 2, show_int(player.age));
  write_at(10, 3, player.sex == 'F' ? "Female" : "Male");
  show_health();
  show_align();
  textcolor(14);
  write_at(10, 4, get_race());
  write_at(10, 5, show_int(player.level));
  char exp[96];
  std::snprintf(exp, sizeof(exp), "%.0f (%.0f)", player.exp, player.next_exp);
  write_at(10, 6, exp);
  write_at(10, 7, get_class());
  write_at(10, 8, player.title);
}

void attributes() {
  textcolor(14);
  pair_at(40, 1, get_str(), get_base_str());
  pair_at(40, 2, get_dex(), get_base_dex());
  pair_at(40, 3, get_con(), get_base_con());
  pair_at(40, 4, get_int(), get_base_int());
  pair_at(40, 5, get_wis(), get_base_wis());
  pair_at(40, 6, get_chr(), get_base_chr());
  write_at(40, 7, show_int(player.hp));
  pair_at(40, 8, get_mhp(), get_base_mhp());
  write_at(40, 9, show_int(player.mana));
  pair_at(40, 10, get_mmana(), get_base_mmana());
  display_abilities();
}

void possessions() {
  textcolor(14);
  write_at(10, 12, show_int(player.torches));
  write_at(10, 13, show_flt(player.gold));
  write_at(40, 12, player.mount != 0 ? "Yes" : "No");
  write_at(40, 13, player.winged != 0 ? "Yes" : "No");
  pair_at(64, 12, get_armour(), get_base_armour());
  pair_at(64, 13, get_weapon(), get_base_weapon());
}

void skills() {
  for (int n = 1; n <= kSkillCount; ++n) {
    static const int kColumns[4] = {1, 20, 40, 60};
    const int x = kColumns[(n - 1) / 4];
    const int row = 15 + (n - 1) % 4;
    const int level = get_skill(n);
    textcolor(skill_color(level));
    write_at(x, row, show_int(level));
    write_at(x + 3, row, skill_name(n));
  }
}

void spell_keys() {
  textcolor(9);
  for (int n = 1; n <= 10; ++n) {
    char text[48];
    std::snprintf(text, sizeof(text), "F%d - %s", n, player.spell_key[n]);
    const int row = 19 + (n - 1) / 2;
    const int column = n % 2 == 1 ? 1 : (n == 10 ? 39 : 40);
    write_at(column, row, text);
  }
}

}  // namespace

int skill_color(int level) {
  if (level > 89) return 14;
  if (level >= 80) return 13;
  if (level >= 40) return 9;
  if (level >= 20) return 10;
  if (level >= 10) return 15;
  if (level >= 5) return 7;
  return 8;
}

void do_disp_char() {
  clrscr();
  textmode(0);
  labels();
  identity();
  attributes();
  possessions();
  skills();
  spell_keys();
  textcolor(14);
  write_at(14, 24, "Press <ENTER> to continue   <T>rophies, <S>tatistics");
}

void disp_char() {
  do_disp_char();
  for (;;) {
    const int key = readkey();
    if (key == kEnter) return;
    if (key == 'S' || key == 's') {
      show_stats();
      do_disp_char();
    } else if (key == 'T' || key == 't') {
      show_trophies();
      do_disp_char();
    }
  }
}
