// How combatants walk the battlefield in the opponents' round: monsters go
// for the nearest of the character and the party, party members for the
// nearest monster (or back to the character), snakes for the nearest
// monster. None of them strikes here.
#pragma once

#include "data/cell_codes.h"

// The monster whose code stands at (x, y) takes up to its speed in steps,
// then is marked as having acted this round.
void arena_move_enemy(int x, int y);
// The same for the party member at (x, y).
void arena_move_party(int x, int y);
// The snake at (x, y) takes one step towards the nearest monster; the cell
// it ends on is marked 144 so that the scan does not move it again. `kind`
// is the arena kind, which the cell it leaves becomes.
void move_snake(int x, int y, int kind);
