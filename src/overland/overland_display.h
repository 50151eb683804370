// The overland screen: a window of 56 x 24 cells of the current region, the
// character's marker, the small overview map and the overland command list.
// The side panel and the headings are the map screen's (dungeon/).
#pragma once

// Draws every cell of the window (explored cells only), then the headings.
void show_land();
// The marker ('#' on foot, the ship aboard) and its small-map block.
void show_land_player();
// Puts the terrain back on the character's cell, erasing the marker.
void remove_land_player();
// The small overview map of the explored cells (pixels: invisible on the
// console).
void show_sm_land();
// The overland command list; then the overland screen is drawn again.
void upland_help();
// The overland screen after a screen that covered it: the land view, the
// small map, the side panel and the marker; the message lines stay blank.
void redraw_land_screen();

// The small-map colour of an overland cell code.
int land_map_color(int code);
// The whole overland screen: messages, the window, the small map, the side
// panel and the character.
void show_land_screen();
