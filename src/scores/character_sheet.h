// The character sheet: one screen with everything about the character, from
// which the trophy list and the statistics screen are opened.
#pragma once

// Shows the sheet and handles its keys (S statistics, T trophies) until Enter.
void disp_char();

// Draws the sheet.
void do_disp_char();

// The colour a skill of the given level is drawn in.
int skill_color(int level);
