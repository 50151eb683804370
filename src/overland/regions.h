// The twelve overland regions, four across and three down, numbered row by
// row: walking off a region's edge carries the character into the next one,
// and each region keeps its own explored cells in the level swap file while
// another region is current.
#pragma once

// The region beside region r in the direction (dx, dy), each -1, 0 or 1 and
// not both 0; 0 at the edge of the world.
int neighbour_region(int r, int dx, int dy);

// Leaves the current region's explored cells in the swap file, makes region
// r current with its explored cells and its map. A swap file that cannot be
// used ends the program with "Fatal Error: Could not open temp01.$$$".
void switch_region(int r);

// What the current region shows beyond its drawn map: its name as the place
// name, the Gateway in region 12 (closed with one of the two keys to it,
// open with both) and the ship where the character left it.
void mark_region();

// After a step: a coordinate on row or column 0 or 101 carries the character
// into the neighbouring region (twice off a corner); at the world's edge it
// is held on the last row or column. True when the region changed.
bool check_region();

// Reveals and draws the unexplored cells around the character.
void land_discover();

// The swap-file slot of the current region: read into `seen`, written from it.
void read_region_seen();
void write_region_seen();
