/*
 * Turns finished bot games, grouped by class, into a Markdown table and an SVG bar chart, and can
 * write either text to a path. Both reports walk the runs in the order given and take their
 * figures from the same median and percent helpers, so equal results give equal level and survival
 * numbers in each. The two builders return strings and keep nothing between calls; write_text is a
 * separate last step for the caller.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Indexed directly by class_choice, with no range check, so a run must carry 0..8; 0 gives an
// empty name.
const char* const kClassNames[9] = {"", "Fighter", "Paladin", "Ranger", "Cleric",
                                    "Druid", "Mage", "Monk", "Enchanter"};
const char* const kRaceNames[6] = {"", "Human", "Elf", "Half-Elf", "Dwarf", "Hobbit"};

template <typename Get>
double median(const std::vector<BotResult>& results, Get get) {
  std::vector<double> values;
  for (const BotResult& r : results) values.push_back(get(r));
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // An even count averages the two middle values: 3, 4, 6, 9 gives (4 + 6) / 2 = 5. The values are
  // already doubles, so a half is kept.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string percent(int part, int whole) {
  // With nothing to take a share of, a dash avoids the division by zero. Other shares are cut, not
  // rounded: 2 of 3 gives 66%.
  if (whole == 0) return "-";
  return std::to_string(100 * part / whole) + "%";
}

// The commonest causes of the end, "name (count)".
std::string causes(const std::vector<BotResult>& results) {
  std::map<std::string, int> count;
  for (const BotResult& r : results) ++count[r.died ? r.cause : "alive"];
  // The count is stored negated so that a plain ascending sort puts the commonest first and breaks
  // ties by name: orc 5, bat 3, alive 3 comes out as orc, alive, bat.
  std::vector<std::pair<int, std::string>> sorted;
  for (const auto& [name, n] : count) sorted.push_back({-n, name});
  std::sort(sorted.begin(), sorted.end());
  std::string text;
  for (std::size_t i = 0; i < sorted.size() && i < 3; ++i)
    text += (i ? ", " : "") + sorted[i].second + " (" + std::to_string(-sorted[i].first) + ")";
  return text;
}

}  // namespace

std::string report_table(const std::vector<ClassRun>& runs, int race, double seconds) {
  std::ostringstream out;
  int games = 0;
  for (const ClassRun& run : runs) games += static_cast<int>(run.results.size());
  // The time is cut to tenths: 12.37 s becomes 123 / 10.0 = 12.3. The rate uses the uncut time,
  // and a time of zero prints a rate of 0.
  out << "Bot games: " << games << " " << kRaceNames[race] << " characters, " << static_cast<int>(seconds * 10) / 10.0
      << " s (" << (seconds > 0 ? static_cast<int>(games * 60 / seconds) : 0) << " games a minute)\n\n";
  out << "| class | games | entered a dungeon | survived level 1 | median level | best level | median keys "
         "| deepest | quests | median gold | how games ended |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const ClassRun& run : runs) {
    const auto& r = run.results;
    int entered = 0, survived = 0, best = 0, deepest = 0, quests = 0;
    for (const BotResult& g : r) {
      entered += g.entered_dungeon();
      survived += g.survived_first_level();
      best = std::max(best, g.character_level);
      deepest = std::max(deepest, g.deepest_level);
      quests += g.quests_done;
    }
    // Survival is a share of the games that entered a dungeon, not of all games: of 10 games, 8
    // entering and 6 surviving show 80% and 75%.
    out << "| " << kClassNames[run.class_choice] << " | " << r.size() << " | " << percent(entered, r.size())
        << " | " << percent(survived, entered) << " | "
        << median(r, [](const BotResult& g) { return g.character_level; }) << " | " << best << " | "
        << median(r, [](const BotResult& g) { return g.keys; }) << " | " << deepest << " | " << quests << " | "
        << median(r, [](const BotResult& g) { return g.most_gold; }) << " | " << causes(r) << " |\n";
  }
  return out.str();
}

std::string report_chart(const std::vector<ClassRun>& runs) {
  const int bar = 60, gap = 20, height = 220, top = 30;
  std::ostringstream svg;
  const int width = static_cast<int>(runs.size()) * (bar + gap) + gap;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height + 60
      << "\" font-family=\"monospace\" font-size=\"11\">\n"
      << "<text x=\"" << gap << "\" y=\"18\">median character level (bar) and first level survived (number)</text>\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const auto& r = runs[i].results;
    const double level = median(r, [](const BotResult& g) { return g.character_level; });
    int entered = 0, survived = 0;
    for (const BotResult& g : r) entered += g.entered_dungeon(), survived += g.survived_first_level();
    // A level is 20 units high and the bar stops at 220, which is level 11; the label still prints
    // the real median.
    const int h = std::min(height, static_cast<int>(level * 20));
    const int x = gap + static_cast<int>(i) * (bar + gap);
    // SVG y grows downwards, so a bar starts at top + height - h to stand on the common base line:
    // level 3.5 gives h = 70 and y = 180.
    svg << "<rect x=\"" << x << "\" y=\"" << top + height - h << "\" width=\"" << bar << "\" height=\"" << h
        << "\" fill=\"#4a7\"/>\n"
        << "<text x=\"" << x << "\" y=\"" << top + height - h - 4 << "\">" << level << " / " << percent(survived, entered)
        << "</text>\n"
        << "<text x=\"" << x << "\" y=\"" << top + height + 16 << "\">" << kClassNames[runs[i].class_choice]
        << "</text>\n";
  }
  svg << "</svg>\n";
  return svg.str();
}

bool write_text(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // A path that cannot be opened leaves the stream failed and the insertion does nothing, so this
  // test catches it too.
  if (out) return true;
  std::fprintf(stderr, "lumivar_bot: could not write %s\n", path.c_str());
  return false;
}
