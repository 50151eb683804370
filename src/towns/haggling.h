// Haggling over one item: the merchant asks, the character offers, and each
// raise of the offer brings the ask down by as much, never below the floor
// the merchant set himself. Shared by the goods shops and the pawn shop.
#pragma once

#include "data/records.h"

// The merchant's side of one haggle.
struct HaggleState {
  double asking;  // A, the price on the tag
  double ask;     // C, what he asks now
  double last;    // L, the last offer (his floor before the first)
};

// The start of a haggle at the asking price; each Charm level lowers the
// floor by half a percent of the price.
HaggleState start_haggle(double asking, int charm_points);

enum class OfferAnswer { kWalkAway, kAccept, kInsult, kCounter };

// The merchant's answer to offer O; a counter lowers `ask` and remembers O.
OfferAnswer weigh_offer(HaggleState& state, double offer);

// The dialogue at column 15 of rows 21 and 23. On a sale the gold is paid,
// Charm trained and the item, identified, handed to the character; an item
// he has no room for stays with the merchant and he keeps his gold. True
// when the item was bought.
bool haggle(double price, Item item);
