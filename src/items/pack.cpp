/*
 * Moves items from the map into the pack and lets the player pick one out of it. Packing copies a
 * floor record into the first empty place, clears the record and then restores the terrain in the
 * map cell. The pack screen shows the places in two columns, and its cursor keeps a side and a
 * line that together give the place number. A type of 0 marks an empty place throughout.
 */
#include "items/pack.h"

#include <cstdio>

#include "data/state.h"
#include "view/map_display.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "items/item_record.h"
#include "items/pickup.h"
#include "data/cell_codes.h"

namespace {

constexpr int kPackLines = 16;  // places per column of the pack screen
constexpr int kFirstPackRow = 6;

int& cell_under_player() { return player.map[player.pos_x][player.pos_y]; }

void show_pack_place(int place) {
  const Item& item = player.pack[place];
  if (item.type == 0) return;
  const int column = place <= kPackLines ? 3 : 43;
  // Places count from 1, hence the minus 1: place 16 ends the left column on row 21 and place 17
  // starts the right one on row 6.
  gotoxy(column, kFirstPackRow + (place - 1) % kPackLines);
  itemColor(item);
  txt_write(get_name(item));
}

void show_pack_screen() {
  textmode(0);
  textcolor(15);
  gotoxy(33, 2);
  txt_write("Pack Inventory");
  key_help(17, 4, {"<", "ESC", ">Exit, <", "ENTER", ">Take Item, <", "Arrows", ">Select Item"});
  for (int place = 1; place <= kPackPlaces; ++place) show_pack_place(place);
}

// Two columns left of the item names, which leaves room for the two characters of the arrow.
int pack_cursor_column(int side) { return side == 0 ? 1 : 41; }

}  // namespace

void key_help(int column, int row, std::initializer_list<const char*> pieces) {
  gotoxy(column, row);
  bool key = false;
  for (const char* piece : pieces) {
    textcolor(key ? 14 : 6);
    txt_write(piece);
    key = !key;
  }
}

void draw_cursor(int column, int row, bool shown) {
  gotoxy(column, row);
  textcolor(14);
  txt_write(shown ? "->" : "  ");
}

int pack_count() {
  int count = 0;
  for (int place = 1; place <= kPackPlaces; ++place)
    if (player.pack[place].type != 0) ++count;
  return count;
}

int free_pack_place() {
  for (int place = 1; place <= kPackPlaces; ++place)
    if (player.pack[place].type == 0) return place;
  return 0;
}

void pack_it(int terrain) {
  int& cell = cell_under_player();
  if (cell >= kFirstLoreBookCell) {
    // A lore book is read where it lies; it has no floor record to pack.
    clear_prompt();
    msg("Read it where it lies.", 14);
    return;
  }
  if (!is_item_cell(cell)) return;
  // The place is found before anything is changed, so with a full pack the item stays on the map.
  const int place = free_pack_place();
  if (place == 0) {
    clear_prompt();
    msg("Pack full !!!", 14);
    return;
  }
  Item& lying = player.floor[floor_slot_of(cell)];
  if (lying.type != 0) {
    count_packed_pick_up(lying.rarity);
    if (lying.rarity > 0) count_item_trophies(lying);
    player.pack[place] = lying;
    // Clearing the record sets its type to 0, which frees the slot for find_item_slot. It has to
    // follow the copy into the pack.
    lying = Item{};
    clear_prompt();
    msg("Packed     ", 14);
  }
  cell = terrain;
  show_spot(player.pos_x, player.pos_y);
  char line[40];
  std::snprintf(line, sizeof line, "Pack contains %d items", pack_count());
  msg(line, 15);
  show_player();
}

Item* unpack() {
  show_pack_screen();
  int side = 0;
  int line = 0;
  Item* chosen = nullptr;
  for (bool done = false; !done;) {
    draw_cursor(pack_cursor_column(side), kFirstPackRow + line, true);
    const int key = inkey();
    // The arrow is blanked while side and line still hold its old position; after the move it
    // would be left behind on the screen.
    draw_cursor(pack_cursor_column(side), kFirstPackRow + line, false);
    if (key == '.' || key == '>' || key == keys::kDown) {
      line = (line + 1) % kPackLines;
    } else if (key == ',' || key == '<' || key == keys::kUp) {
      line = (line + kPackLines - 1) % kPackLines;
    } else if (key == keys::kLeft || key == keys::kRight) {
      side = 1 - side;
    } else if (key == keys::kEnter) {
      Item& item = player.pack[side * kPackLines + line + 1];
      if (item.type != 0) {
        chosen = &item;
        done = true;
      }
    } else if (key == keys::kEscape) {
      done = true;
    }
  }
  textmode(0);
  return chosen;
}
