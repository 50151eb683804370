/*
 * Treats a place as taken while its record has hit points above zero; the search for a free place
 * relies on that same test.
 */
#include "party/members.h"

#include "data/state.h"

// The range is tested first, so a number outside 1 to 5 never indexes the party.
bool member_present(int m) { return m >= 1 && m <= kPartySize && player.party[m].hp > 0; }

int free_party_slot() {
  for (int m = 1; m <= kPartySize; ++m)
    if (!member_present(m)) return m;
  return 0;
}

void remove_member(int m) {
  if (m >= 1 && m <= kPartySize) player.party[m] = Creature{};
}

bool evades(const Creature& member) { return member.attack_kind > kLastAttackOrder; }
