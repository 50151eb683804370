// Checks of the towns and the village: the cell codes a town map may hold, the
// nine cities, their merchants, the inns and their rooms, the houses on offer
// and the harbours, and that everything a visitor needs can be walked to from
// the gate where the city is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

using validation::content_records;
using validation::text;

// Loops from the first to the last town map also cover map 15, the village, so the map tests check
// it along with the cities. The city tests reach their maps through the place records instead.
constexpr int kFirstTown = 13;
constexpr int kLastTown = 17;
constexpr int kVillage = 15;

using Cell = std::pair<int, int>;

// The arguments come as x, y while the table is indexed row first. A Grid is indexed the other
// way, [x][y], so the two must not be mixed. Nothing is range-checked here; callers keep both
// coordinates within 0 to 100.
int cell(int map, int x, int y) { return maps[map][y][x]; }  // stored row by row

std::string where(int map, Cell c) {
  return "map " + std::to_string(map) + " (" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

// Play runs from 1 to 100 on both axes. Index 0 exists in the arrays but is neither edge nor in
// play, so this test means something only for a cell that in_play accepts.
bool on_edge(Cell c) { return c.first == 1 || c.first == 100 || c.second == 1 || c.second == 100; }
bool in_play(Cell c) { return c.first >= 1 && c.first <= 100 && c.second >= 1 && c.second <= 100; }

// On foot in a town: mountains, water, walls, shelves and jammed doors stop the
// character; every other code can be entered.
bool enterable(int code) { return code != 3 && code != 4 && code != 21 && code != 22 && code != 30 && code != 33; }
// A closed door is opened and walked through, as a player would.
bool walkable(int code) { return enterable(code) || code == 22; }
// Where an inhabitant may be put down.
bool stand(int code) { return code == 1 || code == 7 || code == 15; }

// The neighbourhood of a cell as the drawing shows it, for failure messages.
std::string picture(int map, Cell c) {
  std::string out = "\n";
  for (int y = c.second - 4; y <= c.second + 4; ++y) {
    for (int x = c.first - 6; x <= c.first + 6; ++x) {
      // Near a border the cells outside play are left out without padding, so the picture there
      // has fewer rows or columns than the full 9 by 13.
      if (!in_play({x, y})) continue;
      char buf[8];
      std::snprintf(buf, sizeof buf, "%4d", cell(map, x, y));
      // The code is printed four characters wide and the first two are dropped inside the
      // brackets, so a 22 in the middle appears as " [22]".
      out += (Cell{x, y} == c) ? std::string(" [") + (buf + 2) + "]" : std::string(buf);
    }
    out += "\n";
  }
  return out;
}

using Grid = std::array<std::array<bool, 101>, 101>;

// Floods outward from the start in all eight directions and returns the cells reached, indexed
// [x][y]. Diagonal steps count, so two blocked cells touching only at their corners do not close a
// way. The start must lie within the grid.
Grid walk_from(int map, Cell start, bool (*passes)(int)) {
  Grid seen{};
  std::deque<Cell> todo{start};
  // The start is marked without asking the passes rule, so a start on a blocked cell would still
  // spread to its neighbours. Tests that care check the start's code themselves.
  seen[start.first][start.second] = true;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Cell n{x + dx, y + dy};
        if (!in_play(n) || seen[n.first][n.second] || !passes(cell(map, n.first, n.second))) continue;
        // Marking happens when a cell is queued, not when it is taken out, so a cell with several
        // reached neighbours enters the queue once and the walk ends.
        seen[n.first][n.second] = true;
        todo.push_back(n);
      }
  }
  return seen;
}

// Has the signature walk_from expects, so the same flood can follow the water from a mooring.
bool is_water(int code) { return code == 4; }

// Reached, or reached next to: 'b' and boarding work from a neighbouring cell.
bool within_reach(const Grid& seen, Cell c) {
  // The offsets include 0, 0, so standing on the cell itself counts too. The cell's own code is
  // never asked, which lets a target be something that cannot be entered.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      Cell n{c.first + dx, c.second + dy};
      if (in_play(n) && seen[n.first][n.second]) return true;
    }
  return false;
}

// Unlike within_reach, this leaves out the cell itself and looks at codes rather than at a
// finished walk. It uses enterable, so a closed door (22) beside the cell does not count.
bool has_enterable_neighbour(int map, Cell c) {
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      Cell n{c.first + dx, c.second + dy};
      if ((dx || dy) && in_play(n) && enterable(cell(map, n.first, n.second))) return true;
    }
  return false;
}

