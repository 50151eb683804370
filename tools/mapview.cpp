// mapview: prints a map of the compiled world as text, with its places marked.
//
//   mapview N       map N (0..18), one character per cell, then its places
//   mapview world   the twelve regions side by side, one character per 4 x 4
//
// Terrain uses the characters of the map drawings; places are marked on top.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "data/tables.h"

namespace {

// Turns a terrain code into the character drawn for it; a code without a case, such as 10, comes
// out as '?'. The letters C, D and v matter beyond display, because block_char recognises places
// by them.
char terrain_char(int code) {
  switch (code) {
    case 1: return '.';
    case 2: return 'f';
    case 3: return '^';
    case 4: return '~';
    case 5: return 'C';
    case 6: return ',';
    case 7: return '_';
    case 8: return ':';
    case 9: return 'n';
    case 11: return 'D';
    case 17: return 'v';
    case 19: return '=';
    case 20: return 'T';
    // the cells of the towns
    case 14: return 'd';
    case 15: return ' ';
    case 21: return '#';
    case 22: return '+';
    case 23: return '\'';
    case 26: return 'h';
    case 27: return 't';
    case 28: return '$';
    case 29: return 'b';
    case 30: return '|';
    case 33: return 'x';
    default: return '?';
  }
}

// One place to show: ch is drawn over the terrain at column x, row y, and text is its line in the
// list below the map.
struct Mark {
  int x, y;
  char ch;
  std::string text;
};

// Region 99 closes the links table, so the loops stop there even when records remain before
// links_records.
bool is_end(const Place& p) { return p.region == 99; }

// A town map: the gates the cities are entered by, their merchants, the houses
// on offer and the harbour. Cities sharing the map share its doors.
void add_town_marks(int map, std::vector<Mark>& marks) {
  char line[160];
  for (int i = 0; i < links_records && !is_end(links[i]); ++i) {
    const Place& p = links[i];
    // The kind is tested first because map_or_difficulty holds a town map only for kind 5; for
    // other kinds it is a difficulty that could equal the map number by chance.
    if (p.kind != 5 || p.map_or_difficulty != map) continue;
    std::snprintf(line, sizeof line, "E  entry    (%2d,%2d)  %s", p.entry_x, p.entry_y, p.name);
    marks.push_back({p.entry_x, p.entry_y, 'E', line});
    for (int k = 0; k < shops_records && shops[k].kind != 999; ++k) {
      const Shop& s = shops[k];
      // Merchants belong to a city by its region and land position, not by the town map, so cities
      // sharing a map each list their own.
      if (s.region != p.region || s.land_x != p.x || s.land_y != p.y) continue;
      std::snprintf(line, sizeof line, "M  kind %2d (%2d,%2d)  %s, %s", s.kind, s.x, s.y, s.name, p.name);
      marks.push_back({s.x, s.y, 'M', line});
    }
    for (int k = 0; k < forsale_records && forsale[k].site[0] != 999; ++k) {
      const HouseOffer& h = forsale[k];
      // The first three site values name the city, the last two the cell inside its town map.
      if (h.site[0] != p.region || h.site[1] != p.x || h.site[2] != p.y) continue;
      std::snprintf(line, sizeof line, "H  house    (%2d,%2d)  %.0f gold, %s", h.site[3], h.site[4], h.price, p.name);
      marks.push_back({h.site[3], h.site[4], 'H', line});
    }
  }
  // Harbours are matched by town map alone, so they stay outside the city loop and are not
  // repeated for each city sharing the map.
  for (int k = 0; k < tr_ships_records && tr_ships[k].town_map <= 98; ++k)
    if (tr_ships[k].town_map == map) {
      std::snprintf(line, sizeof line, "S  harbour  (%2d,%2d)  where a bought ship is moored", tr_ships[k].x,
                    tr_ships[k].y);
      marks.push_back({tr_ships[k].x, tr_ships[k].y, 'S', line});
    }
}

// Gathers the marks in the order they are listed, which is also the order they are drawn in.
std::vector<Mark> marks_of(int map) {
  std::vector<Mark> marks;
  for (int i = 0; i < links_records && !is_end(links[i]); ++i) {
    const Place& p = links[i];
    if (p.region != map) continue;
    char line[128];
    if (p.kind == 5)
      std::snprintf(line, sizeof line, "C  city     (%2d,%2d)  %s (record %d, town map %d)", p.x, p.y, p.name, i,
                    p.map_or_difficulty);
    else
      std::snprintf(line, sizeof line, "D  quest %2d (%2d,%2d)  %s (record %d, difficulty %d)", p.quest_order, p.x,
                    p.y, p.name, i, p.map_or_difficulty);
    marks.push_back({p.x, p.y, p.kind == 5 ? 'C' : 'D', line});
  }
  if (map == 9) marks.push_back({73, 16, '@', "@  start    (73,16)  where a new character begins"});
  if (map == 12) marks.push_back({80, 78, 'G', "G  gateway  (80,78)  the Gateway site"});
  if (map == 18) marks.push_back({78, 89, '@', "@  arrival  (78,89)  where the Gateway lets out"});
  if (map >= 13 && map <= 17) add_town_marks(map, marks);
  return marks;
}

void print_map(int map) {
  std::vector<std::string> rows(101, std::string(101, ' '));
  for (int y = 0; y <= 100; ++y)
    for (int x = 0; x <= 100; ++x) rows[y][x] = terrain_char(maps[map][y][x]);
  std::vector<Mark> marks = marks_of(map);
  // Where marks share a cell the later one shows, but all of them still appear in the list.
  for (const Mark& m : marks) rows[m.y][m.x] = m.ch;
  // Region names exist for maps 1 to 12 only and are stored from index 0, so map 9 takes
  // regions[8].
  std::printf("Map %d%s%s\n", map, map >= 1 && map <= 12 ? ": " : "",
              map >= 1 && map <= 12 ? regions[map - 1] : "");
  // Four blanks match the width of the row number and its space, keeping the tens digits above
  // their columns; column 100 shows 0.
  std::printf("    ");
  for (int x = 0; x <= 100; ++x) std::putchar(x % 10 == 0 ? '0' + (x / 10) % 10 : ' ');
  std::putchar('\n');
  for (int y = 0; y <= 100; ++y) std::printf("%3d %s\n", y, rows[y].c_str());
  std::printf("\nLegend: . plains  f forest  ^ mountains  ~ water  , swamp  _ bare ground  : desert\n"
              "        n hills  = pass  T tree  v village  C city  D dungeon  ? other\n"
              "Towns:  (blank) street  _ flagstones  d dock  # wall  + door  ' open door  h chair  t table\n"
              "        $ counter  b bed  | shelves  x jammed door  E entry  M merchant  H house  S harbour\n\n");
  for (const Mark& m : marks) std::printf("%s\n", m.text.c_str());
  // Villages come from the terrain itself, code 17, and not from the marks, so they are listed
  // separately and without a name.
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x)
      if (maps[map][y][x] == 17) std::printf("v  village  (%2d,%2d)\n", x, y);
}

