#include "magic/spell_book.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/spell_kinds.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "data/item_codes.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;
constexpr int kTab = 9;
// Longest text the prompts keep: a key slot's width less its terminator.
constexpr std::size_t kMaxTyped = sizeof(player.spell_key[0]) - 1;
// The list's two columns of rows 3..24.
constexpr int kListRows = 22;
constexpr int kPageSize = 2 * kListRows;

bool printable(int key) { return key >= 32 && key <= 126; }

bool begins_with(const char* name, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (name[i] == '\0') return false;
    if (std::tolower(static_cast<unsigned char>(name[i])) !=
        std::tolower(static_cast<unsigned char>(text[i])))
      return false;
  }
  return true;
}

bool same_name(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  return *a == *b;
}

// The one spell among the candidates whose name begins with the text, or 0.
// Spells sharing one name cannot be told apart by typing, so when every match
// bears the same name the matcher settles on one of them (`prefer_last`: the
// highest-numbered, else the lowest) rather than leaving all of them
// unreachable.
int single_match(const std::vector<int>& candidates, const std::string& text, bool prefer_last) {
  int found = 0;
  for (int s : candidates) {
    if (!begins_with(spells[s].name, text)) continue;
    if (found != 0 && !same_name(spells[found].name, spells[s].name)) return 0;
    if (found == 0 || prefer_last) found = s;
  }
  return found;
}

void bind_key(int slot, const char* name) {
  std::snprintf(player.spell_key[slot], sizeof(player.spell_key[slot]), "%s", name);
}

// A key slot comes from the save file, so its text is read within its width.
void set_text(std::string& text, const char (&slot)[32]) {
  text.assign(slot, strnlen(slot, kMaxTyped));
}

void show_typed(const std::string& text, const char* tail) {
  char line[64];
  std::snprintf(line, sizeof(line), "Spell ? %s%s", text.c_str(), tail);
  promptNS(line);
}

std::vector<int> known_spells() {
  std::vector<int> list;
  for (int s = 1; s <= num_spells && s < spells_records; ++s)
    if (has_spell(s) != 0) list.push_back(s);
  return list;
}

std::vector<int> learnable_spells(int max_level, int school) {
  std::vector<int> list;
  for (int s = 1; s <= num_spells && s < spells_records; ++s) {
    const Spell& spell = spells[s];
    if (spell.kind == kSpellTableEnd) break;
    if (has_spell(s) == 0 && spell.school == school && spell.level <= max_level) list.push_back(s);
  }
  return list;
}

// The known-spell matcher of the casting prompt; Escape at the full name
// leaves the prompt (kSpellLetGo).
int match_known(const std::string& text) {
  const int s = single_match(known_spells(), text, true);
  if (s == 0) return 0;
  show_typed(spells[s].name, "_");
  const int key = readkey();
  if (key == keys::kEnter) {
    show_typed(spells[s].name, " ");
    return s;
  }
  if (key == keys::kEscape) {
    clear_prompt();
    return kSpellLetGo;
  }
  if (key == kBackspace) show_typed(text, "_");
  if (const int slot = function_key_slot(key)) bind_key(slot, spells[s].name);
  return 0;
}

void list_heading() {
  textcolor(2);
  gotoxy(1, 2);
  txt_write("Lvl Mana Name");
  gotoxy(40, 2);
  txt_write("Lvl Mana Name");
  textcolor(14);
}

// One page of a spell list: up to 44 entries in two columns of 22 rows, with a
// note on row 25 when the list goes on past this page.
void list_page(const std::vector<int>& list, int page, bool priced) {
  textmode(0);
  list_heading();
  const int first = page * kPageSize;
  const int end = std::min<int>(first + kPageSize, static_cast<int>(list.size()));
  for (int i = first; i < end; ++i) {
    const Spell& spell = spells[list[i]];
    const int slot = i - first;
    char line[48];
    std::snprintf(line, sizeof(line), "%3d %4d %s", spell.level,
                  priced ? mana_cost(spell.cost) : spell.cost, spell.name);
    gotoxy(slot < kListRows ? 1 : 40, 3 + slot % kListRows);
    txt_write(line);
  }
  const int pages = (static_cast<int>(list.size()) + kPageSize - 1) / kPageSize;
  if (pages > 1) {
    char note[64];
    std::snprintf(note, sizeof(note), "Page %d of %d - <TAB> for the next page", page + 1, pages);
    textcolor(11);
    gotoxy(1, 25);
    txt_write(note);
    textcolor(14);
  }
}

int page_count(const std::vector<int>& list) {
  return std::max<int>(1, (static_cast<int>(list.size()) + kPageSize - 1) / kPageSize);
}

// The '?' list of the casting prompt; Tab turns the pages, any other key ends
// it. The screen underneath comes back as it was.
void show_known_list(const std::string& text) {
  const std::vector<int> list = known_spells();
  saveScreen();
  int page = 0;
  list_page(list, page, false);
  while (readkey() == kTab && page_count(list) > 1) {
    page = (page + 1) % page_count(list);
    list_page(list, page, false);
  }
  restoreScreen();
  show_typed(text, "_");
}