// Distance in steps when diagonals cost the same as straight moves: (10, 10) and (12, 13) are 3
// apart. From 3 upward no cell touches both, while at 2 a cell between them would neighbour both.
int apart(Cell a, Cell b) { return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second)); }

// --- the tables -------------------------------------------------------------

std::vector<const Place*> towns() {
  // The pointers lead into the links table and keep its order. Reading ends at the record of
  // region 99 or at the end of the array, whichever comes first.
  std::vector<const Place*> out;
  for (int i = 0; i < links_records && links[i].region != 99; ++i)
    if (links[i].kind == 5) out.push_back(&links[i]);
  return out;
}

// Merchants are matched by the city's site in the world, not by its map, because several cities
// share one map: Radon, Sandhold and Elvenhold all use map 14.
std::vector<const Shop*> shops_of(const Place& town) {
  std::vector<const Shop*> out;
  for (int i = 0; i < shops_records && shops[i].kind != 999; ++i)
    if (shops[i].region == town.region && shops[i].land_x == town.x && shops[i].land_y == town.y)
      out.push_back(&shops[i]);
  return out;
}

// The first three site numbers name the city by region, x and y; the last two are the door's cell
// on the town map.
std::vector<const HouseOffer*> houses_of(const Place& town) {
  std::vector<const HouseOffer*> out;
  for (int i = 0; i < forsale_records && forsale[i].site[0] != 999; ++i)
    if (forsale[i].site[0] == town.region && forsale[i].site[1] == town.x && forsale[i].site[2] == town.y)
      out.push_back(&forsale[i]);
  return out;
}

// Gives a null pointer when no city lies at the site. The pointer outlives the temporary list
// because it leads into the links table.
const Place* town_at(int region, int x, int y) {
  for (const Place* t : towns())
    if (t->region == region && t->x == x && t->y == y) return t;
  return nullptr;
}

// The inns: the counter where the tavern keeper stands, and the rooms a guest
// may wake up in.
struct Inn {
  // An inn belongs to a map, not to a city, so all cities drawn on that map share it.
  int map;
  Cell counter;
  std::vector<Cell> rooms;
};

// Both ends are included when the step meets them: row(52, 64, 3, 18) gives x = 52, 55, 58, 61 and
// 64 at y = 18. Here the step comes before the fixed y, whereas column takes its step last.
std::vector<Cell> row(int x1, int x2, int step, int y) {
  std::vector<Cell> out;
  for (int x = x1; x <= x2; x += step) out.push_back({x, y});
  return out;
}
std::vector<Cell> column(int x, int y1, int y2, int step) {
  std::vector<Cell> out;
  for (int y = y1; y <= y2; y += step) out.push_back({x, y});
  return out;
}
std::vector<Cell> join(std::vector<std::vector<Cell>> parts) {
  std::vector<Cell> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Built on the first call and then shared by reference. Map 16 has two entries, so a search by map
// must go through the whole list.
const std::vector<Inn>& inns() {
  static const std::vector<Inn> all = {
      {13, {59, 13}, join({row(52, 64, 3, 18), row(52, 64, 3, 24), row(52, 64, 3, 26)})},
      {14, {53, 17}, join({column(40, 17, 23, 2), column(61, 17, 23, 2), row(41, 61, 2, 33), row(40, 48, 2, 25),
                           row(53, 61, 2, 25)})},
      {16, {28, 54}, join({row(9, 23, 2, 62), row(9, 27, 2, 70)})},
      {16, {20, 84}, join({row(18, 30, 2, 74), row(22, 30, 2, 82), column(9, 74, 92, 2), column(17, 86, 92, 2)})},
      {17, {43, 22}, row(12, 34, 2, 22)},
  };
  return all;
}

const Harbour* harbour_of(int map) {
  // The closing record carries town map 99, so the search stops at the first value above 98.
  for (int i = 0; i < tr_ships_records && tr_ships[i].town_map <= 98; ++i)
    if (tr_ships[i].town_map == map) return &tr_ships[i];
  return nullptr;
}

// --- the maps ---------------------------------------------------------------

TEST(TownMaps, HoldOnlyTownCodes) {
  // The test below starts at index 0, so the unused row and column must hold permitted codes as
  // well.
  const std::set<int> allowed = {1, 2, 3, 4, 6, 7, 8, 9, 14, 15, 20, 21, 22, 23, 26, 27, 28, 29, 30, 33,
                                 10, 13, 16, 18, 19, 176, 178};
  for (int m = kFirstTown; m <= kLastTown; ++m)
    for (int y = 0; y <= 100; ++y)
      for (int x = 0; x <= 100; ++x)
        ASSERT_TRUE(allowed.count(cell(m, x, y))) << where(m, {x, y}) << " holds " << cell(m, x, y);
}

TEST(TownMaps, HaveRoomForInhabitantsAndFlagstonesForBlinking) {
  for (int m = kFirstTown; m <= kLastTown; ++m) {
    int stands = 0;
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x) stands += stand(cell(m, x, y));
    EXPECT_GE(stands, 600) << "map " << m << ": inhabitants should spread through the streets";
    // A blink lands on a flagstone (7) within eleven cells on each axis, inside 2..98.
    for (int y = 2; y <= 98; ++y)
      for (int x = 2; x <= 98; ++x) {
        // Every cell that can be entered is a possible starting point for a blink; blocked cells
        // are skipped.
        if (!enterable(cell(m, x, y))) continue;
        bool found = false;
        // The search window is clipped to 2..98: from (5, 50) it covers x 2 to 16 and y 39 to 61.
        // Both loops end at the first flagstone.
        for (int fy = std::max(2, y - 11); fy <= std::min(98, y + 11) && !found; ++fy)
          for (int fx = std::max(2, x - 11); fx <= std::min(98, x + 11) && !found; ++fx) found = cell(m, fx, fy) == 7;
        ASSERT_TRUE(found) << where(m, {x, y}) << ": no flagstone within a blink";
      }
  }
}

