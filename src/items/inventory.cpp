/*
 * Lets the player move items between the air, the body slots and the pack, and hands back the one
 * chosen. A run copies the offered item into a local held record, then loops on keys that change
 * that record, player.inv and player.pack directly. Every exit goes through leave_screen, which
 * refreshes the derived values and tries to lay the selection on the floor. The leftover is kept
 * in left_held, which the next run overwrites, so a caller has to read left_in_air before opening
 * the screen again.
 */
#include "items/inventory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "items/equipment.h"
#include "items/item_card.h"
#include "items/item_record.h"
#include "items/legacy_items.h"
#include "items/pack.h"
#include "items/pickup.h"
#include "data/cell_codes.h"

namespace {

// Screen row and slot differ by this amount: slot 1 is on row 4 and slot 19 on row 22.
constexpr int kHeldRow = 3;
constexpr int kLastRow = kHeldRow + kBodySlots;  // row 22, slot 19
constexpr int kWornSetTrophy = 34;
constexpr int kTrophyEnd = 998;
constexpr int kLeftBehindColor = 14;

const char* const kLabels[kBodySlots + 1] = {
    "       Up in air      :", "    a) Left Hand      :", "    b) Right Hand     :",
    "    c) Left Shoulder  :", "    d) Right Shoulder :", "    e) Neck 1         :",
    "    f) Neck 2         :", "    g) Belt Left      :", "    h) Belt Right     :",
    "    i) Belt Front     :", "    j) Belt Back      :", "    k) Shield         :",
    "    l) Armour         :", "    m) Ring Left 1    :", "    n) Ring Left 2    :",
    "    o) Ring Right 1   :", "    p) Ring Right 2   :", "    q) Robe           :",
    "    r) Boots          :", "    s) Helm           :",
};

}  // namespace

const char* body_slot_label(int slot) {
  if (slot < 0 || slot > kBodySlots) return "";
  return kLabels[slot];
}

