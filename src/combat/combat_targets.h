// Who stands on a cell, for every attack that reaches a monster: on the map a
// group's code -g stands for its leader; on the battlefield 401..405 are the
// members of the group being fought and 301..305 the party.
#pragma once

#include "data/cell_codes.h"
#include "data/creature_states.h"
#include "data/records.h"

constexpr int kGroupCount = kGroups;
constexpr int kMembersPerGroup = kFieldPlaces;

constexpr int kBoltPicture = 80;         // the character's bolts and the flash on a monster
constexpr int kMonsterBoltPicture = 100; // monsters' bolts and the flash on the character

// A cell that holds a monster an attack can strike: a map group (negative)
// or a member of the group being fought.
bool is_target_cell(int code);

// The monster a target cell stands for, or nullptr when the code names no
// record (an empty cell, a party member, a group number out of range).
Creature* target_monster(int code);
// The party member of a code 301..305, or nullptr.
Creature* party_of_code(int code);

// A monster whose attack kind is exactly 1 shrugs off spells and wands.
bool proof_against_magic(const Creature& m);
// A peaceful monster struck turns hostile; the character's alignment pays.
void turn_hostile(Creature& m);
// Alignment down by `amount`, never below 0.
void lower_align(int amount);

// The cell of the 17 x 17 square 10..26 whose code `wanted` accepts and
// that lies nearest (squared distance) to (x, y), scanning x outer and y
// inner: taken only when strictly nearer than `best`, or as the first found
// when `found` is false. `found` tells whether a cell was taken.
struct Nearest {
  int x, y;
  bool found;
};
Nearest nearest_in_field(int x, int y, Nearest start, int best, bool (*wanted)(int code));

// The sign of a difference: -1, 0 or 1.
int sign_of(int value);
// Whether (x, y) lies on the grid 0..100.
bool on_map_grid(int x, int y);
// Redraws the map cell when it lies in the map window.
void redraw_cell(int x, int y);
// Shows `picture` on the map cell for `ms` milliseconds and redraws the cell,
// when the cell lies in the map window.
void flash_cell(int x, int y, int picture, int ms);
