// The title screen shown once at start-up.
#pragma once

// Draws the title on a cleared screen and waits for Enter.
void title();
