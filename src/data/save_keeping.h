// The character's saves on disk while he is played.
//
// The save a game was resumed from is not deleted when it is loaded: it is
// put out of the player's way (NAME.sav.resumed, which no command line
// names) and stays there until a newer save of the character is complete,
// so that a run killed at any moment (even during its own hang-up save)
// leaves the character at worst at his last save. The next start in the
// folder puts such a save back under its own name and removes the
// temporary files of saves that were cut short. When the character dies,
// the save he was resumed from and every save made during the run go.
#pragma once

#include <string>

inline constexpr char kResumedSuffix[] = ".resumed";

// Moves the loaded save `file` aside; false when it could not be moved (it
// is then removed, as a loaded save always was).
bool put_resumed_save_aside(const std::string& file);
// The save `file` of the character has been written whole: the save he was
// resumed from is no longer needed, and `file` goes if he dies.
void note_save_written(const std::string& file);
// The player gave the game up: the save it was resumed from goes.
void drop_resumed_save();
// The character is dead: the save he was resumed from and every save
// written during this run go.
void remove_character_saves();
// The start of a run that holds the folder: a save left aside by a killed
// run is put back (unless a newer save of that name was completed), and the
// temporary files of cut-short saves are removed.
void tidy_game_folder();
// True when the character can no longer be played (no hit points or
// nourishment left): such a game is never saved.
bool character_is_dead();
