/*
 * Shows a house's store room a page at a time and moves items between its places and the character
 * by way of the inventory screen. The key loop turns page, row and column into one place number
 * and hands it to the transfer, which empties that place, runs the screen and then finds a home
 * for whatever is still held up. The place is emptied before the screen opens, so that the answer
 * given there can go into it.
 */
#include "towns/house_store.h"

#include <cstdio>

#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "towns/hand_over.h"

namespace {

constexpr int kStoreRows = 20;
constexpr int kPages = kStorePlaces / kStorePage;
constexpr int kRetries = 3;

struct Cursor {
  int start = 0;  // first place of the page
  int row = 0;
  int column = 0;
};

void draw_store(const House& house, int start) {
  textmode(0);
  textcolor(15);
  char title[48];
  std::snprintf(title, sizeof title, "House Inventory     Page %d of %d", start / kStorePage + 1,
                kPages);
  write_at(33, 1, title);
  key_help(17, 3, {"<", "ESC", ">Exit, <", "ENTER", ">Transfer Item, <", "Arrows", ">Select Item"});
  // The left column holds the first twenty places of the page and the right column the next
  // twenty: with start 40, row 3 on the right is place 40 + 3 + 20 = 63.
  for (int j = 0; j < kStoreRows; ++j)
    for (int c = 0; c < 2; ++c) {
      const Item& item = house.storage[start + j + kStoreRows * c];
      if (item.type == 0) continue;
      itemColor(item);
      write_at(3 + 40 * c, 5 + j, get_name(item));
    }
}

void show_cursor(const Cursor& at, bool shown) {
  textcolor(14);
  write_at(40 * at.column + 1, at.row + 5, shown ? "->" : "  ");
}

int first_empty_place(const House& house) {
  for (int n = 0; n < kStorePlaces; ++n)
    if (house.storage[n].type == 0) return n;
  return -1;
}

// The chosen floor record leaves the floor with the item.
void take_off_floor(Item* item) {
  // The answer may also be a record outside the floor, such as a worn item, and then there is no
  // map cell to clear.
  if (item < &player.floor[0] || item >= &player.floor[kFloorSlots]) return;
  int& cell = player.map[player.pos_x][player.pos_y];
  if (cell == item_cell(static_cast<int>(item - player.floor))) cell = kFloorCell;
}

// An item left up in the air: into the pack, else back into the store room.
bool keep_somewhere(House& house, const Item& left) {
  if (pack_left_over(left)) return true;
  const int n = first_empty_place(house);
  if (n < 0) return false;
  house.storage[n] = left;
  return true;
}

// One run of the inventory screen offering `offered` (or nothing); what he
// answers goes into place n if it is still empty.
Item run_screen(House& house, int n, const Item* offered) {
  const int cell_before = player.map[player.pos_x][player.pos_y];
  Item selection{};  // the answer may be this record; it is read below
  Item* answer = inventory(offered, selection, Leftover::kCallerKeeps);
  const bool answered_held = answer != nullptr && inv_item == 0;
  // On a repeated run the store room is full, place n included, so an answer is not stored and
  // stays where it is.
  if (answer != nullptr && answer->type != 0 && house.storage[n].type == 0) {
    house.storage[n] = *answer;
    take_off_floor(answer);
    *answer = Item{};
    // Returning an empty item here keeps the stored one from being placed a second time as a
    // leftover.
    if (answered_held) return Item{};  // the held item was the answer
  }
  const Item left = left_in_air();
  return left.type != 0 ? left : take_back_from_floor(cell_before);
}

}  // namespace

void transfer_item(int h, int n) {
  if (h < 0 || h >= 5 || n < 0 || n >= kStorePlaces) return;
  House& house = player.house[h];
  // A copy, because the place is cleared before the screen is offered the item.
  const Item taken = house.storage[n];
  house.storage[n] = Item{};
  Item left = run_screen(house, n, taken.type != 0 ? &taken : nullptr);
  for (int tries = 0; !keep_somewhere(house, left); ++tries) {
    // Tries 0, 1 and 2 each show the screen again, so he gets three more looks after the first.
    if (tries == kRetries) {
      service_answer("With nowhere to put it, you leave it behind.");
      return;
    }
    service_answer("Your pack and the store room are full!!");
    left = run_screen(house, n, &left);
  }
}

void house_inventory(int h) {
  if (h < 0 || h >= 5) return;
  Cursor at;
  draw_store(player.house[h], at.start);
  for (;;) {
    show_cursor(at, true);
    const int key = readkey();
    show_cursor(at, false);
    if (key == keys::kEscape) return;
    if (key == '8' || key == ',' || key == '<') at.row = at.row == 0 ? kStoreRows - 1 : at.row - 1;
    if (key == '2' || key == '.' || key == '>') at.row = at.row == kStoreRows - 1 ? 0 : at.row + 1;
    if (key == '4' || key == '6') at.column ^= 1;
    const bool paged = key == '3' || key == '9';
    if (key == '3') at.start = (at.start + kStorePage) % kStorePlaces;
    // The full count is added first so that the remainder cannot be negative: from start 0 this
    // gives 440, the last page.
    if (key == '9') at.start = (at.start + kStorePlaces - kStorePage) % kStorePlaces;
    if (key == 'I' || key == 'i' || key == keys::kEnter) {
      transfer_item(h, at.start + at.row + kStoreRows * at.column);
      draw_store(player.house[h], at.start);
    } else if (paged) {
      draw_store(player.house[h], at.start);
    }
  }
}
