// The bot's report: whole games played headless over many seeds for every
// class (or one), with a table of how far each got and a chart of it.
//
//   lumivar_bot [--games N] [--class 1..8] [--race 1..5] [--seed S]
//               [--keys K] [--report FILE.md] [--chart FILE.svg]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "game.h"
#include "report.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
  int games = 40;
  // 0 plays every class.
  int only_class = 0;
  int race = 1;
  unsigned seed = 1;
  long keys = 20000;
  std::string report, chart;
};

// An option that comes last without its value falls through to the unknown-option message.
bool parse(int argc, char** argv, Settings& s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    // Text that is not a number reads as 0 and is raised to 1 game.
    if (a == "--games" && has_value) s.games = std::max(1, std::atoi(argv[++i]));
    else if (a == "--class" && has_value) s.only_class = std::atoi(argv[++i]);
    else if (a == "--race" && has_value) s.race = std::clamp(std::atoi(argv[++i]), 1, 5);
    else if (a == "--seed" && has_value) s.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    else if (a == "--keys" && has_value) s.keys = std::max(100L, std::atol(argv[++i]));
    else if (a == "--report" && has_value) s.report = argv[++i];
    else if (a == "--chart" && has_value) s.chart = argv[++i];
    else {
      std::fprintf(stderr, "lumivar_bot: unknown option %s\n", a.c_str());
      return false;
    }
  }
  // The class is checked rather than clamped, so 9 is refused, while text that is not a number
  // reads as 0 and means every class.
  return s.only_class >= 0 && s.only_class <= 8;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!parse(argc, argv, s)) return 2;
  // Remembered because the games run in another folder.
  const fs::path home = fs::current_path();
  // The swap file is written to the current folder, so a folder named by process id keeps runs
  // going on side by side apart.
  const fs::path folder = fs::temp_directory_path() / ("lumivar-bot-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  const auto start = std::chrono::steady_clock::now();
  std::vector<ClassRun> runs;
  for (int c = 1; c <= 8; ++c) {
    if (s.only_class != 0 && c != s.only_class) continue;
    ClassRun run{c, {}};
    // Game g uses seed S + g for every class, so the classes are compared on the same seeds: S = 5
    // with 3 games plays 5, 6 and 7.
    for (int g = 0; g < s.games; ++g)
      run.results.push_back(play_bot_game({.class_choice = c, .race_choice = s.race,
                                           .seed = s.seed + static_cast<unsigned>(g), .key_budget = s.keys}));
    runs.push_back(run);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Back home before the folder is removed and before the report and chart are written, so
  // relative paths count from where the program was started.
  fs::current_path(home);
  fs::remove_all(folder);
  const std::string table = report_table(runs, s.race, seconds);
  std::fputs(table.c_str(), stdout);
  // Exit code 1 means a file could not be written, 2 above means bad options. The table has been
  // printed by then.
  if (!s.report.empty() && !write_text(s.report, table)) return 1;
  if (!s.chart.empty() && !write_text(s.chart, report_chart(runs))) return 1;
  return 0;
}