namespace {

// The answer of the last 'P' key, shown again once the screen is redrawn so
// the player sees whether the item went into the pack.
const char* pack_answer = "";

void show_pack_answer() {
  textcolor(12);
  gotoxy(5, 2);
  txt_write(pack_answer);
}

int slot_of(int row) { return row - kHeldRow; }
// Row 3 means the held item, not player.inv[0]; the spare record is reached only through
// do_exchange.
Item& row_item(Item& held, int row) { return row <= kHeldRow ? held : player.inv[slot_of(row)]; }

// The quest item of the current dungeon, found on its deepest level.
bool is_quest_item(const Item& item) {
  // The quest item counts only on the bottom level and never on level 0. The match is by name, so
  // another item bearing the same name passes too.
  if (player.dlevel == 0 || player.dlevel != bottom) return false;
  if (player.cur_link < 0 || player.cur_link >= links_records) return false;
  const int link = links[player.cur_link].quest_item;
  if (link <= 0) return false;
  const Item* quest = find_linked_item(link);
  return quest != nullptr && std::strncmp(quest->name, item.name, sizeof item.name) == 0;
}

void take_up(Item& held, const Item& offered) {
  held = offered;
  // The rarity is read before its sign is changed below. An item that was taken up before arrives
  // with a negative rarity, so it does not count for the item trophies again.
  const int r = held.rarity;
  count_pick_up(r);
  identify_by_chance(held);
  if (r > 0) count_item_trophies(held);
  // Difficulty 2 on dungeon level 7 gives 2 + 7 / 3 = 4. Only items still waiting for their roll
  // get this level.
  if (held.effect_class == kRolledItem) held.level = player.difficulty + player.dlevel / 3;
  // Taking the absolute value first keeps an already negative rarity negative instead of flipping
  // it back.
  held.rarity = -std::abs(held.rarity);
  if (is_quest_item(held)) {
    held.level = -1;
    player.quest[player.cur_link] = 'Y';
  }
}

void draw_screen(const Item& held) {
  textmode(0);
  key_help(1, 1, {"<", "ESC", ">quit, <", "P", ">ack, <", "T", ">ake from pack, e<", "X",
                  ">change, <", "ENTER", "> select"});
  textcolor(2);
  for (int i = 0; i <= kBodySlots; ++i) {
    gotoxy(1, kHeldRow + i);
    txt_write(kLabels[i]);
  }
  show_inventory(&held);
  char line[32];
  std::snprintf(line, sizeof line, "Pack holds %d items", pack_count());
  textcolor(14);
  gotoxy(5, 24);
  txt_write(line);
}

void take_from_pack(Item& held, int row) {
  Item* packed = unpack();
  // The null test has to come first: inv_valid answers 'Y' for a null item, and the copy below
  // would then read through it.
  if (packed != nullptr && inv_valid(packed, slot_of(row)) == 'Y') {
    row_item(held, row) = *packed;
    *packed = Item{};
  }
}

// Every item of a worn set (trophy kind 34) must be in one of slots 5 to 14
// or 17 to 19 (the right-hand ring slots 15 and 16 are not looked at).
bool wears_link(int link) {
  for (int slot = kNeck1; slot <= kHelmSlot; ++slot) {
    if (slot == 15 || slot == kRing4) continue;
    if (player.inv[slot].type != 0 && player.inv[slot].link == link) return true;
  }
  return false;
}

void count_worn_sets() {
  // The table ends at the first kind above 998, or at trophies_records if no such entry comes
  // earlier.
  for (int i = 0; i < trophies_records && trophies[i].kind <= kTrophyEnd; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind != kWornSetTrophy) continue;
    // Places 0 to 6 hold the links of the set and place 7 the statistic to raise. Without `any`, a
    // set whose links are all zero would count as worn, since `all` starts out true.
    bool any = false, all = true;
    for (int p = 0; p < 7; ++p) {
      if (t.p[p] <= 0) continue;
      any = true;
      all = all && wears_link(t.p[p]);
    }
    if (any && all) count_up(stat_counter(stats, t.p[7]));
  }
}

// An item that cannot lie here (anything but plain floor, or no floor
// record free) is gone: the log says so, for the next screen to show.
void say_left_behind(const Item& item) {
  std::string line = std::string("Left behind: ") + get_name(item);
  // The prefix holds a colon, so a non-blank is always found and the text is never erased from its
  // start, even for a blank name.
  line.erase(line.find_last_not_of(' ') + 1);  // names come padded
  store_message(line.c_str(), kLeftBehindColor);
}

// The held item the last run left with nowhere to go.
Item left_held;
// The caller of this run finds a place for what is left in the air.
bool caller_keeps_leftover = false;

// True when the selection was laid on the floor under the character.
bool lay_selection_down(Item& selection, Item*& result) {
  if (selection.type == 0) return false;
  int& cell = player.map[player.pos_x][player.pos_y];
  if (cell != kFloorCell) return false;
  const int k = find_item_slot();
  if (k < 0) return false;
  player.floor[k] = selection;
  cell = item_cell(k);
  // A chosen held item now lives on the floor, so the answer must point at that record; otherwise
  // the caller would change only its own copy. After Escape the result is nullptr and stays so.
  if (result == &selection) result = &player.floor[k];
  return true;
}

// `thrown_away`: 'Q' lets the held item go on purpose, without a word.
Item* leave_screen(const Item& held, Item& selection, Item* result, bool thrown_away = false) {
  // Legacy items grow first so that the totals are computed from the grown items.
  // check_monk_weapon follows because player_attack_defense has just set player.weapon anew.
  check_level_legacy();
  player_attack_defense();
  if (class_has(kUnarmed)) check_monk_weapon();
  // With ENTER on a body slot or with 'Q' the selection is still empty, so nothing is laid down
  // and the held item becomes the leftover.
  left_held = lay_selection_down(selection, result) ? Item{} : held;
  if (left_held.type != 0 && !caller_keeps_leftover && !thrown_away) say_left_behind(left_held);
  count_worn_sets();
  adjust_abilities();
  return result;
}

