#include "combat/monster_death.h"

#include <cstring>

#include "character/experience.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "frame/random.h"
#include "items/object_placement.h"
#include "scores/score_screens.h"
#include "data/creature_states.h"

namespace {


// What a slain monster leaves on a floor cell: most often an item of at most
// its own level, else gold or a torch. With the floor list full the floor
// stays bare.
void roll_drop(Creature& monster) {
  const int r = u_random(100);
  if (r <= 60) {
    const int k = place_object(monster.level);
    if (k >= 0) monster.under = item_cell(k);
  } else if (r <= 80) monster.under = kTreasureCell;
  else if (r >= 81) monster.under = kTorchCell;
}

}  // namespace

void dead_monster(Creature& monster, byte drops, int x, int y) {
  if (monster.hp > 0) return;
  if (player.level + 9 < monster.level) count_up(stats.hard_kills);
  count_up(stats.monsters_killed);
  char name[sizeof monster.name + 1] = {};
  std::memcpy(name, monster.name, sizeof monster.name);
  if (std::strstr(name, "Dragon")) count_up(stats.dragons_killed);
  if (std::strcmp(name, "Eshter") == 0) winner();
  gain_exp(monster.exp, 0);
  if (drops == 'Y' && monster.under == kFloorCell) roll_drop(monster);
  if (x >= 0 && x < kMapSize && y >= 0 && y < kMapSize) {
    player.map[x][y] = monster.under;
    show_spot(x, y);
  }
  if (is_peaceful(monster)) player.align = player.align > 20 ? player.align - 20 : 0;
  show_side();
}
