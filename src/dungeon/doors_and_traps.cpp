/*
 * Changes doors beside the character and applies the effects of the four hidden traps. The three
 * door commands share change_door, which asks for a direction and rewrites the neighbouring map
 * cell only if it holds an expected code. The traps act on the shared player record, and
 * spring_trap picks one by its offset from kFirstTrapCell.
 */
#include "dungeon/doors_and_traps.h"

#include <initializer_list>

#include "character/attributes.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/exploring.h"
#include "dungeon/floor_cells.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "dungeon/teleports.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "scores/damage_statistics.h"
#include "data/item_codes.h"

namespace {



// Asks "Dir ?" and waits for one of the four straight directions; the
// diagonals and every other key are passed over.
Cell door_neighbour() {
  prompt("Dir ?");
  for (;;) {
    switch (inkey()) {
      case '2': return {player.pos_x, player.pos_y + 1};
      case '4': return {player.pos_x - 1, player.pos_y};
      case '6': return {player.pos_x + 1, player.pos_y};
      case '8': return {player.pos_x, player.pos_y - 1};
      default: break;
    }
  }
}

// The door in the asked direction turns from one of `from` into `to`.
void change_door(std::initializer_list<int> from, int to) {
  const Cell c = door_neighbour();
  // A character at x 100 who answers '6' gives x 101, so the cell is checked before it indexes the
  // map.
  if (c.x >= 1 && c.x <= 100 && c.y >= 1 && c.y <= 100) {
    int& code = player.map[c.x][c.y];
    for (int f : from) {
      if (code != f) continue;
      code = to;
      // explore() skips cells already seen, so clearing the mark lets the next discover() draw the
      // door again.
      player.seen[c.x][c.y] = 0;
      show_spot(c.x, c.y);
      break;
    }
  }
  clear_prompt();
}

}  // namespace

void open_door() { change_door({kClosedDoorCell, kJammedDoorCell}, kOpenDoorCell); }
void close_door() { change_door({kOpenDoorCell}, kClosedDoorCell); }
void lock_door() { change_door({kClosedDoorCell}, kJammedDoorCell); }

void sleep_trap() {
  if (has_intrinsic(kIntrinsicNoSleep)) return;
  // Assigned, not added, so a new trap replaces any sleep left. At dlevel 9 and difficulty 2 this
  // is 9 + u_random(5), or 9 to 13.
  player.effect[kSleep] = player.dlevel + u_random(player.difficulty + player.dlevel / 3);
  clear_prompt();
  prompt("Slept!!");
  show_player();
}

void poison_trap() {
  if (class_has(kAssassinFlag) || has_intrinsic(kIntrinsicNoPoison)) return;
  const int p = 5 * player.difficulty + player.dlevel / 3;
  // Poison adds to what is already there. At dlevel 9 and difficulty 2, p is 13 and the trap adds
  // 13 to 25.
  player.effect[kPoison] += p + u_random(p);
  clear_prompt();
  msg("Poisoned!!", 11);
  count_up(stats.times_poisoned);
  show_side();
}

void dart_trap() {
  const int d = u_random(5 * (player.dlevel / 3 + player.difficulty));
  note_harm("a dart trap");
  stats_take_damage(d);
  // Hit points stop at 0: with 10 left, a dart of 14 leaves 0, not -4.
  player.hp = player.hp > d ? player.hp - d : 0;
  clear_prompt();
  msg("Hit by a dart!", 11);
  show_side();
}

void teleport_trap() {
  // The move comes first, so that discover() works from the position teleport() leaves behind.
  teleport();
  discover();
  show_screen();
}

void spring_trap(int code) {
  switch (code) {
    case kFirstTrapCell: sleep_trap(); break;
    case kFirstTrapCell + 1: poison_trap(); break;
    case kFirstTrapCell + 2: dart_trap(); break;
    case kFirstTrapCell + 3: teleport_trap(); break;
    default: break;
  }
}
