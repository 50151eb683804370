// The life of one run: start-up, the loop over the game modes, and the end
// of the game.
#pragma once

struct Options;

// The loops the main loop hands control to. Each returns once a command or
// an event has set another mode in `mod_exit`.
struct GameLoops {
  void (*overland)() = nullptr;  // mode 1
  void (*map)() = nullptr;       // modes 2 and 5: dungeons, towns, the village
  // The save of "save and end" (mode 4): false when the player let go of the
  // name's question, and play goes on where it was. None: the game just ends.
  bool (*save)() = nullptr;
};

// Puts the game state, the run-time globals, the console and the message log
// back to their start values, as at the start of a run (tests use it too).
void reset_game_state();
// The same without emptying `player` and `stats`: at the start of the program
// they are still zero, and clearing them would touch 760 KB for nothing.
void reset_run_state();

// Steps 1 to 5 of start-up: clock and calendar, the random seed, the flags,
// the command line and the table counts (printed on the plain console).
void start_up(const Options& options);

// Step 8 of start-up: loads the game saved under `loadname` ("Loading
// Game . . ." meanwhile), picks the loop it resumes in and shows the
// character sheet.
void resume_game();

// The introduction of a new game.
void new_game();

// Hands control back and forth between the loops until the game ends and
// `exit_flag` says how. A mode whose loop is missing ends the run.
void run_main_loop(const GameLoops& loops);
// Asks the save name and writes the game, with the time played so far; false
// when the player left the question with Escape and nothing was written.
bool save_before_leaving();

// The end-of-game sequence, up to (not including) giving the terminal back.
void end_of_game();
