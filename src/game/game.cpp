#include "magic/effects.h"
#include "progress/advancement.h"
#include "game/game.h"

#include <cstdio>
#include <ctime>

#include "data/globals.h"
#include "data/last_harm.h"
#include "data/save_file.h"
#include "data/save_keeping.h"
#include "ui/save_prompt.h"
#include "data/swap_file.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "game/command_line.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "scores/character_dump.h"
#include "scores/character_sheet.h"
#include "scores/score_file.h"
#include "scores/score_screens.h"

namespace {

constexpr int kFarewellNoticeRow = 14;

void read_calendar() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  date[kSec] = local.tm_sec;
  date[kMin] = local.tm_min;
  date[kHour] = local.tm_hour;
  date[kMday] = local.tm_mday;
  date[kMonth] = local.tm_mon + 1;
  date[kYear] = local.tm_year + 1900;
  date[kWday] = local.tm_wday;
  date[kYday] = local.tm_yday;
  date[kIsDst] = local.tm_isdst;
}

int wall_seconds() { return static_cast<int>(std::time(nullptr)); }

const char* const kIntroduction[] = {
    "Long ago the lumivars roamed the valleys and high meadows of Ostrevan,",
    "creatures of living light whose passing made the barren places bloom.",
    "Then the Gateway in the south fell dark, the lumivars faded one by one,",
    "and the land they had kept grew cold and full of things that hunt.",
    "",
    "Now the lumivars are only a legend, sung by old folk at the hearth.",
    "Can you find the lost lumivars of Ostrevan and bring back their light?",
    "",
    "",
};

// Runs the map loop if it exists; false when it does not.
bool run_map(const GameLoops& loops) {
  if (loops.map == nullptr) return false;
  loops.map();
  return true;
}

// One pass of the main loop; false when the run has to end because a loop
// the mode needs has not been built.
bool main_loop_pass(const GameLoops& loops) {
  if (mod_exit == kModeOverland) {
    if (loops.overland == nullptr) return false;
    loops.overland();
    if (mod_exit == kModeDungeon && !run_map(loops)) return false;
  } else if (mod_exit == kModeDungeon) {
    if (!run_map(loops)) return false;
  }
  switch (mod_exit) {
    case kModeQuit: exit_flag = '*'; break;
    case kModeSaveQuit: exit_flag = 'S'; break;
    case kModeDead: exit_flag = 'D'; break;
    case kModeTown:
      if (!run_map(loops)) return false;
      if (mod_exit == kModeDead) exit_flag = 'D';
      break;
    default: break;
  }
  return true;
}

// Keys typed during the fight or the walk that ended the game must not
// dismiss its last screens unseen.
// The character dump is written as the farewell is shown, and its name
// said beneath it.
void farewell(int column, const char* text, char ending) {
  textcolor(12);
  gotoxy(column, 12);
  txt_write(text);
  write_character_dump(ending, player.time_played, std::time(nullptr));
  show_dump_notice(kFarewellNoticeRow);
  delay(2500);
  discard_typed_keys();
}

}  // namespace

void reset_run_state() {
  reset_globals();
  reset_console();
  reset_messages();
  reset_table_counts();
  forget_harm();
}

void reset_game_state() {
  reset_state();
  reset_run_state();
}

void start_up(const Options& options) {
  read_calendar();
  in_arena = 'N';
  combat_mode = 's';
  score1 = score2 = 0;
  wizardmode = 'N';

  if (options.seed_given) set_random_seed(options.seed);
  else u_randomize();

  soundon = 'Y';
  bottom = 10;
  no_color = options.no_color ? 'Y' : 'N';
  start_time = wall_seconds();
  reset_messages();

  if (options.load) {
    std::snprintf(loadname, sizeof loadname, "%s", options.save_name.c_str());
  }
  count_tables();
  set_level_up_hook(advancement);
}

void resume_game() {
  clrscr();
  textcolor(10);
  gotoxy(1, 1);
  txt_write("Loading Game . . .");
  load(loadname);
  arm_termination_save();
  mod_exit = player.dlevel != 0 ? kModeDungeon : kModeOverland;
  disp_char();
}

void new_game() {
  clrscr();
  textcolor(2);
  gotoxy(1, 5);
  for (const char* line : kIntroduction) txt_writeln(line);
  textcolor(14);
  gotoxy(28, 10);
  readkey();
}

void run_main_loop(const GameLoops& loops) {
  exit_flag = ' ';
  while (exit_flag == ' ') {
    if (!main_loop_pass(loops)) return;
  }
}

void end_of_game() {
  end_time = wall_seconds();
  count_up(player.time_played, static_cast<long long>(end_time) - start_time);
  if (exit_flag == 'S') save();
  disarm_termination_save();
  // A dead character leaves no save behind; a game given up keeps none of
  // the save it was resumed from.
  if (exit_flag == 'D') remove_character_saves();
  if (exit_flag == '*') drop_resumed_save();
  clrscr();
  score_position = 0;
  if (exit_flag == '*') {
    farewell(21, "You have cowardly given up your quest!!", kEndedByQuitting);
    final_score('Q');
    show_final_scores();
  }
  if (exit_flag == 'D') {
    farewell(27, "Sorry but you have died!!", kEndedByDeath);
    final_score('D');
    show_final_scores();
  }
  check_scores();
  // A score file that could not be written is told here, too.
  if (score1 != 0 || score2 != 0 || !score_file_notice.empty()) {
    discard_typed_keys();
    show_scores();
  }
  clrscr();
  remove_swap_file();
}
