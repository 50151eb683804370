// Whole-game scenarios: each tests/play/*.play file gives the command line,
// the keys and the screen rows expected when the keys run out. The real
// binary plays them headless through --keys and leaves its screen in a file.
//
//   # a comment
//   args: --seed 7
//   env: LUMIVAR_WIZARD=abc123
//   keys:
//   <Esc> x <Enter>
//   screen:
//    3|                                    Quest
//
// Only the rows listed are compared, without their trailing blanks; a
// backquote in a row matches any one character. The game runs without the
// wizard-mode setting unless a run's `env:` gives it.
//
// A scenario may play several runs one after another in the same folder:
// each "args:" line begins a run with its own "keys:", and the screen is the
// one the last run leaves. A "patch: FILE.sav FIELD=VALUE ..." line before a
// run changes fields of the save an earlier run wrote (tools/savepatch.cpp),
// so that a run can resume a rich or well-placed character. A "save:"
// section before the first run describes a game to resume from scratch (a
// character in a walled room with what he carries and what lies about him,
// see scenario_save.h); the run then names it in its arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario_save.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
  std::string patch;  // savepatch arguments applied before the run, if any
  std::string args;
  std::string env;
  std::string keys;
};

struct Scenario {
  std::vector<std::string> save;  // the described game to resume, if any
  std::vector<GameRun> runs;
  std::vector<std::pair<int, std::string>> rows;
};

std::string rtrim(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
  return text;
}

Scenario read_scenario(const fs::path& path) {
  Scenario scenario;
  std::ifstream in(path);
  std::string line, section, patch;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) continue;
    if (line.rfind("patch:", 0) == 0) { patch = line.substr(6); continue; }
    if (line.rfind("args:", 0) == 0) {
      scenario.runs.push_back(GameRun{patch, line.substr(5), "", ""});
      patch.clear();
      continue;
    }
    if (line.rfind("env:", 0) == 0) {
      if (!scenario.runs.empty()) scenario.runs.back().env = line.substr(4);
      continue;
    }
    if (line == "keys:" || line == "screen:" || line == "save:") { section = line; continue; }
    if (section == "save:") scenario.save.push_back(line);
    if (section == "keys:" && !scenario.runs.empty()) scenario.runs.back().keys += line + "\n";
    if (section == "screen:" && line.find('|') != std::string::npos) {
      size_t bar = line.find('|');
      scenario.rows.emplace_back(std::atoi(line.substr(0, bar).c_str()),
                                 rtrim(line.substr(bar + 1)));
    }
  }
  return scenario;
}

std::vector<std::string> read_lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) lines.push_back(rtrim(line));
  return lines;
}

std::vector<fs::path> scenario_files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LUMIVAR_SOURCE_DIR) / "tests/play"))
    if (entry.path().extension() == ".play") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// A backquote in an expected row stands for any one character, for what a
// run cannot fix in advance (the wall-clock time of a score).
bool row_matches(const std::string& shown, const std::string& wanted) {
  if (shown.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (wanted[i] != '`' && wanted[i] != shown[i]) return false;
  return true;
}

class PlayScenario : public testing::TestWithParam<fs::path> {};

TEST_P(PlayScenario, ScreenMatches) {
  const fs::path& file = GetParam();
  Scenario scenario = read_scenario(file);
  ASSERT_FALSE(scenario.rows.empty()) << file << " expects no screen rows";

  fs::path work = fs::temp_directory_path() / ("lumivar-play-" + file.stem().string());
  fs::remove_all(work);
  fs::create_directories(work);
  ASSERT_FALSE(scenario.runs.empty()) << file << " has no run";
  if (!scenario.save.empty()) {
    ASSERT_EQ(write_scenario_save(scenario.save, work), "") << file;
  }
  for (std::size_t i = 0; i < scenario.runs.size(); ++i) {
    const GameRun& run = scenario.runs[i];
    if (!run.patch.empty()) {
      const std::string patch = "cd '" + work.string() + "' && '" + LUMIVAR_SAVEPATCH + "' " +
                                run.patch + " > patch.out 2>&1";
      ASSERT_EQ(std::system(patch.c_str()), 0) << patch;
    }
    std::ofstream(work / "keys.txt") << run.keys;
    const std::string command = "cd '" + work.string() + "' && env -u LUMIVAR_WIZARD " + run.env + " '" + LUMIVAR_BINARY + "' " +
                                run.args + " --keys keys.txt --screen screen.txt > out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (run " << i + 1 << ")";
  }

  std::vector<std::string> screen = read_lines(work / "screen.txt");
  ASSERT_EQ(screen.size(), 25u) << "the screen file should hold 25 rows";
  for (const auto& [row, text] : scenario.rows) {
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 25);
    EXPECT_TRUE(row_matches(screen[row - 1], text))
        << file.filename() << " row " << row << "\n  shown: " << screen[row - 1] << "\n  wanted: " << text;
  }
  // A run that ends with its keys leaves no game behind in the folder.
  EXPECT_FALSE(fs::exists(work / "temp01.$$$")) << file.filename();
  // LUMIVAR_PLAY_KEEP=1 keeps the folder, to look at the whole screen.
  if (std::getenv("LUMIVAR_PLAY_KEEP") == nullptr) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PlayScenario, testing::ValuesIn(scenario_files()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
