// A monster group's bolt at the character on the map.
#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/missiles.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

constexpr int kResistFire = 10;
constexpr int kResistElements = 11;

// Cells of other monsters are not listed, so the bolt flies over them.
bool stops_enemy_bolt(int code) {
  return code == kMountainCell || code == kWallCell || code == kClosedDoorCell ||
         code == kFireWallCell || code == kWaterWallCell;
}

// Flies from (x, y) towards the character; true when it reaches him.
bool bolt_reaches_character(int x, int y) {
  // The step is fixed at the start and not aimed again. From (10, 10) a character at (13, 13) is
  // reached, but one at (13, 11) is missed, as the bolt keeps to the diagonal.
  const int sx = sign_of(player.pos_x - x), sy = sign_of(player.pos_y - y);
  // Without this a zero step would never leave the cell and the loop would not end.
  if (sx == 0 && sy == 0) return true;
  while (on_map_grid(x + sx, y + sy)) {
    x += sx;
    y += sy;
    flash_cell(x, y, kMonsterBoltPicture, 100);
    // Tested before the obstacles, so a character standing on a cell that stops bolts is still
    // hit.
    if (x == player.pos_x && y == player.pos_y) return true;
    if (stops_enemy_bolt(player.map[x][y])) return false;
  }
  return false;  // off the edge of the grid
}

void turn_bolt_back(Item& reflector, const Creature& caster) {
  r_missile(caster.missile / 4 + 1);
  // Magic skill 3, levels 10 against 8 and magic ability 4 give 3 + 2 + 20 = 25, before
  // reflection_may_melt adds its own bonus.
  const int chance = get_skill(kSkillMagic) + (player.level - caster.level) +
                     5 * player.ability[kAbilityMagic];
  reflection_may_melt(reflector, chance, "Ring Melted!!!");
}

}  // namespace

int bolt_damage(const Creature& caster) {
  // Rolls 0 to a quarter of the missile value. Each halving drops the remainder: 25 with two fire
  // resistances becomes 12, then 6.
  int d = u_random(caster.missile / 4 + 1);
  for (int i = intrinsic_count(kResistFire); i > 0; --i) d /= 2;
  for (int i = intrinsic_count(kResistElements); i > 0; --i) d /= 2;
  return d;
}

// The resistance is a fraction of the damage: 30 at 0.25 leaves 22.5, cut to 22.
int after_magic_resistance(int d) { return static_cast<int>(d - d * get_magic_resistance()); }

void enemy_missile(int x, int y) {
  const Creature* caster = target_monster(player.map[x][y]);
  if (caster == nullptr) return;
  if (!bolt_reaches_character(x, y)) return;
  clear_prompt();
  // One bolt in ten fizzles on arrival, before any reflection is looked for, so the item runs no
  // risk of melting then.
  if (u_random(100) > 89) {
    prompt("Fizzle. . .");
    show_player();
    return;
  }
  noise();
  prompt("HIT !!!");
  flash_cell(player.pos_x, player.pos_y, kMonsterBoltPicture, 250);
  show_player();
  if (Item* reflector = reflection_item()) {
    turn_bolt_back(*reflector, *caster);
  } else {
    const int d = after_magic_resistance(bolt_damage(*caster));
    note_harm(caster->name);
    stats_take_damage(d);
    player.hp -= d;
  }
  show_player();
  show_side();
}
