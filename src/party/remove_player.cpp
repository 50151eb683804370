#include "party/remove_player.h"

#include "data/state.h"
#include "dungeon/map_display.h"

void remove_player() { show_spot(player.pos_x, player.pos_y); }
