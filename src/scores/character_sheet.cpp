/*
 * Collects the character's values as a list of lines, each carrying its label, its text, its place
 * on the screen and its colour. The screen draws that list and then adds the skills and spell keys
 * directly, as they are not part of it. Because the list is plain data, it can also be used
 * without drawing anything. The key loop at the end redraws the whole sheet after a visit to the
 * statistics or trophies.
 */
#include "scores/character_sheet.h"

#include <cstdio>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "scores/statistics_screen.h"
#include "scores/trophies.h"
#include "frame/key_decoding.h"

namespace {

constexpr int kEscape = 27;  // leaves the screen as Enter does

constexpr int kLabelColor = 2;
constexpr int kValueColor = 14;

std::string pair_text(int current, int base) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d/%d", current, base);
  return text;
}

// The text cut or filled with blanks to `width`, so a shorter word covers a
// longer one drawn before it.
std::string fitted(const char* text, int width) {
  char field[64];
  // The same width serves as minimum and maximum, so "Good" at width 8 gets four blanks and a
  // longer word is cut. The buffer holds 63 characters, which is the largest width that works.
  std::snprintf(field, sizeof(field), "%-*.*s", width, width, text);
  return field;
}

void identity(std::vector<SheetLine>& lines) {
  char exp[96];
  std::snprintf(exp, sizeof(exp), "%.0f (%.0f)", player.exp, player.next_exp);
  const std::string left[10] = {player.name, show_int(player.age), player.sex == 'F' ? "Female" : "Male",
                                get_race(), show_int(player.level), exp, get_class(), player.title,
                                fitted(side_health_word(), 8), fitted(get_align(), 21)};
  static const char* const kLeft[10] = {"Name   :", "Age    :", "Sex    :", "Race   :",
                                        "Level  :", "Exp    :", "Class  :", "Title  :",
                                        "Health :", "Align. :"};
  // The position in the two arrays also gives the row, so labels and values must stay in the same
  // order.
  for (int i = 0; i < 10; ++i) lines.push_back({kLeft[i], 1, 10, 1 + i, kValueColor, left[i]});
}

void attributes(std::vector<SheetLine>& lines) {
  const std::string values[6] = {pair_text(get_str(), get_base_str()), pair_text(get_dex(), get_base_dex()),
                                 pair_text(get_con(), get_base_con()), pair_text(get_int(), get_base_int()),
                                 pair_text(get_wis(), get_base_wis()), pair_text(get_chr(), get_base_chr())};
  static const char* const kAttributes[6] = {"Str:", "Dex:", "Con:", "Int:", "Wis:", "Chr:"};
  for (int i = 0; i < 6; ++i) lines.push_back({kAttributes[i], 35, 40, 1 + i, kValueColor, values[i]});
  // Longer labels start further left, so the colons stay in column 38: "Str:" begins at 35, "C
  // Hp:" at 34 and "C Mana:" at 32.
  lines.push_back({"C Hp:", 34, 40, 7, kValueColor, show_int(player.hp)});
  lines.push_back({"M Hp:", 34, 40, 8, kValueColor, pair_text(get_mhp(), get_base_mhp())});
  lines.push_back({"C Mana:", 32, 40, 9, kValueColor, show_int(player.mana)});
  lines.push_back({"M Mana:", 32, 40, 10, kValueColor, pair_text(get_mmana(), get_base_mmana())});
}

// The rating words of the abilities; a value no word fits shows nothing.
void abilities(std::vector<SheetLine>& lines) {
  static const char* const kAbilities[10] = {"Attack :", "Defense:", "Damage :", "N.Save :",
                                             "M.Save :", "Ranged :", "Stealth:", "Disarm :",
                                             "Search :", "Magic  :"};
  // The ability number serves as the screen row as well, and its distance from kAbilityAttack
  // picks the label.
  for (int a = kAbilityAttack; a <= kAbilityMagic; ++a) {
    const char* word = rating_word(player.ability[a]);
    // A missing word is marked kNotDrawn instead of dropping the line, so the label can still
    // appear on the screen.
    const int color = word == nullptr ? kNotDrawn : rating_color(player.ability[a]);
    lines.push_back({kAbilities[a - kAbilityAttack], 55, 65, a, color, fitted(word ? word : "", 9)});
  }
}

