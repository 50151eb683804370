// A new character: the creation screen on which the player names him, picks
// a sex, a race and a class and spreads 18 points over the six attributes,
// and the rest of a new game set by rule (hit points, mana, skills, the
// starting kit, the place in the world, the calendar, the level swap file).
#pragma once

// The whole of a new character: the creation screen, the new game's state,
// a first spell for the classes that start with one, and the character sheet.
void make_char();

// The creation screen and the new game's state, up to the calendar and the
// cleared records; make_char goes on from there.
void create_character();

// Puts the item with that link number into inv slot 1..19, identified, and
// adds its power to `weapon` (weapons) or `armour` (worn protection). A link
// that names no item leaves the slot empty.
void initial_inventory(int slot, int link);

// Points to spend on the attributes at the start.
constexpr int kCreationPoints = 18;
// A name holds at most this many characters.
constexpr int kNameLength = 20;
