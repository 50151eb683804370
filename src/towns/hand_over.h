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

// Puts an item left up in the air into the first free pack place; false
// when the pack is full.
bool pack_left_over(const Item& item);

// The message row of the services' refusals.
void pack_full_answer();
