// Choosing an item to use and using it up, for the map's commands and the
// battlefield's alike.
#pragma once

#include "data/records.h"

// The item chosen on the inventory screen, or nullptr; the item lying on the
// character's cell is taken up into the screen first. `selection` is the
// caller's record for a chosen item that has nowhere else to lie.
Item* choose_item_to_use(Item& selection);

// Spends one charge of the item and applies it; a used-up item lying where
// the character stands leaves bare floor.
void use_up(Item& item);
