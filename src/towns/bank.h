// The bank: the character's savings, deposited and withdrawn here, with the
// interest of last month and the loans of the houses he owns.
#pragma once

void bank(const char* name);
