// The overland commands that change the world: stepping (with the terrain
// rules), the ship, entering places, eating, using an item and hunting.
#pragma once
// Whether the character may step onto a cell of `code`, on foot or aboard;
// crossing water by boat or aboard trains Boating.
bool terrain_passes(int code, bool aboard);

// One step by (dx, dy): across region edges, refused by impassable terrain
// (the character then stays where he stood, in the region he stood in).
void move_land(int dx, int dy);

// 'E': boards the ship on its cell, or leaves it on the cell under him.
void toggle_ship();

// '>': the town, village, dungeon or Gateway under the character sets the
// place fields and returns the mode of its loop; 0 when there is none.
int enter_place();

// 'e', 'u' and 'h'.
void eat_food();
void use_item();
void hunt();

// The chance in 100 of a catch on a cell of `code` with that Hunting level.
int hunting_chance(int code, int hunting_level);
