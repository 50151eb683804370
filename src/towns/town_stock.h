// The people of a town: sixty inhabitants put on open ground each time the
// character walks in, so a town is never quite the same twice.
#pragma once

// Fills groups 1..60 with one inhabitant each on cells of plains, floor or
// town ground (1, 7, 15): mostly commoners, some fighters, mages and
// priests. Commoners get a given name; an Assassin finds most of the
// fighters, mages and priests hostile. Any argument is ignored.
void stock_town(int ignored = 0);
