// What the player (or a test) asked for on the command line.
#pragma once

#include <string>

struct Options {
  bool no_color = false;  // "-m"
  bool load = false;      // a save name was given
  std::string save_name;  // the last argument that does not begin with '-'
  bool seed_given = false;
  unsigned seed = 0;       // "--seed N": replay a game exactly
  std::string keys_file;   // "--keys FILE": play headless with the keys of FILE
  std::string screen_file; // "--screen FILE": where a scripted run leaves the screen
  std::string record_file; // "--record FILE": the run's seed and keys, for a replay
  bool help = false;
  bool version = false;
  bool key_test = false;   // "--key-test": show the code of every key pressed
  std::string error;       // not empty: the command line is refused with this text
  std::string unknown_option;  // not empty: an option the game does not know
};

// The exit status of a run refused for an option it does not know.
constexpr int kUsageStatus = 2;

Options parse_command_line(int argc, const char* const* argv);

// The text printed by "--help".
const char* usage_text();
