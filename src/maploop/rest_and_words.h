// Two commands that read a typed answer: the nap ('n') and the words of
// power ('w'). Both make the next word wait 120 turns.
#pragma once

// The number formed by the decimal digits of a text, every other character
// skipped ("1h2" gives 12, no digit 0). Beyond a thousand million it stops
// growing, so no string of digits can wrap it round.
int mval(const char* text);

// Asks "How long ?" and puts the character to sleep for that many hours.
void nap();

// Asks "Say ?" and carries out the word, with its chance and its risk.
void say_word();
