// Marking the cells around the character as explored, on dungeon and town
// maps (the overland reveals its own cells).
#pragma once

// Explores the square around the character, cut to the map window, when the
// surroundings are lit, and draws the newly explored cells.
void discover();
// With Detect Food, marks every cell holding food as explored and draws it.
void auto_detect();
