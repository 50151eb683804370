// Choosing an item to use and using it up, for the map's commands and the
// battlefield's alike.
#pragma once

#include "data/records.h"

// The item chosen on the inventory screen, or nullptr; the item lying on the
// character's cell is taken up into the screen first. `selection` is the
// caller's record for a chosen item that has nowhere else to lie; what is
// still held up when the screen closes waits for use_chosen to put it away.
Item* choose_item_to_use(Item& selection);

// Uses the item choose_item_to_use answered when `usable`; then what is
// still held up in the air (the rest of a stack used from the hands, an item
// the player did not choose) goes back into the pack, or is left behind
// with a word when the pack is full.
void use_chosen(Item* chosen, Item& selection, bool usable);

// Spends one charge of the item and applies it; a used-up item lying where
// the character stands leaves bare floor.
void use_up(Item& item);
