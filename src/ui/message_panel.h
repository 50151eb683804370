// The ten-row message panel at the right of the map screens.
#pragma once

// Draws the newest lines of the log, each in rows of 22 characters: a longer
// line (a long prompt, a long spell name) goes on over the next rows, so it
// is read whole, and older lines make room for it at the top.
void show_messages();
