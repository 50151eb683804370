/*
 * Raises a legacy item one level at a time until it matches the character. Each step first
 * recomputes power and value from the new level, then grants whatever that level brings. An item
 * already at or above the character's level is left as it is.
 */
#include "items/legacy_items.h"

#include <cstdlib>

#include "data/item_codes.h"
#include "data/state.h"
#include "items/item_mutation.h"

namespace {

// A legacy item's power and value at absolute level c, by its type; other
// types keep theirs.
void grow_legacy_values(Item& item, int c) {
  const int e = item.effect_number;
  switch (item.type) {
    case kEdgeWeapon: case kPolearm: case kMissile: case kBluntWeapon:
      // Power is computed afresh from effect_number, not added to the old power. With e 10 and c 5
      // it is 10 + 15 + 2 = 27, as c / 2 drops the half.
      item.power = e + 3 * c + c / 2;
      item.cost = 300.0 * c;
      break;
    case kDaggerType:
      item.power = e + 2 * c + c / 2;
      item.cost = 200.0 * c;
      break;
    case kArmour:
      item.power = e + 3 * c + c / 2;
      item.cost = 350.0 * c;
      break;
    case kRobe: case kBoots: case kHelm: case kShield:
      item.power = e + c + c / 5;
      item.cost = 250.0 * c;
      break;
    default:
      break;
  }
}

void legacy_milestone(Item& item, int c) {
  switch (c) {
    case 8: case 15: case 20: {
      const int place = c == 8 ? 0 : c == 15 ? 1 : 2;
      item.enchant_count = place + 1;
      item.enchantments[place] = mutable_enchant();
      break;
    }
    case 10: case 17: case 22: {
      const int place = c == 10 ? 0 : c == 17 ? 1 : 2;
      item.socket_count = place + 1;
      item.sockets[place] = mutable_enchant();
      break;
    }
    default:
      break;
  }
}

}  // namespace

void level_legacy(Item& item) {
  if (item.type == 0 || item.effect_class != kLegacyItem) return;
  // Jumping straight to the final level would skip the gains at the levels between, such as 8 and
  // 10.
  while (std::abs(item.level) < player.level) {
    // Moves away from zero on either side, so an identified item at -7 goes to -8 and keeps its
    // mark.
    item.level += item.level > 0 ? 1 : -1;
    const int c = std::abs(item.level);
    grow_legacy_values(item, c);
    legacy_milestone(item, c);
  }
}
