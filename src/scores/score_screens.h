// The score screens: the Legends (shown at start-up), the High Scores, the
// two halls, and the victory scene that enters a winner into the Hall of
// Legends. Each screen waits for Enter before it returns.
#pragma once

void show_legends();
void show_scores();
void show_final_scores();
// The ending of the quest: its story, the reward of 50,000 gold, the entry
// into the Hall of Legends and the halls screen; then play goes on.
void winner();

// The name of the character dump just written (or why none was), from
// column 1 of `row`; nothing when no dump was due.
void show_dump_notice(int row);
