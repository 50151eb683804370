// Giving the character an item a service parts with (a purchase, an item
// out of his store room): he takes it up on the inventory screen, and
// whatever he leaves up in the air goes into his pack, so nothing he was
// given is dropped in the street.
#pragma once

#include "data/records.h"

enum class HandOver {
  kTaken,     // the item is worn, held or packed
  kPackFull,  // no room for it: the giver keeps it, nothing changed hands
};

// Refuses at once (kPackFull, with "Your pack is full!!") when the pack has
// no free place, since the screen may leave the item in the air.
HandOver hand_over(const Item& item);

// The inventory screen lays an item left up in the air at his feet when he
// stands on plain floor; a town forgets its floor when he leaves, so what a
// service gave him is taken back up: the item laid since the cell held
// `cell_before`, the cell as it was. An empty item when none was laid.
Item take_back_from_floor(int cell_before);

// Puts an item left up in the air into the first free pack place; false
// when the pack is full.
bool pack_left_over(const Item& item);

// A service's answer at column 15 of row 20, in colour 12, with a pause.
void service_answer(const char* text);
// "Your pack is full!!" there.
void pack_full_answer();
