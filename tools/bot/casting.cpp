/*
 * Chooses spells for the bot and turns the choice into keys, reading the shared player state and
 * the spell table without changing either. Spell number 0 means none throughout. To attack, a
 * caller takes an affordable bolt, asks for a direction with a foe in line, and types the spell's
 * letters at the casting prompt. Learning goes by the screen instead: the offered names are read
 * from its rows, and the prompt is read again before each key.
 */
#include "casting.h"

#include <cctype>

#include "data/spell_kinds.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/key_decoding.h"
#include "magic/spell_book.h"

namespace {


struct Line {
  int dx, dy, key;
};
// y grows downwards, so '8' is up. Straight lines come before diagonals, and that order decides
// between two foes in line.
constexpr Line kLines[8] = {{0, -1, '8'}, {0, 1, '2'}, {-1, 0, '4'}, {1, 0, '6'},
                            {-1, -1, '7'}, {1, -1, '9'}, {-1, 1, '1'}, {1, 1, '3'}};

bool same_letters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, hence the casts to unsigned char.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool is_bolt(const Spell& s) { return s.kind == kSpellBolt || s.kind == kSpellBolts9; }
bool is_healing(const Spell& s) { return s.kind == kSpellHealing && s.heal > 0; }

// Takes the first match in slot order, not the cheapest or strongest. Empty slots and numbers
// outside the table are skipped before the table is indexed.
int affordable_known(bool (*wanted)(const Spell&)) {
  for (int slot = 1; slot <= kSpellSlots; ++slot) {
    const int s = player.spell_known[slot];
    if (s <= 0 || s >= spells_records) continue;
    if (wanted(spells[s]) && player.mana >= mana_cost(spells[s].cost)) return s;
  }
  return 0;
}

int spell_named(const std::string& name) {
  for (int s = 1; s < spells_records && spells[s].kind != kSpellTableEnd; ++s)
    if (name == spells[s].name) return s;
  return 0;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

bool knows_bolt_spell() {
  for (int slot = 1; slot <= kSpellSlots; ++slot) {
    const int s = player.spell_known[slot];
    if (s > 0 && s < spells_records && is_bolt(spells[s])) return true;
  }
  return false;
}

int affordable_bolt_spell() { return affordable_known(is_bolt); }
int affordable_healing_spell() { return affordable_known(is_healing); }

int spell_to_learn(const std::string (&rows)[25]) {
  // The list: "Lvl Mana Name" in two columns, the names from columns 9 and 48.
  int first = 0, healing = 0;
  for (int r = 2; r < 25; ++r)
    for (int col : {9, 48}) {
      // substr throws when it starts beyond the end, so short rows are passed over.
      if (rows[r].size() <= static_cast<size_t>(col)) continue;
      const int s = spell_named(trimmed(rows[r].substr(col, 30)));
      if (s == 0) continue;
      // A bolt ends the search at once; a healing spell is only remembered, as a bolt may follow.
      if (is_bolt(spells[s])) return s;
      if (healing == 0 && is_healing(spells[s])) healing = s;
      if (first == 0) first = s;
    }
  return healing != 0 ? healing : first;
}

int line_to_foe(bool (*is_foe)(int x, int y), bool (*open)(int x, int y), int reach) {
  for (const Line& l : kLines) {
    int x = player.pos_x, y = player.pos_y;
    for (int step = 1; step <= reach; ++step) {
      x += l.dx;
      y += l.dy;
      if (x < 1 || x > 100 || y < 1 || y > 100) break;
      // Tested before open, because a foe's own cell may not count as open. A foe is found even
      // where the bolt could fly no further.
      if (is_foe(x, y)) return l.key;
      if (!open(x, y)) break;
    }
  }
  return 0;
}

bool starts_alike(const char* name, const std::string& start) {
  const std::string text = name;
  return text.size() >= start.size() && same_letters(text.substr(0, start.size()), start);
}

// With "Fire Bolt" and "Flame" known, "F" is shared, so "Fi" chooses the first. A name with no
// start of its own is given whole.
std::string spell_letters(int spell) {
  const std::string name = spells[spell].name;
  for (size_t length = 1; length < name.size(); ++length) {
    const std::string start = name.substr(0, length);
    bool shared = false;
    for (int slot = 1; slot <= kSpellSlots; ++slot) {
      const int other = player.spell_known[slot];
      if (other > 0 && other < spells_records && other != spell && starts_alike(spells[other].name, start))
        shared = true;
    }
    if (!shared) return start;
  }
  return name;
}

int spell_prompt_key(const std::string& prompt_row, const char* prompt, int spell) {
  const std::string name = spells[spell].name;
  const size_t at = prompt_row.find(prompt);
  std::string typed = at == std::string::npos ? "" : prompt_row.substr(at + std::string(prompt).size());
  // The cursor mark ends what has been typed (or the name the prompt matched).
  const size_t cursor = typed.find('_');
  // For the name "Fire", "Fi_" after the prompt gives 'r', "Fx_" a backspace and "Fire_" Enter.
  if (cursor == std::string::npos) return 0;  // the prompt has been answered
  typed.resize(cursor);
  if (typed.size() >= name.size()) return keys::kEnter;
  // A typed start that has left the name (a stray key) is undone first.
  if (!same_letters(typed, name.substr(0, typed.size()))) return keys::kBackspace;
  return name[typed.size()];
}