// Reads keys for the casting prompt until a spell is chosen or Enter.
int read_cast(std::string& text) {
  for (;;) {
    const int key = readkey();
    if (key == keys::kEnter) return 0;
    if (key == keys::kEscape) {
      clear_prompt();
      return kSpellLetGo;
    }
    int chosen = 0;
    if (key == '?') {
      show_known_list(text);
    } else if (printable(key)) {
      if (text.size() < kMaxTyped) text += static_cast<char>(key);
      show_typed(text, "_");
      chosen = match_known(text);
    } else if (key == kBackspace) {
      if (!text.empty()) text.pop_back();
      show_typed(text, "_");
    } else if (key == kDelete) {
      chosen = match_known(text);
      if (chosen == 0) {
        if (!text.empty()) text.pop_back();
        show_typed(text, "_");
      }
    } else if (const int slot = function_key_slot(key)) {
      set_text(text, player.spell_key[slot]);
      chosen = match_known(text);
    } else if (key > 126) {
      chosen = match_known(text);
    }
    if (chosen != 0) return chosen;
  }
}

// A function key puts its slot's text in place of what was typed: the row
// shows that text, and typing goes on after it, never past the row's end.
int show_replaced(int col, const std::string& text) {
  std::string shown = text + "_";
  shown.resize(kMaxTyped + 1, ' ');
  gotoxy(col, 1);
  txt_write(shown.c_str());
  return col + static_cast<int>(text.size());
}

// get_spell_name with a hook for Tab, which new_spell uses to turn the pages
// of its list.
int read_spell_name(int col, int match, int max_level, int school,
                    const std::function<void(const std::string&)>& on_tab) {
  textcolor(15);
  std::string text;
  int d = col;
  for (;;) {
    const int key = readkey();
    if (key == keys::kEnter) return 0;
    bool run_matcher = false;
    if (printable(key)) {
      if (text.size() < kMaxTyped) {
        char shown[3] = {static_cast<char>(key), '_', '\0'};
        gotoxy(d, 1);
        txt_write(shown);
        text += static_cast<char>(key);
        ++d;
      }
      run_matcher = true;
    } else if (key == kBackspace) {
      if (!text.empty()) {
        --d;
        gotoxy(d, 1);
        txt_write(" ");
        text.pop_back();
      }
    } else if (const int slot = function_key_slot(key)) {
      set_text(text, player.spell_key[slot]);
      d = show_replaced(col, text);
      run_matcher = true;
    } else if (key > 126) {
      run_matcher = true;
    } else if (key == kTab && on_tab) {
      on_tab(text);
    }
    if (run_matcher && match == 1) {
      textcolor(15);
      const int s = check_spell_1(text.c_str(), max_level, school, col);
      if (s != 0) return s;
    }
  }
}

int first_free_slot() {
  for (int i = 1; i <= kSpellSlots; ++i)
    if (player.spell_known[i] == 0) return i;
  return 0;
}

// The question on a row of its own: a longer name shown there before (a
// match dismissed) is wiped to the row's end.
void ask_for_spell() {
  textcolor(11);
  gotoxy(1, 1);
  txt_write("Select which spell ?");
  txt_write(std::string(kCols - 1 - 20, ' ').c_str());
  gotoxy(22, 1);
  txt_write("_");
}

}  // namespace

int function_key_slot(int key) {
  for (int n = 1; n <= kSpellKeys; ++n)
    if (keys::kFunction[n] == key) return n;
  return 0;
}

int has_spell(int n) {
  int slot = 0;
  for (int i = 1; i <= kSpellSlots; ++i)
    if (player.spell_known[i] == n) slot = i;
  return slot;
}

int mana_cost(int c) {
  const int k = get_skill(kSkillMagic);
  const int factor = k <= 4 ? 1 : 1 - (k - 4) / 10;
  int x = factor * c;
  if (has_intrinsic(kIntrinsicReducedMana)) x /= 2;
  return x > 0 ? x : 1;
}

int castspell(int quick) {
  prompt("Spell ? _");
  textcolor(15);
  std::string text;
  int chosen = 0;
  if (quick >= 1 && quick <= kSpellKeys) {
    set_text(text, player.spell_key[quick]);
    show_typed(text, "_");
    chosen = match_known(text);
  } else {
    chosen = read_cast(text);
  }
  if (chosen > 0) bind_key(1, spells[chosen].name);
  return chosen;
}

int check_spell_1(const char* text, int max_level, int school, int col) {
  const std::string typed = text;
  const int s = single_match(learnable_spells(max_level, school), typed, false);
  if (s == 0) return 0;
  gotoxy(col, 1);
  txt_write(spells[s].name);
  const int key = readkey();
  if (key == keys::kEnter) return s;
  if (key == kBackspace) {
    gotoxy(col, 1);
    txt_write(std::string(40, ' ').c_str());
    gotoxy(col, 1);
    txt_write((typed + "_").c_str());
  }
  if (const int slot = function_key_slot(key)) bind_key(slot, spells[s].name);
  return 0;
}

int get_spell_name(int col, int match, int max_level, int school) {
  return read_spell_name(col, match, max_level, school, nullptr);
}

int new_spell() {
  const int slot = first_free_slot();
  if (slot == 0) {
    msg("The spell book is full", 11);
    return 0;
  }
  if (player.class_id < 1 || player.class_id > 12) return 0;
  const ClassRecord& cls = classes[player.class_id - 1];
  const int reach = player.level - cls.first_spell_level + 1;
  const std::vector<int> list = learnable_spells(reach, cls.spell_school);
  int page = 0;
  list_page(list, page, true);
  if (list.empty()) return 0;
  const auto next_page = [&](const std::string& typed) {
    page = (page + 1) % page_count(list);
    list_page(list, page, true);
    ask_for_spell();
    gotoxy(22, 1);
    txt_write((typed + "_").c_str());
  };
  int chosen = 0;
  while (chosen == 0) {
    ask_for_spell();
    chosen = read_spell_name(22, 1, reach, cls.spell_school, next_page);
  }
  player.spell_known[slot] = static_cast<byte>(chosen);
  return chosen;
}
