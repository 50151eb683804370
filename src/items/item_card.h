// The item's data card: a framed panel over the current screen telling what
// an item is and, once it is identified, what it does and what it is worth.
#pragma once

#include <cstddef>

#include "data/records.h"

// Draws the card and waits for ESC or ENTER; the caller redraws. An empty
// item draws nothing and returns at once.
void data_card(const Item& item);

// The bonus code as words, the kind's words and the amount, "Strength +5";
// a kind without words gives the amount alone. Always ends inside `size`.
char* get_attribute_name(char* buffer, std::size_t size, int code);

// The card's name of an effect code of effect class 7; "" for a code without.
const char* card_effect_name(int code);
