#include "ui/sprites.h"

#include "data/tables.h"
#include "frame/console.h"

void read_sprites() {}

const char* select_sprite(int number) {
  if (number < 1 || number > kSpriteCount) number = kFallbackSprite;
  return text_of(sprites[number]);
}

int sprite_of_code(int code) {
  if (code >= 2000 && code <= 2099) return 88;  // lore book
  if (code >= 600 && code <= 699) return 41;    // magic barrier: force field
  if (code >= 800 && code <= 899) return 7;     // hidden trap: looks like floor
  if (code >= 520 && code <= 535) return 28;    // shop entrance: merchant
  return code;
}

void show_sprite(int column, int row, int code) {
  putimage(25 * column + 10, 27 * row + 10, select_sprite(sprite_of_code(code)));
}

void write_font(int x, int y, int /*unused*/, const char* text) {
  textcolor(7);
  gotoxy(x / 9, y / 19);
  txt_write(text);
}
