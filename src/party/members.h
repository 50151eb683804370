// The party's places: members 1..5 of `player.party`, a place without hit
// points being empty.
#pragma once

#include "data/records.h"

constexpr int kPartySize = 5;
// A `service` of this value marks a member who stays for good.
constexpr int kPermanentService = 255;
// Orders live in the low byte of `attack_kind`: up to this value the member
// attacks, above it he keeps out of the blows.
constexpr int kLastAttackOrder = 19;
constexpr int kOrderStep = 10;

// Place m (1..5) holds a living member.
bool member_present(int m);
// The first empty place 1..5, or 0 when the party is full.
int free_party_slot();
// Empties place m: nothing of the member who held it is left behind.
void remove_member(int m);
// True when the member's orders are to evade.
bool evades(const Creature& member);
