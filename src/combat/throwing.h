// Throwing what a hand holds, on the map and on the battlefield.
#pragma once

#include "data/records.h"

// The damage bound of a thrown item: 8, or four times the Dagger's power for
// a dagger.
int throw_bound(const Item& item);
// The inventory slot a hand key names: 'L'/'l' 1, 'R'/'r' 2, else 0.
int throw_hand(int key);
// Asks "<L>eft, or <R>ight hand ?" and throws what that hand holds; the hand
// is empty afterwards. Another key throws nothing.
void throw_from_hand();