// The most telling character of a 4 x 4 block: a place if there is one, else
// the commonest terrain.
char block_char(int map, int bx, int by) {
  std::map<char, int> count;
  for (int y = by; y < by + 4; ++y)
    for (int x = bx; x < bx + 4; ++x) {
      char c = terrain_char(maps[map][y][x]);
      // The first place met, row by row, stands for the whole block and hides any other in it.
      if (c == 'C' || c == 'D' || c == 'v') return c;
      ++count[c];
    }
  char best = ' ';
  int most = 0;
  // The map runs in character order and only a larger count replaces the best, so a tie goes to
  // the lower character: 8 of ',' and 8 of '.' give ','.
  for (auto [c, n] : count)
    if (n > most) best = c, most = n;
  return best;
}

void print_world() {
  std::printf("The world of Ostrevan, one character per 4 x 4 cells\n");
  // Regions lie in three rows of four, so row 1, column 2 is map 7. Blocks start at 1, 5 and so on
  // to 97, covering cells 1 to 100 in 25 steps; each text line crosses four maps before it ends.
  for (int row = 0; row < 3; ++row)
    for (int by = 1; by <= 97; by += 4) {
      for (int col = 0; col < 4; ++col) {
        int map = row * 4 + col + 1;
        for (int bx = 1; bx <= 97; bx += 4) std::putchar(block_char(map, bx, by));
      }
      std::putchar('\n');
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "world") == 0) {
    print_world();
    return 0;
  }
  char* end = nullptr;
  long map = argc == 2 ? std::strtol(argv[1], &end, 10) : -1;
  // The argument count must be tested first: without exactly one argument, end is still null and
  // may not be read. A leftover character, as in "5x", is refused.
  if (argc != 2 || *end != '\0' || map < 0 || map >= kMapCount) {
    std::fprintf(stderr, "usage: mapview N (0..%d) | mapview world\n", kMapCount - 1);
    return 2;
  }
  print_map(static_cast<int>(map));
  return 0;
}
