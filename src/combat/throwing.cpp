// Shooting the held missile weapon and throwing an item.
#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/missiles.h"
#include "combat/strike.h"
#include "combat/throwing.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/map_display.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

int shot_chance() {
  return std::min(10 * get_skill(kSkillRanged) + 10 + u_random(get_dex() / 5), 90);
}

int flying_picture(const Item* item) {
  if (item == nullptr || item->type == kMissile || item->type == kWand) return kBoltPicture;
  return item->sprite;
}

// The creature whose code stands on a cell (a group on the map, a member of
// either side on the field), or nullptr.
Creature* creature_on(int code) {
  if (Creature* c = target_monster(code)) return c;
  return party_of_code(code);
}

// A thrown item that met no monster lies down on the cell before the one
// that stopped it (or on the last cell of the grid it reached). Where a
// creature stands there (a peaceful group sharing the character's cell), it
// lies under the creature instead of taking its place.
void come_to_rest(const Item& item, const Flight& f, int dx, int dy) {
  const int x = f.left_map ? f.x : f.x - dx;
  const int y = f.left_map ? f.y : f.y - dy;
  const int k = find_item_slot();
  if (k < 0) return;  // a full floor list loses it
  player.floor[k] = item;
  if (Creature* c = creature_on(player.map[x][y])) {
    c->under = item_cell(k);
    return;
  }
  player.map[x][y] = item_cell(k);
  redraw_cell(x, y);
}

}  // namespace

void fire(int bound, const Item* item) {
  const Direction d = get_dir();
  // Every shot is counted, and a bow thrown like any other missile too.
  if (item == nullptr || item->type == kMissile) count_up(stats.arrows_fired);
  const Flight f = fly_bolt(d.dx, d.dy, flying_picture(item), true);
  if (f.on_target) {
    Creature* m = target_monster(player.map[f.x][f.y]);
    if (m == nullptr || m->hp <= 0) return;
    StrikeRule rule{shot_chance(), "Missed. . .", true, kSkillRanged, true, KillPay::kDeadMonster};
    rule.thrown = item;
    strike_monster(f.x, f.y, *m, bound, rule);
    return;
  }
  if (item != nullptr) come_to_rest(*item, f, d.dx, d.dy);
}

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

void throw_from_hand() {
  clear_prompt();
  prompt("<L>eft, or <R>ight hand ?");
  const int slot = throw_hand(inkey());
  if (slot == 0 || player.inv[slot].type == 0) return;
  const Item thrown = player.inv[slot];
  fire(throw_bound(thrown), &thrown);
  if (slot == kRightHand) player.weapon = 0;
  player.inv[slot].type = 0;
}
