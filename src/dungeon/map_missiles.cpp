// Shooting and throwing from the map.
#include "character/attributes.h"
#include "combat/missiles.h"
#include "data/state.h"
#include "data/tables.h"
#include "dungeon/map_commands.h"
#include "frame/prompts.h"
#include "items/item_record.h"

int throw_bound(const Item& item) {
  // A dagger is made to be thrown: four times the plain Dagger's damage.
  if (item.type == kDaggerType) return 4 * objects[1].power;
  return 8;
}

int throw_hand(int key) {
  if (key == 'L' || key == 'l') return 1;
  if (key == 'R' || key == 'r') return 2;
  return 0;
}

// The type of the item in the right hand picks the routine, and its power goes along as the
// strength. A missile passes nullptr where throw_command passes the thrown item; other types do
// nothing.
void fire_command() {
  const Item& held = player.inv[kRightHand];
  switch (held.type) {
    case kMissile: fire(held.power, nullptr); break;
    case kWand: fire_wand(held.power); break;
    case kEnergy: missile(held.power); break;
    default: break;
  }
}

void throw_command() {
  clear_prompt();
  prompt("<L>eft, or <R>ight hand ?");
  const int slot = throw_hand(inkey());
  if (slot == 0 || player.inv[slot].type == 0) return;
  const Item thrown = player.inv[slot];
  fire(throw_bound(thrown), &thrown);
  // Emptying the right hand also clears player.weapon. Type 0 marks a slot empty, as the test
  // above reads it.
  if (slot == kRightHand) player.weapon = 0;
  player.inv[slot].type = 0;
}
