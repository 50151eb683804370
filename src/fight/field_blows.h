// The blows struck on the battlefield: the character's at a monster, a
// monster's at the character or a party member, a party member's at a
// monster.
#pragma once

namespace field {
// The character's blow at the member of the fought group whose code lies on
// the character's cell (the caller puts him there for the blow).
void hit_enemy();
}  // namespace field

// The monster at (x, y) strikes the first of the character and the party
// members next to it; a party member it kills leaves its cell as `kind`.
void enemy_attack(int x, int y, int kind);
// The party member at (x, y) strikes the first monster next to it; a monster
// it kills leaves its cell as `kind`.
void party_blow(int x, int y, int kind);
