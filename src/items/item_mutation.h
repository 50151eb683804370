// Rolled and growing items: the random bonus codes they receive, and the roll
// that gives a rolled item its own power, material, bonuses, sockets, name
// and value when it is identified.
#pragma once

#include "data/records.h"

// A random bonus code: kind 1..21 times 100 plus an amount fitting the kind
// (1..5, 10..50 for the mana and hit-point kinds, 1..16 for weapon, armour
// and to-hit).
int mutable_enchant();

// Rolls an item of effect class 18 in place, from the absolute value of its
// level (named so because `mutable` is a word the language keeps). The item is rolled once: one that comes out of the roll with no
// material and no attack loses effect class 18, so identifying it again (or
// taking it up again) never rolls or re-levels it a second time.
void mutable_item(Item& item);

// Identifies an item: a rolled item is rolled first, with the level it was
// taken up at; then its level becomes -1. Counting is the caller's.
void identify_and_roll(Item& item);

// The words a bonus code's kind (code / 100, 1..21) gives a rolled name: the
// colour for the first bonus, the beast for the second. Empty for any other
// kind.
const char* bonus_colour_word(int kind);
const char* bonus_beast_word(int kind);
// The material of roll 1..16 and the intrinsic it carries; "" and 0 for any
// other roll.
const char* material_name(int roll);
int material_intrinsic(int roll);
