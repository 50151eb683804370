// The item record's words and numbers: naming an item, its value, the colour
// its name is drawn in, and finding templates and free floor slots.
#pragma once

#include "data/item_codes.h"
#include "data/records.h"

constexpr int kFloorSlots = 1000;

// The item card's words; an empty text for numbers without one.
const char* item_type_name(int type);
const char* intrinsic_name(int intrinsic);
// The abbreviation of a bonus kind (code / 100), e.g. "STR+"; empty for a
// kind without one, whose codes are written as their amount alone.
const char* bonus_abbreviation(int kind);
// The finding band of a rarity (its absolute value): 0 Common .. 4 Ultra
// Rare; rarity 0 falls in the last band.
int rarity_band(int rarity);
const char* rarity_band_name(int rarity);

bool is_identified(const Item& item);
// An enchantment or socket count brought into 0..3, the places a record has.
int place_count(int count);
// Types whose identified name shows the plus: weapons and worn protection.
bool shows_plus(int type);

// The display name, padded to 30 characters, in a buffer that holds until
// the next call.
const char* get_name(const Item& item);
// The plain name into `buffer` (at least 36 bytes); a single blank for an
// empty slot.
char* base_name(char* buffer, const Item& item);
double item_cost(const Item& item);
// Sets the text colour for the item's name; an empty slot changes nothing.
void itemColor(const Item& item);
// The colour itemColor sets for an item.
int item_color_of(const Item& item);

// The first template of `table` whose link is `link`, searching until a
// template of type above 99; nullptr when there is none.
const Item* find_linked_item(int link, const Item* table, int records);
const Item* find_linked_item(int link);  // in `objects`

// The first index 1..999 of `floor` whose slot is empty, or -1.
int find_item_slot(const Item* floor);
int find_item_slot();  // in player.floor