TEST(TownMaps, VillageIsEnteredFromTheFootbridge) {
  // Checked separately because walk_from accepts its start unseen.
  EXPECT_TRUE(enterable(cell(kVillage, 50, 2)));
  Grid seen = walk_from(kVillage, {50, 2}, walkable);
  int houses_reached = 0, flagstones_lost = 0;
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x) {
      // Counts closed doors reached, not buildings. The walk must use walkable for this, since
      // enterable would stop in front of every door.
      if (cell(kVillage, x, y) == 22 && seen[x][y]) ++houses_reached;
      if (cell(kVillage, x, y) == 7 && !seen[x][y]) ++flagstones_lost;
    }
  EXPECT_GT(houses_reached, 10);
  EXPECT_EQ(flagstones_lost, 0) << "a teleport could strand the character";
  EXPECT_TRUE(seen[50][1] || seen[1][50] || seen[100][50]) << "no way out of the village";
}

// --- the cities -------------------------------------------------------------

TEST(Cities, AreTheNineOfTheWorld) {
  struct Expected {
    const char* name;
    int region, x, y, map, fare;
  };
  const Expected nine[] = {{"Radon", 9, 72, 16, 14, 0},     {"Northwatch", 1, 46, 49, 13, 0},
                           {"Nichor", 2, 30, 60, 16, 0},    {"Oldeford", 3, 55, 40, 17, 0},
                           {"Sandhold", 5, 50, 50, 14, 0},  {"Marduk", 7, 40, 30, 17, 0},
                           {"Larkport", 8, 60, 70, 13, 0},  {"Talgon", 10, 45, 55, 16, 0},
                           {"Elvenhold", 11, 50, 35, 14, 2500}};
  // The loop below reads the first nine records of links directly, so the cities must open the
  // table in exactly this order.
  ASSERT_EQ(towns().size(), 9u);
  int dear = 0;
  for (int i = 0; i < 9; ++i) {
    const Place& p = links[i];
    SCOPED_TRACE(nine[i].name);
    EXPECT_EQ(text(p.name), nine[i].name);
    EXPECT_EQ(p.kind, 5);
    EXPECT_EQ(p.quest_order, 0);
    EXPECT_EQ(p.quest_item, 0);
    EXPECT_EQ(p.region, nine[i].region);
    EXPECT_EQ(p.x, nine[i].x);
    EXPECT_EQ(p.y, nine[i].y);
    EXPECT_EQ(p.map_or_difficulty, nine[i].map);
    EXPECT_EQ(p.fare, nine[i].fare);
    dear += p.fare == 2500;
  }
  EXPECT_EQ(dear, 1);
}

TEST(Cities, AreEnteredInsideTheirWalls) {
  for (const Place* t : towns()) {
    // For a city this field holds the number of its town map, which is why it can be passed
    // straight to cell.
    const int m = t->map_or_difficulty;
    const Cell e{t->entry_x, t->entry_y};
    SCOPED_TRACE(std::string(t->name) + " at " + where(m, e));
    ASSERT_TRUE(in_play(e));
    EXPECT_FALSE(on_edge(e)) << "the character would leave at once";
    EXPECT_TRUE(enterable(cell(m, e.first, e.second)));
    // With the check above, the entry must be a code that can be entered but is not 1, 7 or 15,
    // the codes where inhabitants are put down.
    EXPECT_FALSE(stand(cell(m, e.first, e.second))) << "an inhabitant may be standing there";
    Grid seen = walk_from(m, e, walkable);
    bool way_out = false;
    for (int i = 1; i <= 100; ++i) way_out |= seen[i][1] || seen[i][100] || seen[1][i] || seen[100][i];
    EXPECT_TRUE(way_out) << "no gate leads out";
  }
}

