// The tavern: meals and drinks that feed and mend, rooms where a night's
// (or a week's, or a month's) rest restores the character and moves the
// calendar on, and the dice table.
#pragma once

constexpr int kTavernGamble = 10;

// What the tavern needs of the loops above it: the month's turn when a stay
// passes the 31st day, and the map window put around the guest in his room.
struct TavernHooks {
  void (*month_change)() = nullptr;
  void (*place_window)(int x, int y) = nullptr;
};
void set_tavern_hooks(const TavernHooks& hooks);

// One visit; `name` is the tavern's.
void tavern(const char* name);

// The price of choice 1..9, or a negative value for any other choice.
double tavern_price(int choice);
// Pays for choice 1..9 and serves it (a room also moves the calendar on,
// the month turning when it passes its 31st day). False, and nothing
// changed, when the gold does not cover the price.
bool tavern_serve(int choice);
// The room of the inn the character stands at, in town map `town`, for an
// inn cell within one cell on both axes; false at any other inn.
struct RoomCell {
  int x;
  int y;
};
bool inn_room(int town, int x, int y, RoomCell& room);
