/*
 * Reads map files into arrays of cell codes, stopping at the first mistake with its file and line.
 * A file is taken in three stages, header, legend and drawing, and each of the first two returns
 * the line index where the next begins. The legend turns every drawn character into its code, and
 * the finished cells are stored under the number given in the header.
 */
#include "maps.h"

#include <map>

#include "diagnostics.h"
#include "record_line.h"
#include "schema.h"

namespace contentc {
namespace {

struct Drawing {
  int number = 0;
  MapCells cells;
};

long long parse_code(const std::string& text, const Location& where, const std::string& what) {
  if (text.empty()) where.fail("missing " + what);
  std::size_t used = 0;
  long long v = 0;
  try {
    // stoll throws both for text that is no number and for one too large, and either becomes a
    // content error. It also stops quietly at the first odd character, so the length test below is
    // what refuses 12x.
    v = std::stoll(text, &used);
  } catch (const std::exception&) {
    where.fail("bad number '" + text + "' for " + what);
  }
  // The range is kept within int, because the callers cast the result down to it.
  if (used != text.size() || v < -2147483647LL || v > 2147483647LL) where.fail("bad number '" + text + "' for " + what);
  return v;
}

std::string first_word(const std::string& text) {
  std::string t = trim(text);
  // Anything after the code is dropped, so a legend line may carry a remark: from "12 stone wall"
  // only 12 is parsed.
  return t.substr(0, t.find_first_of(" \t"));
}

// Reads "map N"; returns the index of the next line.
std::size_t read_header(const std::vector<std::string>& lines, const std::string& file, Drawing& d) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (is_blank_or_comment(lines[i])) continue;
    Location where{file, static_cast<int>(i) + 1};
    std::string t = trim(lines[i]);
    // The character after the keyword must be a blank, so "maple 3" and "map3" are refused; a bare
    // "map" fails on its length.
    if (t.rfind("map", 0) != 0 || t.size() < 4 || (t[3] != ' ' && t[3] != '\t'))
      where.fail("expected 'map N' at the head of a map file");
    d.number = static_cast<int>(parse_code(trim(t.substr(3)), where, "the map number"));
    if (d.number == 0) where.fail("map 0 is not drawn: it is a copy of map 1");
    if (d.number < 1 || d.number >= kMapCount)
      where.fail("map number " + std::to_string(d.number) + " outside 1.." + std::to_string(kMapCount - 1));
    return i + 1;
  }
  Location{file, static_cast<int>(lines.size())}.fail("no 'map N' line in the map file");
}

// Reads "legend" ... "end"; returns the index of the first drawing line.
std::size_t read_legend(const std::vector<std::string>& lines, std::size_t i, const std::string& file,
                        std::map<char, int>& legend) {
  while (i < lines.size() && is_blank_or_comment(lines[i])) ++i;
  // If the file ends right after its header, i equals lines.size(), and the error is put on the
  // last line instead of past it.
  if (i >= lines.size() || trim(lines[i]) != "legend")
    Location{file, static_cast<int>(std::min(i, lines.size() - 1)) + 1}.fail("expected 'legend'");
  for (++i; i < lines.size(); ++i) {
    // The line is used untrimmed because its first character is the key, which may itself be a
    // blank. A # here is a key as well, not the start of a comment.
    const std::string& line = lines[i];
    Location where{file, static_cast<int>(i) + 1};
    if (trim(line) == "end") return i + 1;
    if (trim(line).empty()) continue;
    if (line.size() < 3 || (line[1] != ' ' && line[1] != '\t'))
      where.fail("a legend line is a character, a blank and a cell code");
    if (legend.count(line[0])) where.fail(std::string("character '") + line[0] + "' is in the legend twice");
    legend[line[0]] = static_cast<int>(parse_code(first_word(line.substr(1)), where, "the cell code"));
  }
  Location{file, static_cast<int>(lines.size())}.fail("legend without its 'end' line");
}

Drawing read_drawing(const std::string& file) {
  std::vector<std::string> lines = read_lines(file);
  if (lines.empty()) Location{file, 1}.fail("empty map file");
  Drawing d;
  std::map<char, int> legend;
  // The header is read first, as the argument: it fills in d.number and yields the index where the
  // legend search starts.
  std::size_t i = read_legend(lines, read_header(lines, file, d), file, legend);
  d.cells.reserve(kMapSide * kMapSide);
  // Rows begin directly after the legend's end line, so a blank line there counts as row 0 and
  // fails the length test.
  for (int y = 0; y < kMapSide; ++y, ++i) {
    if (i >= lines.size())
      Location{file, static_cast<int>(lines.size())}.fail("the drawing has " + std::to_string(y) + " rows, not 101");
    const std::string& row = lines[i];
    Location where{file, static_cast<int>(i) + 1};
    // The length is counted in bytes, so a drawn character has to be a single byte.
    if (row.size() != static_cast<std::size_t>(kMapSide))
      where.fail("row " + std::to_string(y) + " has " + std::to_string(row.size()) + " characters, not 101");
    for (int x = 0; x < kMapSide; ++x) {
      auto it = legend.find(row[x]);
      if (it == legend.end())
        where.fail(std::string("character '") + row[x] + "' at column " + std::to_string(x) + " is not in the legend");
      d.cells.push_back(it->second);
    }
  }
  // Blank lines after the last row are accepted, but comments are not.
  for (; i < lines.size(); ++i)
    if (!trim(lines[i]).empty()) Location{file, static_cast<int>(i) + 1}.fail("the drawing has more than 101 rows");
  return d;
}

}  // namespace

std::array<MapCells, kMapCount> read_maps(const std::vector<std::string>& files) {
  std::array<MapCells, kMapCount> maps;
  std::map<int, std::string> drawn_in;
  for (const std::string& file : files) {
    Drawing d = read_drawing(file);
    if (drawn_in.count(d.number))
      Location{file, 1}.fail("map " + std::to_string(d.number) + " is already drawn in " + drawn_in[d.number]);
    drawn_in[d.number] = file;
    // read_header has limited the number to 1..18, so it can index the array directly. A map
    // without a file stays empty.
    maps[d.number] = std::move(d.cells);
  }
  return maps;
}

}  // namespace contentc
