// The one way the game gives up: the terminal is given back, one
// "Fatal Error:" line goes to the plain console and the process ends with 1.
#pragma once

[[noreturn]] void fatal_error(const char* text);
