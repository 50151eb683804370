// Quest for the Lumivar: one run of the game, from the command line to the
// terminal given back.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "game/creation.h"
#include "data/globals.h"
#include "data/save_file.h"
#include "data/save_keeping.h"
#include "data/swap_file.h"
#include "data/state.h"
#include "maploop/map_loop.h"
#include "game/command_line.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/key_script.h"
#include "frame/key_test.h"
#include "frame/recording_terminal.h"
#include "ui/sprites.h"
#include "frame/terminal_curses.h"
#include "frame/terminal_headless.h"
#include "ui/title.h"
#include "overland/overland_loop.h"
#include "scores/character_dump.h"
#include "scores/score_file.h"
#include "scores/score_screens.h"

namespace {

// The scripted run plays on the headless terminal with the keys of a file and
// leaves the screen behind when they run out.
std::unique_ptr<Terminal> scripted_terminal(const Options& options) {
  KeyScript script = load_key_script(options.keys_file);
  if (!script.error.empty()) {
    std::fprintf(stderr, "lumivar: %s\n", script.error.c_str());
    return nullptr;
  }
  auto terminal = std::make_unique<HeadlessTerminal>();
  terminal->push_keys(script.keys);
  // The run ends when the keys do, so its swap file goes with it.
  terminal->set_exhaustion_handler(
      [leave = dump_screen_and_exit(options.screen_file)](HeadlessTerminal& t) {
        remove_swap_file();
        leave(t);
      });
  return terminal;
}

void clear_explored_cells() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) player.seen[x][y] = 0;
}

// The score lists are read once, before any game begins, and the legends shown.
void show_start_scores() {
  hall_position = death_position = -1;
  num_hall_of_fame = num_final_scores = 0;
  load_scores();
  show_legends();
}

void play(const Options& options) {
  // What a killed run left behind is put right; a scripted run changes
  // nothing in the folder.
  if (options.keys_file.empty()) tidy_game_folder();
  read_sprites();
  init_graph();
  title();
  show_start_scores();
  if (options.load) {
    resume_game();
  } else {
    new_game();
    make_char();
    clear_explored_cells();
    mod_exit = kModeOverland;
  }
  arm_termination_save();
  run_main_loop(GameLoops{.overland = up_land, .map = cave});
  end_of_game();
}

// The command line that replays a recording of this run.
std::string replay_command(const Options& options) {
  std::string command = "lumivar";
  if (options.no_color) command += " -m";
  if (options.load) command += " " + options.save_name;
  command += " --seed " + std::to_string(options.seed) + " --keys " + options.record_file;
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parse_command_line(argc, argv);
  if (!options.unknown_option.empty()) {
    // The usage line and where the rest is: the whole list would push the
    // error itself off a small terminal.
    const std::string usage = usage_text();
    std::fprintf(stderr, "lumivar: unknown option \"%s\"\n%s\"lumivar --help\" lists every option.\n",
                 options.unknown_option.c_str(), usage.substr(0, usage.find('\n') + 1).c_str());
    return kUsageStatus;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "lumivar: %s\n", options.error.c_str());
    return 1;
  }
  if (options.help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("Lumivar v5.7.0");
    return 0;
  }
  // One game per folder: a second one ends here, before it touches a file.
  if (!options.key_test) {
    std::string error;
    if (lock_swap_file(&error) != SwapLock::kLocked) {
      std::fprintf(stderr, "lumivar: %s\n", error.c_str());
      return 1;
    }
    // However the run ends (a fatal error, a hang-up on the title, a bad
    // key script) its swap file goes: the explored flags in it are of no
    // use without the run, and a save carries its own copy.
    std::atexit(remove_swap_file);
  }

  // A recorded run needs its seed written down: one is chosen here when the
  // command line gives none.
  if (!options.record_file.empty() && !options.seed_given) {
    options.seed_given = true;
    options.seed = static_cast<unsigned>(std::time(nullptr)) & 0xFFFFFu;
  }
  reset_run_state();
  start_up(options);
  // A save that is missing or damaged ends the run before the title.
  if (options.load && !options.key_test) check_before_loading(loadname);

  std::unique_ptr<Terminal> terminal;
  if (!options.keys_file.empty()) {
    keep_save_files_when_loaded(true);
    leave_score_file_untouched(true);
    write_no_character_dumps(true);
    terminal = scripted_terminal(options);
    if (!terminal) return 1;
  } else {
    terminal = std::make_unique<CursesTerminal>();
  }
  // A hang-up or a termination request saves the game once play has begun.
  set_termination_hook(save_on_termination);
  std::unique_ptr<RecordingTerminal> recorder;
  if (!options.record_file.empty()) {
    recorder = std::make_unique<RecordingTerminal>(*terminal, options.record_file, replay_command(options));
    if (!recorder->ok()) {
      std::fprintf(stderr, "lumivar: cannot write the recording %s\n", options.record_file.c_str());
      return 1;
    }
    set_terminal(recorder.get());
  } else {
    set_terminal(terminal.get());
  }

  if (options.key_test) {
    init_graph();
    run_key_test();
  } else {
    play(options);
  }
  restoreTerm();
  if (!options.keys_file.empty()) dump_screen_and_exit(options.screen_file)(
      static_cast<HeadlessTerminal&>(*terminal));
  set_terminal(nullptr);
  return 0;
}
