// The upkeep that follows every command of the map loop: what the cell
// underfoot does, the monsters' phase, the timed conditions, regeneration,
// the clock, leaving a town, the stairs sense, trophies, death and hunger.
#pragma once

// One turn's upkeep. `haste` is the visit's haste toggle (' ' or '*'): with
// the Haste intrinsic the monsters' phase and the slow timers skip every
// second turn. `discovered` says the command has already explored around.
void turn_upkeep(char& haste, bool discovered);

// The monsters' phase: the groups notice, shoot and move, a cleared level is
// counted, the adjacent hostile leaders strike, and the creatures' own
// timers and poison run down.
void monsters_phase();
