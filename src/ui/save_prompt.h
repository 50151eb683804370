// The player's save: asks for a name (again while it is refused or cannot be
// written) and writes the game. False when the player gave up after a failed
// write (an empty line) or left the question with Escape, so nothing was saved.
#pragma once

bool save();
