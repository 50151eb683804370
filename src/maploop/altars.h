// Altars and runestones, used with 'A' on the character's own cell.
#pragma once

// Uses the altar or runestone in map[x][y]; anything else answers
// "Nothing to activate".
void activate(int x, int y);