void possessions(std::vector<SheetLine>& lines) {
  lines.push_back({"Torches:", 1, 10, 12, kValueColor, show_int(player.torches)});
  lines.push_back({"Gold   :", 1, 10, 13, kValueColor, show_flt(player.gold)});
  lines.push_back({"Mount  :", 31, 40, 12, kValueColor, player.mount != 0 ? "Yes" : "No"});
  lines.push_back({"Winged :", 31, 40, 13, kValueColor, player.winged != 0 ? "Yes" : "No"});
  lines.push_back({"Armour :", 55, 64, 12, kValueColor, pair_text(get_armour(), get_base_armour())});
  lines.push_back({"Weapon :", 55, 64, 13, kValueColor, pair_text(get_weapon(), get_base_weapon())});
}

void skills() {
  for (int n = 1; n <= kSkillCount; ++n) {
    static const int kColumns[4] = {1, 20, 40, 60};
    // Skills run down in columns of four: skill 6 lands in the second column, at 20, on row 16.
    // The four columns have room for sixteen skills.
    const int x = kColumns[(n - 1) / 4];
    const int row = 15 + (n - 1) % 4;
    const int level = get_skill(n);
    // The colour is chosen for each skill from its level and covers both number and name.
    textcolor(skill_color(level));
    write_at(x, row, show_int(level));
    write_at(x + 3, row, skill_name(n));
  }
}

void spell_keys() {
  textcolor(9);
  for (int n = 1; n <= 10; ++n) {
    const int row = 19 + (n - 1) / 2;
    // Odd keys go left and even keys right, two to a row: 3 and 4 share row 20. F10 starts one
    // column earlier because its label is one character longer, which keeps the dashes in line.
    const int column = n % 2 == 1 ? 1 : (n == 10 ? 39 : 40);
    write_at(column, row, spell_key_line(n).c_str());
  }
}

}  // namespace

// The order of the groups is the order in which a reader of the list meets them; the screen places
// lines by their own coordinates and does not depend on it.
std::vector<SheetLine> sheet_lines() {
  std::vector<SheetLine> lines;
  identity(lines);
  attributes(lines);
  abilities(lines);
  possessions(lines);
  return lines;
}

std::string spell_key_line(int n) {
  char text[48];
  // The precision is the size of the field, so a spell name that fills it completely is not read
  // past its end. Keys are numbered from 1, and n must be a valid index.
  std::snprintf(text, sizeof(text), "F%d - %.*s", n, static_cast<int>(sizeof player.spell_key[n]),
                player.spell_key[n]);
  return text;
}

// The limits are tested from the top down, so the first match decides: 90 gives 14, 89 gives 13
// and 79 gives 9. Changing the order would let a low limit catch the high levels.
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
  for (const SheetLine& line : sheet_lines()) {
    // Set anew for each line, because the value drawn before it left its own colour in force.
    textcolor(kLabelColor);
    write_at(line.label_column, line.row, line.label);
    // The label is already on the screen by now; only the value is left out.
    if (line.value_color == kNotDrawn) continue;
    textcolor(line.value_color);
    write_at(line.value_column, line.row, line.value.c_str());
  }
  skills();
  spell_keys();
  textcolor(kValueColor);
  write_at(14, 24, "Press <ENTER> to continue   <T>rophies, <S>tatistics");
}

void disp_char() {
  do_disp_char();
  for (;;) {
    // Other keys fall through and are simply read past, leaving the sheet as it is.
    const int key = readkey();
    if (key == keys::kEnter || key == kEscape) return;
    if (key == 'S' || key == 's') {
      show_stats();
      // The other screen has drawn over the sheet. Its values are also gathered afresh here, since
      // `do_disp_char` builds the list each time.
      do_disp_char();
    } else if (key == 'T' || key == 't') {
      show_trophies();
      do_disp_char();
    }
  }
}
