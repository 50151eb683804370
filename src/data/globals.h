// Run-time settings and counters that live beside `player` and `stats` but
// are never saved. The console keeps its own (console.h), the message log its
// own (prompts.h) and the table counts theirs (table_counts.h); these are the
// rest. `reset_globals` puts every one back to its start value.
#pragma once

#include "data/records.h"

// The local calendar at start-up: seconds, minutes, hours, day of the month,
// month 1..12, full year, weekday (0 Sunday), day of the year, DST flag.
enum DateField { kSec, kMin, kHour, kMday, kMonth, kYear, kWday, kYday, kIsDst };
extern int date[9];

constexpr int kLoadNameSize = 96;  // ".sav" is appended in place: 91 characters at most
extern char loadname[kLoadNameSize];

// The game mode: which loop runs next.
enum GameMode : int {
  kModeOverland = 1,
  kModeDungeon = 2,
  kModeQuit = 3,
  kModeSaveQuit = 4,
  kModeTown = 5,
  kModeDead = 6,
};
extern int mod_exit;
extern byte exit_flag;  // ' ' playing, '*' quit, 'S' saved, 'D' died
extern int exitf;       // exit request of the running overland or map loop

// The overland loop requests a game mode in exitf; the map loop has requests
// of its own, which mode_for_exit turns into modes.
enum MapExit : int {
  kMapStays = 0,
  kMapGiveUp = 1,
  kMapLeave = 2,     // back to the overland
  kMapSaveQuit = 4,
  kMapDeath = 6,
};

extern byte in_arena;     // 'Y' during tactical combat
extern byte combat_mode;  // combat option letter
extern int a_mon;         // group being fought
extern byte wizardmode;   // 'Y' in wizard mode
extern byte soundon;      // 'Y' when sound is on
extern byte clair;        // set while a clairvoyance view is shown
extern byte napping;      // set while the character rests
extern int bottom;        // deepest dungeon level
extern byte dc;           // actions between ticks of the slow timers
extern int snakes;        // summoned snakes on the battlefield
extern int h_count;
extern int word_counter;
extern int inv_item;      // slot chosen in the last inventory selection

extern int start_time, end_time;  // wall-clock seconds

// Score-screen state.
extern int score1, score2, score_position, hall_position, death_position;
extern int num_hall_of_fame, num_final_scores;

void reset_globals();
