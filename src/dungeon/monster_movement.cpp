#include "dungeon/monster_movement.h"

#include "data/state.h"
#include "data/cell_codes.h"
#include "dungeon/line_of_sight.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "dungeon/stocking.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "data/creature_states.h"

namespace {


int sign(int v) { return (v > 0) - (v < 0); }

// A door the monster tries: opened with a chance of `in_100` out of 100.
char try_door(int x, int y, int in_100) {
  if (u_random(100) >= in_100) return ' ';
  player.map[x][y] = kOpenDoorCell;
  return '*';
}

bool forbidden_ground(int code) {
  switch (code) {
    case kWaterCell:
    case kForceFieldCell:
    case kFireWallCell:
    case kWaterWallCell:
    case kMountainCell:
      return true;
    default:
      return false;
  }
}

struct Step {
  int dx;
  int dy;
};

// A peaceful or confused group wanders: one of nine changes of the way
// towards the character, the first four keeping the other component.
Step wander(Step towards) {
  switch (u_random(9)) {
    case 0: return {1, towards.dy};
    case 1: return {-1, towards.dy};
    case 2: return {towards.dx, 1};
    case 3: return {towards.dx, -1};
    case 4: return {1, 1};
    case 5: return {1, -1};
    case 6: return {-1, 1};
    case 7: return {-1, -1};
    default: return {0, 0};
  }
}

struct Target {
  int x;
  int y;
};

// The first cell the group may enter, tried in its order; its own cell when
// none will do.
Target choose_target(int x, int y, Step s) {
  Target tries[7];
  int n = 0;
  tries[n++] = {x + s.dx, y + s.dy};
  tries[n++] = {x + s.dx, y};
  tries[n++] = {x, y + s.dy};
  if (s.dx == 0) {
    tries[n++] = {x + 1, y + s.dy};
    tries[n++] = {x - 1, y + s.dy};
  }
  if (s.dy == 0) {
    tries[n++] = {x + s.dx, y - 1};
    tries[n++] = {x + s.dx, y + 1};
  }
  for (int i = 0; i < n; ++i)
    if (monster_step::valid(tries[i].x, tries[i].y) == '*') return tries[i];
  return {x, y};
}

void redraw(int x, int y) {
  if (in_sight(x, y) == '*') show_spot(x, y);
}

bool on_character(int x, int y) { return x == player.pos_x && y == player.pos_y; }

// The leader of group g goes from (x, y) to t, carrying the cell code it
// stands on with it. A peaceful group the character walked onto shares his
// cell, and he is drawn over it, also when it stays where it is.
void step_group(int g, Creature& leader, int x, int y, Target t) {
  player.map[x][y] = leader.under;
  leader.under = player.map[t.x][t.y];
  player.map[t.x][t.y] = group_cell(g);
  redraw(x, y);
  redraw(t.x, t.y);
  if (on_character(x, y) || on_character(t.x, t.y)) show_player();
}

// A magic barrier burns the group standing in it. Answers whether the group
// died of it; a dead group leaves the barrier, or now and then bare floor.
bool barrier_burns(Creature& leader, Target t) {
  if (leader.under < kFirstBarrierCell || leader.under > kLastBarrierCell) return false;
  noise();
  leader.hp -= 4 * (leader.under - kFirstBarrierCell);
  if (leader.hp > 0) return false;
  leader.hp = 0;
  player.exp += leader.exp;
  const bool worn_away = u_random(20) < leader.level - static_cast<int>(player.level);
  player.map[t.x][t.y] = worn_away ? kFloorCell : leader.under;
  show_side();
  redraw(t.x, t.y);
  return true;
}

bool next_to_character(int x, int y) {
  const int ax = x - player.pos_x, ay = y - player.pos_y;
  return ax >= -1 && ax <= 1 && ay >= -1 && ay <= 1;
}

}  // namespace

namespace monster_step {

char valid(int x, int y) {
  if (x < 1 || x > 99 || y < 1 || y > 99) return ' ';
  const int c = player.map[x][y];
  if (c < 0 || c == kWallCell) return ' ';
  if (c == kClosedDoorCell && try_door(x, y, 75) == ' ') return ' ';
  if (c == kJammedDoorCell && try_door(x, y, 10) == ' ') return ' ';
  if (x == player.pos_x && y == player.pos_y) return ' ';
  if (x < 2 || x > 98 || y < 2 || y > 98) return ' ';
  return forbidden_ground(c) ? ' ' : '*';
}

}  // namespace monster_step

void move_enemy(int x, int y) {
  const int g = -player.map[x][y];
  if (g < 1 || g > kGroups) return;
  Creature& leader = player.map_mon[1][g];
  for (int i = 1; i <= leader.speed; ++i) {
    Step s{sign(player.pos_x - x), sign(player.pos_y - y)};
    if (is_peaceful(leader) || leader.confused > 0) s = wander(s);
    const Target t = next_to_character(x, y) ? Target{x, y} : choose_target(x, y, s);
    step_group(g, leader, x, y, t);
    if (barrier_burns(leader, t)) break;
    x = t.x;
    y = t.y;
  }
  // A second call in the same phase must not carry the byte over.
  mark_acted(leader);
}
