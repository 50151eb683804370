#include "magic/item_choice.h"

#include "data/cell_codes.h"
#include "data/state.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "magic/item_use.h"
#include "view/map_display.h"

namespace {

int& cell_here() { return player.map[player.pos_x][player.pos_y]; }

bool is_floor_record(const Item* item) {
  return item >= player.floor && item < player.floor + kFloorSlots;
}

}  // namespace

Item* choose_item_to_use(Item& selection) {
  const int code = cell_here();
  if (!is_item_cell(code)) return inventory(nullptr, selection);
  const Item found = player.floor[floor_slot_of(code)];
  player.floor[floor_slot_of(code)].type = 0;
  cell_here() = kFloorCell;
  show_spot(player.pos_x, player.pos_y);
  return inventory(&found, selection);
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

