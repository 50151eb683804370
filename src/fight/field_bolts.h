// The bolts that monsters and party members cast on the battlefield.
#pragma once

// The monster at (x, y) casts at the nearest of the character and the
// party; `kind` is the arena kind, which a slain member's cell becomes.
void monster_bolt(int x, int y, int kind);
// The party member at (x, y) casts at the nearest monster, if there is one.
void party_bolt(int x, int y, int kind);
