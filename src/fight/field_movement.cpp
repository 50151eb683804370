/*
 * Walks the combatants over the field one cell at a time. A walker picks a target, takes the
 * direction towards it, tries that cell and then its neighbours, and stops once it is next to the
 * target. Monsters and members share walk and carry the ground beneath them in their record;
 * snakes have no record and take a single step.
 */
#include "fight/field_movement.h"

#include <cstdlib>

#include "combat/combat_targets.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "dungeon/line_of_sight.h"
#include "view/map_display.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

// Larger than any squared distance on the grid, which is at most 99 * 99 * 2 = 19602, so a monster
// is preferred to the character however far off it is.
constexpr int kNoTargetDistance = 32767;
constexpr int kMostSteps = 100;  // no creature is this fast; a damaged one stops here

bool blocking_terrain(int c) {
  switch (c) {
    case 3: case 4: case 16: case 18: case 20: case kSnakeCell: case 176: case 178:
      return true;
    default:
      return false;
  }
}

bool may_enter(int u, int v, bool party_member) {
  if (u < 1 || u > 100 || v < 1 || v > 100) return false;
  const int c = player.map[u][v];
  if (c < 0 || c == kWallCell || c == kClosedDoorCell || (c >= 301 && c <= 499)) return false;
  // The character has no code in the map, so his cell has to be refused by position.
  if (u == player.pos_x && v == player.pos_y) return false;
  // Only codes below 255 are tested as terrain; larger ones have been dealt with above or may be
  // entered.
  if (c < 255 && blocking_terrain(c)) return false;
  if (!party_member) return true;
  // Party members and snakes are kept within 10..25, while monsters may walk over the whole grid.
  return u >= 10 && u <= 25 && v >= 10 && v <= 25;
}

using Target = Nearest;

Target monster_target(int x, int y) {
  const Target me{player.pos_x, player.pos_y, true};
  const int best = sqr(player.pos_x - x) + sqr(player.pos_y - y);
  const Target t = nearest_in_field(x, y, me, best, is_party_cell);
  // found is left false because walk reads it for party members only.
  return {t.x, t.y, false};
}

Target party_target(int x, int y) {
  Target t = nearest_in_field(x, y, {player.pos_x, player.pos_y, true}, kNoTargetDistance, is_foe_cell);
  // No monster stands on the character's cell: any other cell is one found.
  t.found = t.x != player.pos_x || t.y != player.pos_y;
  return t;
}

// A peaceful or confused monster wanders.
void wander(int& dx, int& dy) {
  switch (u_random(9)) {
    case 0: dx = 1; break;
    case 1: dx = -1; break;
    case 2: dy = 1; break;
    case 3: dy = -1; break;
    case 4: dx = 1; dy = 1; break;
    case 5: dx = 1; dy = -1; break;
    case 6: dx = -1; dy = 1; break;
    case 7: dx = -1; dy = -1; break;
    default: dx = 0; dy = 0; break;
  }
}

struct Cell {
  int x, y;
};

// The first cell that may be entered wins. From (12, 12) with (1, 1) the order is (13, 13), (13,
// 12), (12, 13); a straight step also tries the two diagonals beside it. If all are closed, the
// walker stays.
Cell next_cell(int x, int y, int dx, int dy, bool party_member) {
  if (dx == 0 && dy == 0) return {x, y};  // a wanderer that stands still
  Cell tries[7];
  int n = 0;
  tries[n++] = {x + dx, y + dy};
  tries[n++] = {x + dx, y};
  tries[n++] = {x, y + dy};
  if (dx == 0) {
    tries[n++] = {x + 1, y + dy};
    tries[n++] = {x - 1, y + dy};
  }
  if (dy == 0) {
    tries[n++] = {x + dx, y - 1};
    tries[n++] = {x + dx, y + 1};
  }
  for (int i = 0; i < n; ++i)
    if (may_enter(tries[i].x, tries[i].y, party_member)) return tries[i];
  return {x, y};
}

void step_to(Creature& c, int code, int x, int y, Cell to) {
  // The old ground goes back before the new is read. When the walker stays on its cell, this order
  // keeps its own code from being saved as ground.
  player.map[x][y] = c.under;
  c.under = player.map[to.x][to.y];
  player.map[to.x][to.y] = code;
  redraw_cell(x, y);
  if (x == player.pos_x && y == player.pos_y) show_player();
  redraw_cell(to.x, to.y);
}

void walk(Creature& c, int code, int x, int y, bool party_member) {
  for (int i = 1; i <= c.speed && i <= kMostSteps; ++i) {
    // Chosen again at every step, as the nearest opponent can change along the way.
    const Target t = party_member ? party_target(x, y) : monster_target(x, y);
    int dx = sign_of(t.x - x), dy = sign_of(t.y - y);
    if (!party_member && (!is_hostile(c) || c.confused > 0)) wander(dx, dy);
    // A member who was spoken to backs away from the nearest monster, but with no monster left he
    // still walks towards the character.
    if (party_member && was_spoken_to(c) && t.found) {
      dx = -dx;
      dy = -dy;
    }
    Cell to{x, y};
    // Next to its target, diagonals included, a walker stays put, even one that wanders or
    // retreats.
    if (std::abs(x - t.x) > 1 || std::abs(y - t.y) > 1) to = next_cell(x, y, dx, dy, party_member);
    step_to(c, code, x, y, to);
    x = to.x;
    y = to.y;
  }
  // Marked even if it did not move, so that it counts as done for the round.
  mark_acted(c);
}

}  // namespace

void arena_move_enemy(int x, int y) {
  const int code = player.map[x][y];
  Creature* c = target_monster(code);
  if (c == nullptr || !is_foe_cell(code)) return;
  walk(*c, code, x, y, false);
}

void arena_move_party(int x, int y) {
  const int code = player.map[x][y];
  Creature* c = party_of_code(code);
  if (c == nullptr) return;
  walk(*c, code, x, y, true);
}

void move_snake(int x, int y, int kind) {
  const Target t = party_target(x, y);
  Cell to{x, y};
  if (t.found && (std::abs(x - t.x) > 1 || std::abs(y - t.y) > 1))
    to = next_cell(x, y, sign_of(t.x - x), sign_of(t.y - y), true);
  // The mark must be written second: a snake that stays would otherwise be wiped out by `kind`.
  // What lay on the cell it enters is not kept.
  player.map[x][y] = kind;
  player.map[to.x][to.y] = kMovedSnakeCell;
  redraw_cell(x, y);
  redraw_cell(to.x, to.y);
}