TEST(Merchants, AreOneHundredFiftyOneInTheNineCities) {
  ASSERT_EQ(content_records(shops_records), 151);
  // The closing record stands directly behind the 151 counted ones; shops_of stops at its kind
  // 999.
  EXPECT_EQ(shops[151].kind, 999);
  EXPECT_EQ(text(shops[151].name), "EOL");
  size_t counted = 0;
  for (const Place* t : towns()) counted += shops_of(*t).size();
  for (int i = 0; i < 151; ++i) {
    const Shop& s = shops[i];
    const std::string name = text(s.name);
    SCOPED_TRACE(validation::label("shops", i, name));
    EXPECT_GE(s.kind, 0);
    EXPECT_LE(s.kind, 17);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 39u) << "it must fit its field with the closing NUL";
    const bool village = s.region == 0 && s.land_x == 0 && s.land_y == 0;
    EXPECT_TRUE(village || town_at(s.region, s.land_x, s.land_y)) << "no city at its site";
  }
  // The cities have distinct sites, so no merchant is counted for two of them, and a sum of 151
  // leaves none without a city.
  EXPECT_EQ(counted, 151u) << "every merchant belongs to a city";
}

TEST(Merchants, EveryCityHasTheUsualServices) {
  // Kinds 9, 10, 14 and 15 are not asked of every city. Kind 10 is tied to the harbours below, and
  // the last loop requires the others to occur at least once somewhere.
  const int everyday[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 16, 17};
  std::set<int> kinds_seen;
  for (const Place* t : towns()) {
    SCOPED_TRACE(t->name);
    std::multiset<int> kinds;
    for (const Shop* s : shops_of(*t)) kinds.insert(s->kind), kinds_seen.insert(s->kind);
    for (int k : everyday) EXPECT_TRUE(kinds.count(k)) << "no merchant of kind " << k;
    const int m = t->map_or_difficulty;
    EXPECT_EQ(kinds.count(10) > 0, harbour_of(m) != nullptr) << "travel agencies stand in the harbour cities";
    for (const Inn& inn : inns())
      if (inn.map == m) {
        bool tavern = false;
        // The tavern must stand exactly on the counter cell. Cities sharing a map each need their
        // own record there: both Nichor and Talgon need taverns at (28, 54) and (20, 84) on map
        // 16.
        for (const Shop* s : shops_of(*t)) tavern |= s->kind == 8 && Cell{s->x, s->y} == inn.counter;
        EXPECT_TRUE(tavern) << "no tavern at the inn " << where(m, inn.counter);
      }
  }
  for (int k = 0; k <= 17; ++k) EXPECT_TRUE(kinds_seen.count(k)) << "kind " << k << " is nowhere";
}

TEST(Merchants, StandAtDoorsAStepFromTheStreet) {
  for (const Place* t : towns()) {
    const int m = t->map_or_difficulty;
    std::vector<const Shop*> mine = shops_of(*t);
    for (const Shop* s : mine) {
      const Cell c{s->x, s->y};
      SCOPED_TRACE(std::string(t->name) + ", " + s->name + " at " + where(m, c));
      // Has to come before the cell lookups, which would read outside the map for a bad position.
      ASSERT_TRUE(in_play(c));
      EXPECT_FALSE(on_edge(c));
      EXPECT_FALSE(stand(cell(m, c.first, c.second))) << "an inhabitant would be overwritten" << picture(m, c);
      EXPECT_TRUE(has_enterable_neighbour(m, c)) << picture(m, c);
    }
    // Each pair is compared once and only within one city, because merchants of different cities
    // on the same map may stand on the same cell.
    for (size_t i = 0; i < mine.size(); ++i)
      for (size_t j = i + 1; j < mine.size(); ++j)
        EXPECT_GE(apart({mine[i]->x, mine[i]->y}, {mine[j]->x, mine[j]->y}), 3)
            << t->name << ": " << mine[i]->name << " and " << mine[j]->name << " share a doorstep";
  }
}

