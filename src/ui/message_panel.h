// The ten-line message panel at the right of the map screens.
#pragma once

// Draws the log; every stored line is brought to exactly 22 characters first,
// padded with blanks or cut.
void show_messages();
