// The stables: six mounts for sale, each joining the party for good and
// carrying the character on the overland, three of them through the air.
#pragma once

constexpr int kMountKinds = 6;

// One visit; `name` is the stables'.
void mounts(const char* name);

// What a purchase of mount 1..6 came to.
enum class MountSale { kNoSuchMount, kTooDear, kPartyFull, kObtained };
// Buys mount 1..6: the gold is checked first, then a free place in the
// party; only a mount that found its place is paid for.
MountSale buy_mount(int kind);
// The mount's price, or a negative value for any other number.
double mount_price(int kind);