TEST(Inns, HaveRoomsInsideTheTown) {
  for (const Inn& inn : inns())
    for (Cell r : inn.rooms) {
      SCOPED_TRACE(where(inn.map, r));
      EXPECT_FALSE(on_edge(r));
      const int code = cell(inn.map, r.first, r.second);
      EXPECT_TRUE(code == 29 || code == 15) << "a room is a bed or floor" << picture(inn.map, r);
    }
}

TEST(Houses, AreTwoOnOfferInCities) {
  ASSERT_EQ(content_records(forsale_records), 2);
  EXPECT_EQ(forsale[2].site[0], 999);
  // A multiset makes the order of the two offers irrelevant while still requiring both prices.
  std::multiset<double> prices = {forsale[0].price, forsale[1].price};
  EXPECT_EQ(prices, (std::multiset<double>{150000.0, 300000.0}));
  for (int i = 0; i < 2; ++i) {
    const HouseOffer& h = forsale[i];
    const Place* t = town_at(h.site[0], h.site[1], h.site[2]);
    ASSERT_NE(t, nullptr) << "house " << i << " is not in a city";
    const int m = t->map_or_difficulty;
    const Cell door{h.site[3], h.site[4]};
    SCOPED_TRACE(std::string(t->name) + " " + where(m, door));
    ASSERT_TRUE(in_play(door));
    EXPECT_FALSE(on_edge(door));
    EXPECT_TRUE(has_enterable_neighbour(m, door));
    EXPECT_FALSE(stand(cell(m, door.first, door.second)));
    for (const Shop* s : shops_of(*t))
      EXPECT_GE(apart(door, {s->x, s->y}), 3) << "the house door is within reach of " << s->name;
  }
}

TEST(Harbours, AreTheTwoMooringsOnOpenWater) {
  ASSERT_EQ(content_records(tr_ships_records), 2);
  // The third row is the closing record, whose 99 ends the search in harbour_of.
  const int expected[3][3] = {{13, 47, 98}, {16, 60, 83}, {99, 99, 99}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tr_ships[i].town_map, expected[i][0]);
    EXPECT_EQ(tr_ships[i].x, expected[i][1]);
    EXPECT_EQ(tr_ships[i].y, expected[i][2]);
  }
  for (int i = 0; i < 2; ++i) {
    const Harbour& h = tr_ships[i];
    const Cell c{h.x, h.y};
    SCOPED_TRACE(where(h.town_map, c));
    EXPECT_EQ(cell(h.town_map, h.x, h.y), 4) << "a ship is moored on water";
    EXPECT_TRUE(has_enterable_neighbour(h.town_map, c)) << "nowhere to board from";
    // Follows water cells only, so the mooring must be joined to the map's edge by water, diagonal
    // steps included.
    Grid sea = walk_from(h.town_map, c, is_water);
    bool open_sea = false;
    for (int k = 1; k <= 100; ++k) open_sea |= sea[k][1] || sea[k][100] || sea[1][k] || sea[100][k];
    EXPECT_TRUE(open_sea) << "the water does not lead out of town";
  }
}

// Everything a visitor needs lies on foot from the gate the city is entered by.
TEST(Cities, EverythingIsReachableFromTheGate) {
  for (const Place* t : towns()) {
    const int m = t->map_or_difficulty;
    // Closed doors may be opened on the way but jammed ones (33) may not, so nothing needed can
    // lie behind a jammed door alone.
    Grid seen = walk_from(m, {t->entry_x, t->entry_y}, walkable);
    SCOPED_TRACE(t->name);
    for (const Shop* s : shops_of(*t))
      EXPECT_TRUE(within_reach(seen, {s->x, s->y})) << s->name << picture(m, {s->x, s->y});
    for (const HouseOffer* h : houses_of(*t))
      EXPECT_TRUE(within_reach(seen, {h->site[3], h->site[4]})) << "house door";
    for (const Inn& inn : inns()) {
      if (inn.map != m) continue;
      // A guest wakes up in the room itself, so being next to it is not enough. Every cell on the
      // walk can be crossed in both directions, so a room reached from the gate also has a way
      // back to it.
      for (Cell r : inn.rooms) EXPECT_TRUE(seen[r.first][r.second]) << "room " << where(m, r);
    }
    // Cities without a harbour get a null pointer here and skip the check.
    if (const Harbour* h = harbour_of(m)) {
      EXPECT_TRUE(within_reach(seen, {h->x, h->y})) << "the harbour";
    }
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x) {
        if (cell(m, x, y) != 7) continue;
        ASSERT_TRUE(seen[x][y]) << "a teleport could strand the character at " << where(m, {x, y});
      }
  }
}

}  // namespace
