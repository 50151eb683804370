// Dungeon levels. Every arrival on a level builds it anew: rooms and
// corridors, stairs, the deepest level's prize behind force fields, traps,
// the monster groups, now and then an altar or a runestone, and the special
// levels of the Gateway. Fixed maps (towns, the Realm of Eshter) are copied.
#pragma once

// Builds a level for the current dlevel, difficulty, quest_state and
// cur_link, monsters included. The character is not moved, except on the
// Gateway's fourth level, the fixed Realm of Eshter, which has its arrival.
void make_map();

// Copies fixed map n (0..18) into player.map; any other n changes nothing.
void copyMap(int n);

// The quest value of the dungeon being explored: up to 999 the link of its
// quest item, above 1000 a lore book's number, 1000 nothing. 0 when the
// current place is no dungeon (a town, the village, the Gateway), whose
// records hold no quest of a dungeon.
int dungeon_quest_value();
