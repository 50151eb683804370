// The time-travel beacons: with the time-travel item the character can store
// up to ten overland positions and later jump straight back to any of them.
// Beacons are numbered 1 to 10; a beacon whose region is 0 was never set.
#pragma once

constexpr int kBeacons = 10;

// Programs beacon n with the current position and a description typed on
// the prompt line. Nothing without the time-travel item.
void new_tardis(int n);

// Jumps to beacon n, ship and all. Nothing without the time-travel item or
// for a beacon never programmed.
void tardis(int n);

// The beacon log screen; the overland screen is drawn again after it.
void show_beacon_log();

// The text of one line of the log (no line end).
void beacon_log_line(int n, char* buffer, int size);
