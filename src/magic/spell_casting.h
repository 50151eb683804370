// Casting a spell, from the map and on the battlefield: the mana paid, the
// healing and food parts, then what the spell's kind does.
#pragma once

// 'm' (n = 0, a spell is asked for) and F1..F10 (n = 1..10, the spell bound
// to that key).
void cast_spell(int n);
