// The terminal description's strings as bytes to send: a capability with
// its parameters filled in and its padding turned into what the terminal
// needs (usually nothing).
#pragma once

#include <string>

// The string capability `name` (a terminfo name such as "cup"), with up to
// two numeric parameters; "" when the terminal does not have it.
std::string terminfo_text(const char* name, int first = 0, int second = 0);
// The same in two halves, for a capability used often: looked up once, then
// filled in each time. The lookup gives nullptr when the terminal lacks it.
const char* terminfo_string(const char* name);
std::string terminfo_fill(const char* capability, int first = 0, int second = 0);
bool terminfo_flag(const char* name);
int terminfo_number(const char* name);
