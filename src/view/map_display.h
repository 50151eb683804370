// The map screen of dungeons, towns and fights: a window of 56 x 24 cells of
// the current map, the fixed labels around it and the small map of explored
// cells. show_spot is the one path by which a map cell reaches the screen.
#pragma once

constexpr int kWindowWidth = 56;   // cells view_x .. view_x + 55
constexpr int kWindowHeight = 24;  // cells view_y .. view_y + 23

// Redraws cell (x, y) of the window; nothing for x or y outside 1..100.
void show_spot(int x, int y);
// Draws a picture number over cell (x, y) when the cell lies in the window.
void show_picture_at(int x, int y, int picture);

// Redraws every cell of the window, then the headings.
void show_map();
// The character on his cell (asleep, on foot or aboard) and his small-map dot.
void show_player();
// The fixed labels of the side panel and the bottom line.
void show_headings();
// The small map of the explored cells (pixels: invisible on the console).
void show_sm_map();
// The whole map screen from a cleared screen: messages, window, small map,
// side panel and the character.
void show_screen();

// The small-map colour of a cell code on dungeon and town maps.
int small_map_color(int code);
// The 2 x 2 pixel block of map cell (x, y) on the small map.
void small_map_dot(int x, int y, int color);
