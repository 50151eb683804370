// The overland loop: one key per turn while the character travels the twelve
// regions, until a command or an event sets another game mode.
#pragma once

// Runs while mod_exit is 1; returns with mod_exit 2 to 6 and place_x,
// place_y holding the character's overland cell.
void up_land();

// The parts of one run of the loop, for the loop itself and its tests.
void start_land();
// Carries out the command of one key (pending mode in exitf).
void land_command(int key);
// The upkeep after every key, in its order.
void land_upkeep();
void end_land();

// Writes the explored cells and the position where a saved game resumes.
void store_land_position();
