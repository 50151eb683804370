// The store room of a house the character owns: 480 places on twelve pages
// of forty, filled and emptied at the house's door through the inventory
// screen.
#pragma once

constexpr int kStorePlaces = 480;
constexpr int kStorePage = 40;

// The store room of house slot h (0 to 4).
void house_inventory(int h);

// Moves the item of place n of house h to the character, or an item he
// chooses into the empty place. Nothing he had or stored is ever dropped:
// what the screen leaves up in the air goes into his pack, or back into the
// store room, or he is told that both are full and shown the screen again.
void transfer_item(int h, int n);
