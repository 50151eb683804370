// Shooting and throwing from the map.
#include "character/attributes.h"
#include "combat/missiles.h"
#include "data/state.h"
#include "maploop/map_commands.h"
#include "ui/prompts.h"
#include "items/item_record.h"

// The type of the item in the right hand picks the shot, and its power is passed on. With other
// types nothing is fired, yet the turn is spent.
void fire_command() {
  const Item& held = player.inv[kRightHand];
  switch (held.type) {
    case kMissile: fire(held.power, nullptr); break;
    case kWand: fire_wand(held.power); break;
    case kEnergy: missile(held.power); break;
    default: break;
  }
}

void throw_command() { throw_from_hand(); }
