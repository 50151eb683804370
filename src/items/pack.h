// The pack of 32 places: counting and finding places, packing an item that
// lies on the map, and the pack screen that lets the player choose one.
#pragma once

#include <initializer_list>

#include "data/records.h"

constexpr int kPackPlaces = 32;  // player.pack 1..32

// The number of occupied pack places.
int pack_count();
// The first empty pack place, or 0 when the pack is full.
int free_pack_place();

// Packs the item of the floor record under the character (the map cell holds
// 1000 + k) and leaves `terrain` in the cell. A lore book's cell (2000 and
// above) holds no floor record: it answers that the book cannot be packed.
void pack_it(int terrain);

// The pack screen. Returns the chosen pack place's record (still in the pack:
// the caller empties it), or nullptr when the player leaves with ESC.
Item* unpack();

// The help line of the item screens from (column, row): the pieces alternate
// between the words and brackets (colour 6) and the keys (colour 14).
void key_help(int column, int row, std::initializer_list<const char*> pieces);

// Draws the cursor "->" at (column, row), or blanks it.
void draw_cursor(int column, int row, bool shown);
