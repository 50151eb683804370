// The one-character pictures of the map screens. Sprite n (1..325) is drawn
// for cell code n; a few ranges of codes share a picture.
#pragma once

constexpr int kSpriteCount = 325;
constexpr int kFallbackSprite = 200;

// The sprites are compiled into the program, so there is nothing to load.
void read_sprites();

// The sprite text of a number; numbers outside 1..325 give sprite 200.
const char* select_sprite(int number);

// The sprite number a cell code is drawn with.
int sprite_of_code(int code);

// Draws the picture of a cell code at a 1-based screen column and row.
void show_sprite(int column, int row, int code);

// Writes text in colour 7 at column x / 9, row y / 19 (1-based); the third
// argument is not used by the text console.
void write_font(int x, int y, int unused, const char* text);
