// What a save file may hold: every number the game reads from a save to
// pick a table row, a map cell or a slot, to bound a loop or to compute
// with, checked against the values play can give it, and every text ended
// within its field. A save outside them is damaged, not a game to play on.
#pragma once

#include "data/state.h"

// Ends every text of `p` within its field (a damaged file may have lost the
// end, and a screen would read on past it).
void end_texts(Player& p);

// The first thing of the game out of range ("its class", "an item's
// picture", ...), or nullptr when the whole game can be played. With
// `skill_levels` the skills are still levels (an older save) to be scaled.
const char* save_problem(const Player& p, const Stats& s, bool skill_levels);
