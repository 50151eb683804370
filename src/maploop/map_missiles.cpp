// Shooting and throwing from the map.
#include "data/state.h"
#include "data/tables.h"
#include "maploop/map_commands.h"
#include "ui/prompts.h"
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

void fire_command() {
  // The bow's shot, the wand's bolt and the energy bolt of the item in the
  // right hand all fly by the missile rules of the fights, which the game
  // does not have yet: the command passes the turn.
}

void throw_command() {
  prompt("<L>eft, or <R>ight hand ?");
  const int slot = throw_hand(inkey());
  if (slot == 0 || player.inv[slot].type == 0) return;
  // The throw flies by the same missile rules as a shot; until they are in
  // the game the item stays in the hand rather than vanish unthrown.
}
