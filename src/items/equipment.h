// What the body slots accept, which worn items a curse holds in place, the
// base weapon and armour values that follow from what is worn, and the
// growth of worn legacy items.
#pragma once

#include "data/records.h"

constexpr int kBodySlots = 19;  // player.inv 1..19; element 0 is the spare

// 'Y' when the item may go into slot 0..19, else a blank. An absent or empty
// item fits every slot.
byte inv_valid(const Item* item, int slot);

// Whether the item in `slot` is cursed in place: a cursed weapon in the right
// hand, or a cursed item in a neck, shield, armour, ring, robe, boots or helm
// slot. Hands, shoulders, belt places and the spare are never held.
bool held_by_curse(int slot);

// Recomputes player.armour and player.weapon from what is worn; returns the
// weapon value.
int player_attack_defense();

// Lets each worn legacy item (armour pieces and the wielded weapon) gain the
// levels the character has earned.
void check_level_legacy();
