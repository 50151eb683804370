// What can be seen on a dungeon or town map: whether a straight line between
// two cells is clear, which cells block it, and whether a cell lies inside
// the map window (and so needs redrawing when it changes).
#pragma once

// Non-zero when cell (x, y) lets sight through: 0 outside 1..100, for walls,
// closed and jammed doors, town walls, mountains and water; a monster group
// blocks unless c is 'Y'.
int passable(int x, int y, char c);

// Non-zero when no cell strictly between the two ends blocks the straight
// line; c is handed to passable. Neighbouring cells always see each other.
int los(int x1, int y1, int x2, int y2, char c);

// '*' when (x, y) lies inside the map window, ' ' otherwise.
char in_sight(int x, int y);
