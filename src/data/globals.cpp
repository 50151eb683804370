/*
 * Holds the unsaved run-time state and its start values. Static storage begins as zero, which is
 * no GameMode and neither 'Y' nor 'N', so reset_globals must run before the game reads these.
 */
#include "data/globals.h"

#include <cstring>

int date[9];
char loadname[kLoadNameSize];
int mod_exit;
byte exit_flag;
int exitf;
byte in_arena;
byte combat_mode;
int a_mon;
byte wizardmode;
byte soundon;
byte clair;
byte napping;
int bottom;
byte dc;
int snakes;
int h_count;
int word_counter;
int inv_item;
int start_time, end_time;
int score1, score2, score_position, hall_position, death_position;
int num_hall_of_fame, num_final_scores;

// A global added above needs a line here too, or a reset would leave its old value standing.
void reset_globals() {
  std::memset(date, 0, sizeof date);
  std::memset(loadname, 0, sizeof loadname);
  mod_exit = kModeOverland;
  exit_flag = ' ';
  exitf = 0;
  in_arena = 'N';
  combat_mode = 's';
  a_mon = 0;
  wizardmode = 'N';
  soundon = 'Y';
  clair = ' ';
  napping = ' ';
  bottom = 10;
  dc = 0;
  snakes = 0;
  h_count = 0;
  word_counter = 0;
  inv_item = 0;
  start_time = end_time = 0;
  score1 = score2 = score_position = 0;
  hall_position = death_position = -1;
  num_hall_of_fame = num_final_scores = 0;
}
