// Doors next to the character and the four hidden traps underfoot.
#pragma once

// 'o', 'c', 'J': ask "Dir ?" and wait for '2', '4', '6' or '8'.
// open_door opens a closed or jammed door, close_door closes an open one,
// lock_door jams a closed one; any other cell is left alone.
void open_door();
void close_door();
void lock_door();

// The traps 801..804 the character stands on (the map loop springs them
// unless he levitates).
void sleep_trap();
void poison_trap();
void dart_trap();
void teleport_trap();

// The trap of that cell code, when it is one of 801..804; otherwise nothing.
void spring_trap(int code);
