// The battlefield of a fight: laid out over the current map, with the
// character, the party and the group's members in their places and the
// terrain's obstacles scattered; and the end of the fight, which puts the
// map back, packs the group's survivors and heals and promotes the party.
#pragma once

#include <memory>

#include "data/records.h"
#include "data/state.h"

constexpr int kFieldLow = 10;   // the field's corner cells and exit lines
constexpr int kFieldHigh = 25;

struct Field {
  int group = 0;
  int terrain = 0;  // the low byte of the terrain it was called with
  int kind = 0;     // the arena kind: what vacated cells become
  int home_x = 0, home_y = 0, home_view_x = 0, home_view_y = 0;
  int group_under = 0;  // what lay under the group on the map
  char turn_flag = ' ';
  // The map and its explored cells as they were before the fight.
  std::unique_ptr<int[]> saved_map;
  std::unique_ptr<byte[]> saved_seen;
};

// Whether the group's records can be fought at all: a group number out of
// range, or a living member of it or of the party with fields no creature
// has (a damaged save),
// is refused rather than fought.
bool group_fightable(int group);

// Lays out the field for `group` on `terrain` and draws it.
void lay_out_field(Field& field, int group, int terrain);

// The end of the fight: the map back as it was, the survivors packed to the
// front of the group (a group with none leaves the map), the party promoted
// and healed, the mount flags recomputed, and the map screen drawn.
void end_fight(Field& field);

// The arena kind for a terrain: Forest gives Plains, any other its own.
int arena_kind_of(int terrain);
