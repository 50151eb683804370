// Sudden moves of the character on the current map. A map without a floor
// cell to land on (a town has none) leaves him where he is.
#pragma once

// To a random floor cell of the whole level, the window around it; the
// caller redraws.
void teleport();

// To a random floor cell at most 11 cells away on each axis, and redraws.
void do_blink();
