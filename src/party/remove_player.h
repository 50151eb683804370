// Taking the character's marker off the cell he is leaving.
#pragma once

// Draws the cell at (pos_x, pos_y) as it is without him: what is there when
// it has been explored, a blank otherwise.
void remove_player();
