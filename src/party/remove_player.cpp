/*
 * Redraws the cell at the character's stored position, so it must be called before that position
 * changes.
 */
#include "party/remove_player.h"

#include "data/state.h"
#include "view/map_display.h"

void remove_player() { show_spot(player.pos_x, player.pos_y); }
