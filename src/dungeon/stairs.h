// Level changes by words of power: one level up, one down, or straight to
// the deepest. Unlike the stairs keys they leave no stairs under the arrival.
#pragma once

// One level up when below the surface; at level 0 the map loop leaves for
// the overland at the end of the turn.
void go_up();
// One level down, unless already on the deepest level (`bottom`).
void go_down();
// Straight to the deepest level, unless already there.
void go_bottom();
