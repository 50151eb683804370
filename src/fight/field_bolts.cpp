/*
 * Casts bolts for monsters and party members. The caster picks the nearest opponent, fly carries
 * the bolt cell by cell in one of eight directions, and a bolt that reaches someone may still
 * fizzle before it does damage. The end cell of the flight, not the chosen aim, decides who is
 * hurt.
 */
#include "fight/field_bolts.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/missiles.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

// Not the same set as the cells that stop walkers: a cell of 4 blocks a step but lets a bolt
// through.
bool blocks_bolt(int c) {
  switch (c) {
    case 3: case 16: case 18: case 20: case 21: case 22: case 176: case 178:
      return true;
    default:
      return false;
  }
}

// Flies from (x, y) by the fixed step towards the aim, until `hits` accepts
// a cell (true) or a blocking cell or the grid's edge stops it (false).
template <typename Hits>
bool fly(int& x, int& y, int sx, int sy, Hits hits) {
  // Without a direction the bolt would stay on its cell and the loop would never end.
  if (sx == 0 && sy == 0) return false;
  while (on_map_grid(x + sx, y + sy)) {
    x += sx;
    y += sy;
    flash_cell(x, y, kMonsterBoltPicture, 50);
    // The flash has painted over the character, who is not in the map data, so he is drawn again.
    if (x == player.pos_x && y == player.pos_y) show_player();
    const int c = player.map[x][y];
    // Tested before the blocking codes, so a target standing on blocking ground is still hit.
    if (hits(x, y, c)) return true;
    if (blocks_bolt(c)) return false;
  }
  return false;
}

// Lets draws up to 89 through and stops the rest. It is called only once a target is reached, so a
// bolt that hits nothing ends without this message.
bool fizzles() {
  if (u_random(100) <= 89) return false;
  clear_prompt();
  prompt("Fizzle. . .");
  return true;
}

void landed(int x, int y, const char* text) {
  clear_prompt();
  prompt(text);
  noise();
  flash_cell(x, y, kMonsterBoltPicture, 250);
}

void bolt_on_character(const Creature& caster) {
  landed(player.pos_x, player.pos_y, "HIT !!");
  show_player();
  if (Item* reflector = reflection_item()) {
    // With a reflector the bolt goes back at a quarter of the caster's missile strength plus one,
    // and no hp is taken from the character here.
    r_missile(caster.missile / 4 + 1);
    // Level 10, magic skill 5 and ability 2 against a caster of level 8 give 10 + 5 + 10 - 8 = 17.
    const int c = player.level + get_skill(kSkillMagic) + 5 * player.ability[kAbilityMagic] -
                  caster.level;
    reflection_may_melt(*reflector, c, "Ring Melted!!");
  } else {
    const int d = bolt_damage(caster);
    note_harm(caster.name);
    // The statistics get the damage before magic resistance; only the hp loss is reduced by it.
    stats_take_damage(d);
    player.hp = std::max(0, player.hp - after_magic_resistance(d));
  }
  show_side();
}

void bolt_on_member(const Creature& caster, Creature& m, int x, int y, int kind) {
  landed(x, y, "HIT !!!");
  m.hp -= u_random(caster.missile / 4 + 1);
  if (m.hp > 0) return;
  m.hp = 0;
  player.map[x][y] = kind;
  redraw_cell(x, y);
}

}  // namespace

void monster_bolt(int x, int y, int kind) {
  const Creature* caster = target_monster(player.map[x][y]);
  if (caster == nullptr) return;
  const Nearest me{player.pos_x, player.pos_y, true};
  // The character is the starting candidate, with his squared distance as the one to beat: 3 cells
  // across and 4 down count as 25.
  const Nearest aim = nearest_in_field(x, y, me, sqr(player.pos_x - x) + sqr(player.pos_y - y), is_party_cell);
  int bx = x, by = y;
  // The step is only the sign of each distance. From (10, 10) at (14, 12) it is (1, 1), so the
  // bolt passes (12, 12) and (14, 14) and may meet someone other than its aim.
  const bool hit = fly(bx, by, sign_of(aim.x - x), sign_of(aim.y - y), [](int u, int v, int c) {
    return (u == player.pos_x && v == player.pos_y) || party_of_code(c) != nullptr;
  });
  if (!hit || fizzles()) return;
  if (bx == player.pos_x && by == player.pos_y) return bolt_on_character(*caster);
  // The flight accepted this cell and it is not the character's, so a party member stands there.
  bolt_on_member(*caster, *party_of_code(player.map[bx][by]), bx, by, kind);
}

void party_bolt(int x, int y, int kind) {
  const int member = party_member_of(player.map[x][y]);
  const Creature* caster = party_of_code(player.map[x][y]);
  if (caster == nullptr) return;
  const Nearest aim = nearest_in_field(x, y, {0, 0, false}, 0, is_foe_cell);
  if (!aim.found) return;
  int bx = x, by = y;
  // The character is not a target here, so a member's bolt flies on over him.
  const bool hit = fly(bx, by, sign_of(aim.x - x), sign_of(aim.y - y), [](int, int, int c) {
    return is_foe_cell(c) && target_monster(c) != nullptr;
  });
  if (!hit || fizzles()) return;
  Creature& m = *target_monster(player.map[bx][by]);
  landed(bx, by, "HIT !!!");
  m.hp -= u_random(caster->missile / 4 + 1);
  if (m.hp > 0) return;
  m.hp = 0;
  player.map[bx][by] = kind;
  redraw_cell(bx, by);
  // Uses the member number taken before the flight; the experience stays readable because the
  // slain monster's record keeps it.
  gain_exp(m.exp, member);
}
