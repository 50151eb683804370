// The riding and flying flags, which follow from who is in the party: a
// living member with a flying mount's picture gives both, one with a riding
// mount's picture gives riding.
#pragma once

// True for the pictures of the winged mounts (Pegasus and the dragons).
bool flying_mount(int sprite);
// True for the pictures of the mounts that carry the character on the ground.
bool riding_mount(int sprite);
// Sets `mount` and `winged` from party members 1..5 with hit points left.
void recompute_mounts();
