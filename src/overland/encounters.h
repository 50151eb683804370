// Random encounters on the overland: every turn may bring a group of up to
// five hostile creatures suited to the character's level. They gather in
// group 1 of the map's creature table.
#pragma once

#include "data/records.h"

// Chance in 200 of an encounter on a cell of `code`.
int encounter_chance(int code);

// The level window and size of an encounter group for a character level.
struct EncounterWindow {
  int lo, hi;  // template levels, inclusive
  int size;    // members
};
EncounterWindow encounter_window(int level);

// A template of table[0..count) (at most the 162 drawn at random) of the
// window's levels and hostile, drawn at random; after a bounded number of
// draws the fitting templates are searched instead. -1 when none fits.
int pick_encounter_template(const EncounterWindow& w, const Creature* table, int count);

// Rolls for an encounter on the character's cell and on a hit stocks group
// 1; true when a group was met.
bool roll_encounter();
// The roll, and on a hit the fight with group 1 on a field of the terrain underfoot. True when a group was
// met (the screen then needs drawing again).
bool check_encounter();

// Fills group 1 with hostile creatures of the window's levels.
void stock_encounter();
