// The parchment the character reads long texts on, drawn over the map, and
// the two ways a text is laid out on it.
#pragma once

// The frame of the scroll in text coordinates (columns 12..65, rows 5..21).
void display_scroll();

// Draws a text on the scroll in lines of at most 30 characters: a line feed
// within the first 30 ends a line; a longer rest breaks at its last blank
// among positions 30..1 (the blank dropped). The text is consumed (emptied).
void show_message(char* text);

// The pieces show_message draws, into `lines` (at most `most` of them, each
// up to 30 characters and a terminator); answers how many there are.
int scroll_lines(const char* text, char (*lines)[31], int most);

// The pieces of the library's layout: while 30 or more characters are left,
// the line ends at the last blank at or before position 30 (dropped); with
// no blank it is cut at 30 and the rest goes on from its second character.
int library_lines(const char* text, char (*lines)[31], int most);

// Turns every letter into its mirror in the alphabet (A<->Z, b<->y); every
// other character stays. What a character who cannot read a text sees.
void scramble_text(char* text);
