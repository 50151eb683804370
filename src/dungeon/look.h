// The look command: names the first thing the character sees in a direction.
#pragma once

// Asks for a direction and describes the first cell that is not `seethrough`
// (nor town floor, nor a hidden trap), stopping at the edge of the grid.
void view(int seethrough);

// The look words: the terrain word of a cell code and the kind of a creature
// picture; an empty text when there is none.
const char* terrain_word(int code);
const char* creature_kind(int sprite);
