/*
 * Turns the program's arguments into an Options record and holds the help text. Arguments are read
 * from left to right: a plain word is a save name, an option with a value consumes the next
 * argument, and the rest are flags. The first error or unknown option ends the reading, and the
 * save name is checked only after all arguments have passed.
 */
#include "game/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "data/globals.h"
#include "data/save_file.h"

namespace {

constexpr int kMaxSaveName = kLoadNameSize - 5;  // room for ".sav" and the NUL

// Accepts decimal digits only and leaves `seed` untouched on failure. The first character is
// tested because strtoul would skip leading spaces and accept a sign, turning "-1" into a huge
// number.
bool parse_seed(const char* text, unsigned& seed) {
  if (text == nullptr || *text < '0' || *text > '9') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 10);
  // errno catches a number too large for unsigned long, *end catches trailing text as in "12x",
  // and the last test matters where unsigned long is wider than 32 bits: 4294967296 is refused
  // there.
  if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFul) return false;
  seed = static_cast<unsigned>(value);
  return true;
}

// Options that take the next argument as their value.
bool takes_value(const char* arg) {
  return std::strcmp(arg, "--seed") == 0 || std::strcmp(arg, "--keys") == 0 ||
         std::strcmp(arg, "--screen") == 0 || std::strcmp(arg, "--record") == 0;
}

// The last branch takes whatever is left to be --screen, so an option added to takes_value needs a
// branch of its own here.
void apply_valued(Options& options, const char* arg, const char* value) {
  if (value == nullptr) {
    options.error = std::string(arg) + " needs a value.";
  } else if (std::strcmp(arg, "--seed") == 0) {
    if (!parse_seed(value, options.seed))
      options.error = std::string("--seed needs a whole number, not \"") + value + "\".";
    options.seed_given = true;
  } else if (std::strcmp(arg, "--keys") == 0) {
    options.keys_file = value;
  } else if (std::strcmp(arg, "--record") == 0) {
    options.record_file = value;
  } else {
    options.screen_file = value;
  }
}

void apply_flag(Options& options, const char* arg) {
  if (std::strcmp(arg, "-m") == 0) options.no_color = true;
  else if (std::strcmp(arg, "--help") == 0) options.help = true;
  else if (std::strcmp(arg, "--version") == 0) options.version = true;
  else if (std::strcmp(arg, "--key-test") == 0) options.key_test = true;
  // A mistyped option would otherwise start a new game without a word.
  else options.unknown_option = arg;
}

}  // namespace

Options parse_command_line(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') {
      options.load = true;
      options.save_name = arg;
    } else if (takes_value(arg)) {
      // The next argument is the value even if it begins with '-': "--seed -m" is refused as a bad
      // number, and -m is not applied. At the end of the line nullptr stands for the absent value.
      apply_valued(options, arg, i + 1 < argc ? argv[i + 1] : nullptr);
      ++i;
    } else {
      apply_flag(options, arg);
    }
    if (!options.error.empty() || !options.unknown_option.empty()) return options;
  }
  // Only the last save name given is checked, since each one replaces the one before. Length comes
  // first, so a name that is too long gets the message with the limit in it.
  if (options.load && static_cast<int>(options.save_name.size()) > kMaxSaveName) {
    options.error = "The save name is too long: a name has at most " +
                    std::to_string(kMaxSaveName) + " characters.";
  } else if (options.load) {
    // A save name names a file in this folder, never a path.
    if (const char* problem = save_name_problem(options.save_name, kMaxSaveName))
      options.error = "\"" + options.save_name + "\" cannot be a save name. " + problem;
  }
  return options;
}

const char* usage_text() {
  return "Usage: lumivar [-m] [NAME] [--seed N] [--record FILE] [--keys FILE [--screen FILE]]\n"
         "\n"
         "Quest for the Lumivar: find the lost lumivars of Ostrevan.\n"
         "\n"
         "  NAME            resume the game saved under NAME (the file NAME.sav)\n"
         "  -m              play without colours\n"
         "  --seed N        start the random numbers from N, so a game can be replayed\n"
         "  --keys FILE     play without a terminal, taking the keys from FILE, and\n"
         "                  print the screen when they run out (nothing is saved,\n"
         "                  and a save it starts from stays on disk)\n"
         "  --screen FILE   with --keys: write the final screen to FILE instead\n"
         "  --record FILE   write the seed and every key of the run to FILE; with the\n"
         "                  save it started from, --keys FILE replays it exactly\n"
         "  --key-test      show the code of each key pressed (q twice ends it)\n"
         "  --help          show this text\n"
         "  --version       show the version\n"
         "\n"
         "In the game the cursor keys or the number keys move, Enter confirms and\n"
         "'?' shows the commands of the screen you are on.\n"
         "\n"
         "Wizard mode (':' in a town or dungeon) browses the world's creatures, items\n"
         "and texts and can hand out any item. It opens with a password you choose:\n"
         "start the game with the environment variable LUMIVAR_WIZARD set to six\n"
         "characters, then type them at the \"Password ?\" prompt.\n";
}
