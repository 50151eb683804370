// A typed answer on the prompt line (a nap's hours, a spoken word): keys up
// to Enter, the answer redrawn after every change. The answer is bounded by
// its buffer: further characters are refused, never written past it.
#pragma once

// Shows the answer typed so far (with its cursor).
using ShowAnswer = void (*)(const char* answer);

// Reads into `answer` (capacity bytes with the terminator) until Enter: a key
// above 31 (and below 127) is appended while there is room, Backspace
// removes the last character (with `keep_first`, never the first one), any
// other key is ignored.
void read_answer(char* answer, int capacity, ShowAnswer show, bool keep_first = false);
