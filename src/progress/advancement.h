// A level gained: hit points, an attribute, mana and a new spell, a skill,
// legacy items growing, the title; the loops call it while exp >= next_exp.
#pragma once

void advancement();
