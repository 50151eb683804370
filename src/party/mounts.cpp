/*
 * Sorts companions into flying and ground mounts by their picture numbers and rebuilds the two
 * travel flags from them.
 */
#include "party/mounts.h"

#include "data/state.h"
#include "party/members.h"

bool flying_mount(int sprite) { return sprite == 133 || sprite == 155 || sprite == 159; }

bool riding_mount(int sprite) {
  return sprite == 131 || sprite == 132 || sprite == 138 || sprite == 148;
}

void recompute_mounts() {
  // Both flags start from zero, so a mount that died or left stops counting; the loop can then
  // only raise them.
  player.mount = player.winged = 0;
  for (int m = 1; m <= kPartySize; ++m) {
    if (!member_present(m)) continue;
    const int s = player.party[m].sprite;
    if (flying_mount(s)) player.mount = player.winged = 1;
    else if (riding_mount(s)) player.mount = 1;
  }
}
