#include "items/item_mutation.h"

#include "frame/random.h"

int mutable_enchant() {
  const int kind = u_random(21) + 1;
  int amount;
  switch (kind) {
    case 7: case 8: case 17:  // maximum mana, hit points, both
      amount = 10 * (u_random(5) + 1);
      break;
    case 9: case 10: case 11:  // weapon, armour, to-hit
      amount = u_random(16) + 1;
      break;
    default:
      amount = u_random(5) + 1;
  }
  return kind * 100 + amount;
}
