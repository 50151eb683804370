// The values at the right of the map screen: dungeon level, date, hit points,
// mana, character level and experience, hunger, and the status icons.
#pragma once

void show_side();

// The hunger word shown for a nourishment value (eight characters, or
// "DEAD!!" at 0).
const char* hunger_word(int health);