int row_down(int row) { return row == kLastRow ? kHeldRow : row + 1; }
int row_up(int row) { return row == kHeldRow ? kLastRow : row - 1; }

}  // namespace

const Item& left_in_air() { return left_held; }

void show_inventory(const Item* held) {
  static const Item empty{};
  for (int row = kHeldRow; row <= kLastRow; ++row) {
    const Item& item = row == kHeldRow ? (held != nullptr ? *held : empty) : player.inv[slot_of(row)];
    gotoxy(25, row);
    if (item.type != 0) {
      itemColor(item);
      // The row is blanked before the name is written, so a shorter name leaves no tail of the
      // previous one.
      txt_write("                                                ");
      gotoxy(25, row);
      txt_write(get_name(item));
    } else {
      txt_write("                                                ");
    }
  }
}

void pack_item(Item& held, int row) {
  Item& item = row_item(held, row);
  const int place = free_pack_place();
  // Place 0 means that the pack has no room; the item then stays where it is.
  if (place == 0) {
    pack_answer = "Pack full!!!";
    show_pack_answer();
    return;
  }
  player.pack[place] = item;
  item = Item{};
  // The right hand is now empty, so its weapon value goes at once; the full sum with the rings
  // follows in leave_screen.
  if (row > kHeldRow && slot_of(row) == kRightHand) player.weapon = 0;
  pack_answer = "Packed      ";
  show_pack_answer();
  show_inventory(&held);
}

void do_exchange(Item& held, int row) {
  const int slot = row <= kHeldRow ? 0 : slot_of(row);
  if (slot > 0 && held_by_curse(slot)) return;
  // An empty held item fits every slot, so the same key also takes an item off into the air.
  if (inv_valid(&held, slot) != 'Y') return;
  std::swap(held, player.inv[slot]);
  show_inventory(&held);
}

Item* inventory(const Item* offered, Item& selection, Leftover leftover) {
  caller_keeps_leftover = leftover == Leftover::kCallerKeeps;
  selection = Item{};
  Item held{};
  if (offered != nullptr) take_up(held, *offered);
  draw_screen(held);
  int row = kHeldRow;
  for (;;) {
    draw_cursor(1, row, true);
    const int key = inkey();
    if (key == '.' || key == '>' || key == keys::kDown) {
      draw_cursor(1, row, false);
      row = row_down(row);
    } else if (key == ',' || key == '<' || key == keys::kUp) {
      draw_cursor(1, row, false);
      row = row_up(row);
    } else if (key >= 'a' && key <= 's') {
      draw_cursor(1, row, false);
      // 'a' goes to row 4 (slot 1) and 's' to 18 + 4 = row 22 (slot 19). These letters are taken
      // by the slots, which is why 'P', 'I' and 'Q' work only as capitals, while 'x' lies outside
      // the range and works in both cases.
      row = key - 'a' + kHeldRow + 1;
    } else if (key == 'P') {
      pack_item(held, row);
      draw_screen(held);
      show_pack_answer();
    } else if (key == 'T') {
      take_from_pack(held, row);
      draw_screen(held);
    } else if (key == 'X' || key == 'x') {
      do_exchange(held, row);
    } else if (key == 'I') {
      data_card(row_item(held, row));
      draw_screen(held);
    } else if (key == keys::kEnter) {
      if (row == kHeldRow) {
        selection = held;
        inv_item = 0;
        return leave_screen(held, selection, &selection);
      }
      inv_item = slot_of(row);
      return leave_screen(held, selection, &player.inv[inv_item]);
    } else if (key == keys::kEscape) {
      // Copying the held item lets leave_screen lay it on the floor, although the caller is told
      // that nothing was chosen.
      selection = held;
      return leave_screen(held, selection, nullptr);
    } else if (key == 'Q') {
      return leave_screen(held, selection, nullptr, true);
    }
  }
}
