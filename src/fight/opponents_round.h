// The opponents' round of a fight: after the character's action every
// monster and party member on the field casts, moves and strikes, snakes
// crawl, and the combatants' own timers and poison run down.
#pragma once

// One round on the field; `kind` is the arena kind.
void opponents_round(int kind);
