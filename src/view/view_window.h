// Keeping the map window (56 x 24 cells from view_x, view_y) around the
// character. The window jumps by most of its size when the character comes
// within a cell of its edge, so that he reappears near the opposite edge.
#pragma once

// 'Y' when the window moved (the caller redraws the map), 'N' otherwise.
char adjust_map();
