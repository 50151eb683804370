// The monster groups' walk on a map: a hostile group heads for the character,
// a peaceful or confused one wanders, each with the leader's speed in steps.
#pragma once

namespace monster_step {
// '*' when a group may step into (x, y), ' ' otherwise. A closed door is
// usually opened, a jammed one now and then forced; either stays open
// whether or not the step is made.
char valid(int x, int y);
}  // namespace monster_step

// Moves the group whose code is in map[x][y] for this turn and marks its
// leader as moved (attack_kind + 100; the map loop takes it off again).
void move_enemy(int x, int y);
