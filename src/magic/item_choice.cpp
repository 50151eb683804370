#include "magic/item_choice.h"

#include "data/cell_codes.h"
#include "data/state.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "magic/item_use.h"
#include "view/map_display.h"

namespace {

int& cell_here() { return player.map[player.pos_x][player.pos_y]; }

bool is_floor_record(const Item* item) {
  return item >= player.floor && item < player.floor + kFloorSlots;
}

void put_away(const Item& item) {
  if (item.type == 0) return;
  const int place = free_pack_place();
  if (place == 0) {
    say_left_behind(item);
    return;
  }
  player.pack[place] = item;
}

}  // namespace

Item* choose_item_to_use(Item& selection) {
  const int code = cell_here();
  if (!is_item_cell(code)) return inventory(nullptr, selection, Leftover::kCallerKeeps);
  const Item found = player.floor[floor_slot_of(code)];
  player.floor[floor_slot_of(code)].type = 0;
  cell_here() = kFloorCell;
  show_spot(player.pos_x, player.pos_y);
  return inventory(&found, selection, Leftover::kCallerKeeps);
}

void use_chosen(Item* chosen, Item& selection, bool usable) {
  // Using an item may open the screen again (a gem choosing its setting), so
  // what this run left in the air is taken first.
  const Item left = chosen == &selection ? Item{} : left_in_air();
  if (chosen != nullptr && chosen->type != 0 && usable) use_up(*chosen);
  put_away(left);
  if (chosen == &selection) put_away(selection);
}

void use_up(Item& item) {
  // Only a count that is left is spent, so an item that arrives with none
  // is used once more and gone, rather than turning endless at -1.
  if (item.charges > 0) --item.charges;
  perform_effect(item);
  if (item.charges == 0) item.type = 0;
  // An item used where it lies (put down on leaving the screen) and used up
  // leaves bare floor behind.
  if (item.type == 0 && is_floor_record(&item) &&
      cell_here() == item_cell(static_cast<int>(&item - player.floor)))
    cell_here() = kFloorCell;
}

