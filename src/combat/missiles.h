// The attacks that reach beyond the next cell, on the map and on the
// battlefield alike: the character's bolts, bursts and area attacks, shots
// and throws, the wand's bolt, a group's bolt at the character on the map
// and the bolt a Reflection item turns back.
#pragma once

#include "data/records.h"

// Asks a direction; the bolt strikes the first monster on its way.
void missile(int power);
// Asks a direction; the bolt bursts over the nine cells where it stops.
void missile9(int power);
// Every monster within 1, 2 or 3 cells of the character is struck.
void area9(int power);
void area25(int power);
void area49(int power);
// Asks a direction; shoots the held missile weapon (item nullptr) or throws
// `item`, which comes to rest on the map when it meets no monster.
void fire(int bound, const Item* item);
// Asks a direction; the wand in the right hand strikes the first monster.
void fire_wand(int power);
// The bolt of the group at (x, y) on the map, flying at the character.
void enemy_missile(int x, int y);
// A bolt from the character in a random direction, never straight sideways.
void r_missile(int power);

// The damage of a monster's bolt at the character, halved for each of his
// fire and elemental resistances; then what his magic resistance lets through.
int bolt_damage(const Creature& caster);
int after_magic_resistance(int damage);

// The first worn item (slots 1..19) that turns bolts back, or nullptr.
Item* reflection_item();
// The turned bolt's item may melt: it survives when u_random(101) <= chance.
// `melted_text` is shown for a second when it does not.
void reflection_may_melt(Item& item, int chance, const char* melted_text);

// Where a flight of the character's bolts ended, and whether a monster's
// cell stopped it.
struct Flight {
  int x, y;
  bool on_target;
  bool left_map;  // the next step would have left the grid
};
// Flies from the character by (dx, dy), drawing `picture` on every cell in
// the window; stops at mountains, walls, fire and water walls, a force field
// when `force_field_stops`, a monster's cell, or the edge of the grid.
Flight fly_bolt(int dx, int dy, int picture, bool force_field_stops);
