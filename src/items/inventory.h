// The inventory screen: the nineteen body slots, the item held up in the
// air, the pack and the spare record, and the one place where items move
// between them. Every command that needs the player to choose an item calls
// `inventory`.
#pragma once

#include "data/records.h"

// Runs the screen. `offered` is an item being taken up (found, bought, made,
// summoned) or nullptr. Returns the chosen record: a body slot's own record,
// the floor record the held item was laid in, or `selection`, the caller's
// own record, which receives the held item when it is chosen (or left in the
// air with Escape) and nowhere to lay it; nullptr when the screen is left
// without a choice. Since the caller owns it, an item chosen for use stays
// intact while using it opens the screen again (a gem choosing its setting).
// What is left in the air with nowhere to lay it is gone, with a "Left
// behind" line in the log, unless the caller finds it a place (a purchase, a
// store room's item: it looks at left_in_air).
enum class Leftover { kLeftBehind, kCallerKeeps };
Item* inventory(const Item* offered, Item& selection, Leftover leftover = Leftover::kLeftBehind);

// The item still held up in the air when the last run of the screen ended
// and not laid on the floor (left by 'Q', by ENTER on a slot, or with no
// floor to lay it on; with ENTER on the held row it is also the answer).
// Empty when nothing was held. Callers that offered an item they must not
// lose (a purchase, a store room's item) look here.
const Item& left_in_air();

// Draws the names of the held item (row 3) and of the nineteen slots.
void show_inventory(const Item* held);

// The 'P' key: moves the item of screen row `row` (the held item on row 3)
// into the first free pack place.
void pack_item(Item& held, int row);

// The 'X' key: swaps the held item with the item of `row` (on row 3 with the
// spare record), unless a curse holds the slot's item or the slot refuses
// the held item.
void do_exchange(Item& held, int row);

// The label of body slot 0..19 on the inventory screen ("    a) Left Hand      :"),
// empty for a number out of range.
const char* body_slot_label(int slot);
