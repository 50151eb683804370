// Legacy items (effect class 19) grow with the character: their power and
// value follow his level, and at some levels they gain an enchantment or a
// socket.
#pragma once

#include "data/records.h"

// Brings a legacy item up to the character's level; other items are left.
void level_legacy(Item& item);
