// Using an item: drinking, eating, reading, zapping, setting a gem or
// applying an enchanting stone. The caller chooses the item and spends its
// charge; perform_effect does the rest.
#pragma once

#include "data/records.h"

// Applies the item: trophy counters, healing, nourishment, then its effect
// class. The item is changed in place (its type becomes 0 once used up).
void perform_effect(Item& item);

// Lets the player choose an item and writes `code` as its next enchantment,
// when its count is below `limit` (1 to 3) and below 3.
void enchant(int code, int limit);

// Lets the player choose an item and sets the gem's bonus code into its
// highest empty socket; the gem is used up when it is set.
void socket_item(Item& gem);

// The amount a heal or nourish value gives: v > 0 gives v/2 + u_random(v/2),
// -v gives exactly v, 0 gives 0.
int effect_amount(int value);
