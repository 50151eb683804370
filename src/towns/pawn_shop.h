// The pawn shop: ten second-hand items that change every month, a fixed
// offer for what the character sells from his body or his pack, and
// identification for a fee.
#pragma once

#include "data/records.h"
#include "towns/pawn_stock.h"

// One visit to pawn shop s (the towns all open shop 1).
void pawn(const char* name, int s);

// What the shop pays for an item at price factor F: a jewel 95 in 100 of its
// worth, anything else 8 in 100, half that unidentified; at least 1.
double pawn_offer(const Item& item, double factor);
// The fee for identifying an item: 8 in 100 of its worth, in whole gold.
double identify_fee(const Item& item);
