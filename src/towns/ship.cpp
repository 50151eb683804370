#include "towns/ship.h"

#include "data/cell_codes.h"
#include "data/state.h"
#include "ui/prompts.h"
#include "view/map_display.h"

void go_ship() {
  int& cell = player.map[player.pos_x][player.pos_y];
  if (player.on_ship != '*') {
    if (cell == kShipCell) {
      player.on_ship = '*';
      cell = kWaterCell;
    }
  } else {
    // Left here the ship would be lost with the town's map, or turn up on
    // the overland at this cell's numbers.
    msg("No mooring here!!", 14);
  }
  show_player();
}
