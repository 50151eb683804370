/*
 * Turns a cell code into a sprite number and that into text at a pixel position; in sprite_of_code
 * the first range test that matches decides the picture.
 */
#include "ui/sprites.h"

#include "data/tables.h"
#include "frame/console.h"
#include "data/cell_codes.h"

void read_sprites() {}

const char* select_sprite(int number) {
  if (number < 1 || number > kSpriteCount) number = kFallbackSprite;
  return text_of(sprites[number]);
}

int sprite_of_code(int code) {
  if (is_lore_book(code)) return 88;
  if (is_barrier(code)) return kForceFieldCell;
  if (looks_like_floor(code)) return kFloorCell;  // a hidden trap
  if (is_merchant_cell(code)) return 28;          // the merchant at the door
  return code;
}

void show_sprite(int column, int row, int code) {
  // Column 2, row 3 puts the picture at x = 60, y = 91.
  putimage(25 * column + 10, 27 * row + 10, select_sprite(sprite_of_code(code)));
}

void write_font(int x, int y, int /*unused*/, const char* text) {
  textcolor(7);
  gotoxy(x / 9, y / 19);
  txt_write(text);
}
