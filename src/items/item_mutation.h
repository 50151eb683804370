// Rolled and growing items: the random bonus codes they receive.
#pragma once

// A random bonus code: kind 1..21 times 100 plus an amount fitting the kind
// (1..5, 10..50 for the mana and hit-point kinds, 1..16 for weapon, armour
// and to-hit).
int mutable_enchant();
