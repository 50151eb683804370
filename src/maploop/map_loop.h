// The map loop of dungeons and towns: one key, one command, one turn of
// upkeep, until a command or an event asks for another game mode.
#pragma once

// What one visit to a map keeps from turn to turn: with the Haste intrinsic
// the monsters' phase runs only every second turn.
struct MapVisit {
  char haste = ' ';
};

// Runs the map loop until `exitf` is set, then sets `mod_exit` from it:
// 3 after a quit, 1 back to the overland, 4 save and quit, 6 death.
void cave();

// One turn: a key (none while asleep), its command and the upkeep.
void play_turn(MapVisit& visit);

// Carries out the command of one key. Answers whether the upkeep's
// exploring has already been done (F3 does it at once).
bool do_command(int key);

// One step of the character by (dx, dy); into a hostile group it is a fight
// from where he stands.
void move_player(int dx, int dy);

// '<' on up stairs: one level up (out to the overland from level 1).
void climb_up();
// '>' on down stairs, or on the way down of a fixed map: one level down.
void down_level();

// The mode the loop hands back for an exit request.
int mode_for_exit(int exit_request);
