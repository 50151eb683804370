/*
 * Decides which items the body slots take and turns what is worn into the armour and weapon
 * totals. One table of five protection slots drives both the armour sum and the growth of legacy
 * pieces; the right hand is not in that table, so both functions handle it separately. Everything
 * reads player.inv directly, so after a slot changes the stored totals are stale until
 * player_attack_defense runs again.
 */
#include "items/equipment.h"

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "items/item_record.h"
#include "items/legacy_items.h"

namespace {

// The one type a restricted slot takes, or 0 for a slot that takes anything.
int slot_type(int slot) {
  switch (slot) {
    case kNeck1: case kNeck2: return kNecklace;
    case kShieldSlot: return kShield;
    case kArmourSlot: return kArmour;
    case 13: case 14: case 15: case kRing4: return kRing;
    case kRobeSlot: return kRobe;
    case kBootsSlot: return kBoots;
    case kHelmSlot: return kHelm;
    default: return 0;
  }
}

// The worn protection slots and what each adds to the armour: power plus
// this many times the plus.
struct ArmourPiece {
  int slot;
  int type;
  // An armour of power 10 and plus 2 counts 5 * 2 + 10 = 20; at plus -2 it counts 0.
  int plus_weight;
};
constexpr ArmourPiece kArmourPieces[] = {
    {kShieldSlot, kShield, 3}, {kArmourSlot, kArmour, 5}, {kBootsSlot, kBoots, 2},
    {kHelmSlot, kHelm, 2},     {kRobeSlot, kRobe, 2},
};

// An item of another type lying in the slot yields nullptr and so adds no armour.
const Item* worn_piece(const ArmourPiece& piece) {
  const Item& item = player.inv[piece.slot];
  return item.type == piece.type ? &item : nullptr;
}

}  // namespace

byte inv_valid(const Item* item, int slot) {
  if (item == nullptr || item->type == 0) return 'Y';
  const int wanted = slot_type(slot);
  return wanted == 0 || item->type == wanted ? 'Y' : ' ';
}

bool held_by_curse(int slot) {
  const Item& item = player.inv[slot];
  // A negative plus marks the curse; a plus of 0 leaves the item free.
  if (item.plus >= 0) return false;
  if (slot == kRightHand) return is_weapon_type(item.type);
  return slot == kNeck1 || slot == kNeck2 || (slot >= kShieldSlot && slot <= kHelmSlot);
}

int player_attack_defense() {
  int armour = 0;
  for (const ArmourPiece& piece : kArmourPieces)
    if (const Item* item = worn_piece(piece)) armour += piece.plus_weight * item->plus + item->power;
  player.armour = armour;

  const Item& hand = player.inv[kRightHand];
  int weapon = is_weapon_type(hand.type) ? 5 * hand.plus + hand.power : 0;
  // Rings add their bare power to the weapon value, and their plus is not counted.
  for (int slot = kRing1; slot <= kRing4; ++slot)
    if (player.inv[slot].type != 0) weapon += player.inv[slot].power;
  player.weapon = weapon;
  return weapon;
}

void check_level_legacy() {
  for (const ArmourPiece& piece : kArmourPieces) {
    Item& item = player.inv[piece.slot];
    if (item.type == piece.type && item.effect_class == kLegacyItem) level_legacy(item);
  }
  Item& hand = player.inv[kRightHand];
  if (is_weapon_type(hand.type) && hand.effect_class == kLegacyItem) level_legacy(hand);
}
