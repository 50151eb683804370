// The level swap file "temp01.$$$" in the working folder: the explored flags
// of every fixed map (the twelve overland regions, slots 1..12, and the five
// towns, 13..17) other than the one the character is on, whose flags are in
// `player.seen`. Slot n is the 101 x 101 bytes at offset n x 10,201; slot 0
// is never used and reads as zeros.
//
// The file also marks a running game: the run holds it with an exclusive
// lock from start-up to its end, so a second game started in the same folder
// is refused before it touches anything. Slots are written in place through
// the locked file (the file is full size from its creation, so a slot write
// never needs new space on the disk); its content never outlives the run.
#pragma once

#include <string>

#include "data/records.h"
#include "data/safe_file.h"
#include "data/state.h"

inline constexpr char kSwapFileName[] = "temp01.$$$";
constexpr int kSwapSlotSize = kMapSize * kMapSize;  // 10,201
constexpr int kSwapSlots = 18;                      // 0..17
constexpr int kSwapFileSize = kSwapSlots * kSwapSlotSize;
constexpr int kFirstSwapSlot = 1;
constexpr int kLastSwapSlot = 17;
constexpr int kStoredSlotsSize = kLastSwapSlot * kSwapSlotSize;  // slots 1..17

using SeenGrid = byte[kMapSize][kMapSize];

enum class SwapLock {
  kLocked,  // this run holds the file
  kBusy,    // another game in this folder holds it
  kFailed,  // the file could not be opened (the error says why)
};

// Takes the run's lock on the swap file (creating an empty file when there is
// none; an existing file is left as it is). Taking it again is harmless.
SwapLock lock_swap_file(std::string* error = nullptr);
bool swap_file_locked();
// Gives the lock up without deleting the file.
void release_swap_file();
// The end of a run: deletes the file and gives the lock up.
void remove_swap_file();

// Creates the file afresh: slots 1..17 from `slots` (17 x 10,201 bytes, as
// in a save file) or cleared when `slots` is null; slot 0 zero.
FileResult fill_swap_file(const unsigned char* slots);
// A new character's file, all slots cleared; a failure ends the program with
// "Fatal Error: Could not open temp01.$$$".
void create_swap_file();

// One slot, 1..17. A slot out of range or a failed access is an error.
FileResult read_swap_slot(int slot, SeenGrid& seen);
FileResult write_swap_slot(int slot, const SeenGrid& seen);
// Slots 1..17 in order into `out` (kStoredSlotsSize bytes).
FileResult read_swap_slots(unsigned char* out);
