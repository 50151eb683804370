#include "towns/hand_over.h"

#include <cstring>

#include "data/cell_codes.h"
#include "data/state.h"
#include "frame/console.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"

namespace {

constexpr int kPauseMs = 1000;

// The same item as the one given: taking it up changes its rarity's sign
// and may identify it, but not its name, kind or worth.
bool same_item(const Item& a, const Item& b) {
  return a.type == b.type && a.cost == b.cost && a.plus == b.plus && a.charges == b.charges &&
         std::strncmp(a.name, b.name, sizeof a.name) == 0;
}

}  // namespace

Item take_back_from_floor(int cell_before) {
  int& cell = player.map[player.pos_x][player.pos_y];
  const int k = cell - kFirstItemCell;
  if (cell == cell_before || k < 0 || k >= kFloorSlots) return Item{};
  const Item item = player.floor[k];
  player.floor[k] = Item{};
  cell = cell_before;
  return item;
}

void service_answer(const char* text) {
  textcolor(12);
  write_at(15, 20, "                                                  ");
  write_at(15, 20, text);
  delay(kPauseMs);
}

void pack_full_answer() { service_answer("Your pack is full!!"); }

bool pack_left_over(const Item& item) {
  if (item.type == 0) return true;
  const int place = free_pack_place();
  if (place == 0) return false;
  player.pack[place] = item;
  return true;
}

HandOver hand_over(const Item& item) {
  if (free_pack_place() == 0) {
    pack_full_answer();
    return HandOver::kPackFull;
  }
  const int cell_before = player.map[player.pos_x][player.pos_y];
  Item selection{};
  inventory(&item, selection, Leftover::kCallerKeeps);
  Item left = left_in_air();
  if (left.type == 0) left = take_back_from_floor(cell_before);
  if (pack_left_over(left)) return HandOver::kTaken;
  // He filled the pack on the screen and still holds something up.
  if (same_item(left, item)) {
    pack_full_answer();
    return HandOver::kPackFull;
  }
  // He put the new item on and holds up what it replaced: he must find a
  // place for that one (a second look at the screen, with the same rule).
  service_answer("You have no room for that. Find it a place.");
  inventory(&left, selection, Leftover::kCallerKeeps);
  left = left_in_air();
  if (left.type == 0) left = take_back_from_floor(cell_before);
  if (!pack_left_over(left)) service_answer("With nowhere to put it, you leave it behind.");
  return HandOver::kTaken;
}
