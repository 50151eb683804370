// Arriving on a map: a dungeon's first level built (or a saved level kept),
// a town's drawing copied with the cells explored on earlier visits, its
// merchants and houses marked and its people put on the streets.
#pragma once

#include "party/mounts.h"  // recompute_mounts, run on every entry
#include "towns/travel_agency.h"

// The entry of the map loop, up to and including the first drawing of the
// map screen. Sets `exitf` to 0 and empties `cleared_mask`.
void enter_map();

// The map window put around cell (x, y): x - 27, y - 11, kept inside the grid.
void centre_view(int x, int y);

// The explored cells of the current town, to and from its slot of the level
// swap file. A file that cannot be used ends the game.
void load_town_seen();
void save_town_seen();

// The town's merchants (520), houses for sale (247) and the character's own
// houses (248) marked on its map, in that order.
void mark_town_services();

// The map loop's part of a journey by the travel agency (given to it when a
// map is entered): the old town's explored cells put away, the new town's
// map and explored cells taken up, the window placed, the services marked.
void town_arrival(TownArrivalStep step);
