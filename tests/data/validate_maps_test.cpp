// Checks of the overland, the Realm of Eshter and the dungeon places: the cell
// codes each map may hold, the places matching their cells, the quest values,
// and that the world can be walked from the start as the quest intends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

constexpr int kRegions = 12;
constexpr int kEshter = 18;
constexpr int kFirstDungeon = 9;
constexpr int kDungeons = 60;

// The quests whose items grant a way over water (the folding boat) and flight.
constexpr int kBoatQuest = 20;
constexpr int kFlightQuest = 40;

// Callers give x first although the array wants y first. The reach tables below are indexed x
// first, so going through here keeps the two orders apart.
int cell(int map, int x, int y) { return maps[map][y][x]; }  // stored row by row

std::vector<const Place*> places() {
  std::vector<const Place*> out;
  for (int i = 0; i < validation::content_records(links_records); ++i) out.push_back(&links[i]);
  return out;
}

std::string name_of(const Place& p) { return validation::text(p.name); }

std::string where(int map, int x, int y) {
  return "map " + std::to_string(map) + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// --- a walk over the twelve regions, crossing edges as the overland does ---

enum class Means { foot, boat, flight };

// The three sets of cells nest: whatever can be walked can also be crossed with the boat, and
// whatever the boat crosses can be flown over. Code 4 stops a walker, code 3 stops both walker and
// boat, and nothing stops flight.
bool passes(int code, Means means) {
  switch (means) {
    case Means::foot: return code != 3 && code != 4;
    case Means::boat: return code != 3;  // the folding boat carries over water
    case Means::flight: return true;
  }
  return false;
}

struct Spot {
  int region, x, y;
};

// One step from (r, x, y): leaving a region's edge enters its neighbour at the
// facing edge; the outer edge of the world holds the walker back.
Spot step(Spot s, int dx, int dy) {
  s.x += dx;
  s.y += dy;
  // The regions form three rows of four, with 1 to 4 at the top. Stepping diagonally off (100,
  // 100) in region 6 first gives region 10 with y = 1, then region 11 with x = 1. Adding or taking
  // 4 leaves region % 4 alone, so the column tests still hold after a change of row.
  if (s.y == 0 && s.region > 4) s.region -= 4, s.y = 100;
  if (s.y == 101 && s.region <= 8) s.region += 4, s.y = 1;
  if (s.x == 101 && s.region % 4 != 0) s.region += 1, s.x = 1;
  if (s.x == 0 && s.region % 4 != 1) s.region -= 1, s.x = 100;
  // At the world's outer edge a diagonal step slides along it: from (1, 50) in region 1, moving by
  // (-1, +1) ends at (1, 51).
  s.x = std::clamp(s.x, 1, 100);
  s.y = std::clamp(s.y, 1, 100);
  return s;
}

using Reach = std::vector<std::array<std::array<bool, 101>, 101>>;

Reach reach_from(Spot start, Means means) {
  Reach seen(kRegions + 1);
  std::deque<Spot> todo{start};
  seen[start.region][start.x][start.y] = true;
  while (!todo.empty()) {
    Spot s = todo.front();
    todo.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Spot n = step(s, dx, dy);
        // The step with dx and dy both 0 is dropped here because its cell is already marked.
        // Marking a cell when it is queued, not when it is taken out, keeps it from being queued
        // twice.
        if (seen[n.region][n.x][n.y] || !passes(cell(n.region, n.x, n.y), means)) continue;
        seen[n.region][n.x][n.y] = true;
        todo.push_back(n);
      }
  }
  return seen;
}

const Spot kStart{9, 73, 16};
const Spot kGateway{12, 80, 78};

// --- the maps ----------------------------------------------------------------

TEST(RegionMaps, MapZeroIsACopyOfMapOne) {
  for (int y = 0; y <= 100; ++y)
    for (int x = 0; x <= 100; ++x) ASSERT_EQ(cell(0, x, y), cell(1, x, y)) << where(0, x, y);
}

TEST(RegionMaps, HoldOnlyOverlandCodesAndPlainsAlongTheTopRow) {
  const std::set<int> allowed{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 17, 20, 177, 10, 13, 14, 15, 19};
  for (int m = 1; m <= kRegions; ++m) {
    for (int x = 0; x <= 100; ++x) EXPECT_EQ(cell(m, x, 0), 1) << where(m, x, 0);
    for (int y = 0; y <= 100; ++y)
      for (int x = 0; x <= 100; ++x)
        ASSERT_TRUE(allowed.count(cell(m, x, y))) << where(m, x, y) << " holds " << cell(m, x, y);
  }
}

TEST(RegionMaps, EveryCityAndDungeonCellHasItsPlaceAndBack) {
  std::set<std::array<int, 4>> recorded;
  for (const Place* p : places()) {
    ASSERT_TRUE(p->kind == 5 || p->kind == 11) << name_of(*p);
    // The range checks stop the test at once, because region and coordinates are used as array
    // indices right after them.
    ASSERT_TRUE(p->region >= 1 && p->region <= kRegions) << name_of(*p);
    ASSERT_TRUE(p->x >= 1 && p->x <= 100 && p->y >= 1 && p->y <= 100) << name_of(*p);
    EXPECT_EQ(cell(p->region, p->x, p->y), p->kind) << name_of(*p) << " at " << where(p->region, p->x, p->y);
    EXPECT_TRUE(recorded.insert({p->region, p->x, p->y, p->kind}).second) << "two places on " << name_of(*p);
  }
  for (int m = 1; m <= kRegions; ++m)
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x) {
        int c = cell(m, x, y);
        if (c == 5 || c == 11) {
          EXPECT_TRUE(recorded.count({m, x, y, c})) << "no place for " << where(m, x, y);
        }
        if (c == 17) {
          for (int kind : {5, 11}) EXPECT_FALSE(recorded.count({m, x, y, kind})) << "place on village " << where(m, x, y);
        }
      }
}

TEST(RegionMaps, StartAndGatewaySitesAreOpenGround) {
  for (Spot s : {kStart, kGateway}) {
    int c = cell(s.region, s.x, s.y);
    EXPECT_TRUE(passes(c, Means::foot)) << where(s.region, s.x, s.y);
    // passes() lets a walker onto these codes, so they have to be ruled out separately.
    EXPECT_TRUE(c != 5 && c != 11 && c != 17 && c != 12) << where(s.region, s.x, s.y);
  }
}

TEST(RegionMaps, HarbourCitiesLieOnOneSea) {
  // Every harbour's water is part of the same body of water, so a ship can
  // sail between all of them.
  std::set<std::array<int, 3>> first_sea;
  bool have_sea = false;
  for (const Place* p : places()) {
    // Of the city records, those with 13 or 16 here count as harbours.
    if (p->kind != 5 || (p->map_or_difficulty != 13 && p->map_or_difficulty != 16)) continue;
    std::deque<Spot> todo;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        Spot n = step({p->region, p->x, p->y}, dx, dy);
        if (cell(n.region, n.x, n.y) == 4) todo.push_back(n);
      }
    ASSERT_FALSE(todo.empty()) << name_of(*p) << " has no water beside it";
    // The first harbour floods its sea into first_sea; later ones look up one neighbouring water
    // cell there. Neighbours come from step() both times, so water across a region edge counts
    // too.
    if (have_sea) {
      Spot w = todo.front();
      EXPECT_TRUE(first_sea.count({w.region, w.x, w.y})) << name_of(*p) << " is on another sea";
      continue;
    }
    have_sea = true;
    while (!todo.empty()) {
      Spot s = todo.front();
      todo.pop_front();
      // Cells are marked when taken out, so one may be queued several times; the failed insert
      // drops the repeats.
      if (!first_sea.insert({s.region, s.x, s.y}).second) continue;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          Spot n = step(s, dx, dy);
          if (cell(n.region, n.x, n.y) == 4 && !first_sea.count({n.region, n.x, n.y})) todo.push_back(n);
        }
    }
  }
  // Without this, a table with no harbour would pass with nothing checked.
  EXPECT_TRUE(have_sea);
}

TEST(RegionMaps, EveryPlaceCanBeReachedWithWhatTheQuestHasGivenBeforeIt) {
  const Reach foot = reach_from(kStart, Means::foot);
  const Reach boat = reach_from(kStart, Means::boat);
  const Reach flight = reach_from(kStart, Means::flight);
  for (const Place* p : places()) {
    bool on_foot = foot[p->region][p->x][p->y];
    if (p->kind == 5) {
      EXPECT_TRUE(on_foot) << name_of(*p) << " cannot be walked to";
      continue;
    }
    int q = p->quest_order;
    // The comparison is strict because the item belongs to the quest itself: the dungeon of quest
    // 20 must be reachable on foot, and 21 is the first that may need the boat. In the same way
    // flight counts from 41.
    bool by_boat = q > kBoatQuest && boat[p->region][p->x][p->y];
    bool flying = q > kFlightQuest && flight[p->region][p->x][p->y];
    EXPECT_TRUE(on_foot || by_boat || flying) << name_of(*p) << " (quest " << q << ") is out of reach";
  }
  // Villages have no place records, so they are looked up on the maps themselves.
  for (int m = 1; m <= kRegions; ++m)
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x)
        if (cell(m, x, y) == 17) {
          EXPECT_TRUE(foot[m][x][y]) << "village at " << where(m, x, y);
        }
  // The Gateway opens only with the items of quests beyond the one that grants flight.
  EXPECT_TRUE(flight[kGateway.region][kGateway.x][kGateway.y]);
}

TEST(RegionMaps, TheSealedPlacesReallyNeedTheirMeans) {
  // Islands wait for the boat and the ringed valley for flight: a walker who
  // gets there early would skip the quest's order.
  const Reach foot = reach_from(kStart, Means::foot);
  const Reach boat = reach_from(kStart, Means::boat);
  int need_boat = 0, need_flight = 0;
  for (const Place* p : places()) {
    if (p->kind != 11 || foot[p->region][p->x][p->y]) continue;
    if (boat[p->region][p->x][p->y])
      ++need_boat;
    else
      ++need_flight;
  }
  EXPECT_GT(need_boat, 0);
  EXPECT_GT(need_flight, 0);
  EXPECT_FALSE(boat[kGateway.region][kGateway.x][kGateway.y]);
}

// --- the Realm of Eshter ------------------------------------------------------

bool eshter_enterable(int code) {
  // Of these codes, the map test below allows just 3 and 4 in the realm, so those two are the
  // barriers its search can meet.
  return code != 3 && code != 4 && code != 21 && code != 22 && code != 30 && code != 33;
}

TEST(RealmOfEshter, OneWayDownReachableFromTheArrival) {
  const std::set<int> allowed{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 20};
  int cities = 0, stands = 0;
  for (int y = 0; y <= 100; ++y)
    for (int x = 0; x <= 100; ++x) {
      int c = cell(kEshter, x, y);
      ASSERT_TRUE(allowed.count(c)) << where(kEshter, x, y) << " holds " << c;
      cities += c == 5;
      if (x >= 1 && y >= 1) stands += c == 1 || c == 2 || c == 7 || c == 9;
    }
  EXPECT_EQ(cities, 1);
  EXPECT_GE(stands, 60);

  int arrival = cell(kEshter, 78, 89);
  EXPECT_TRUE(eshter_enterable(arrival));
  // The arrival must be a cell that can be entered yet has none of the four codes counted as
  // standing ground above.
  EXPECT_TRUE(arrival != 1 && arrival != 2 && arrival != 7 && arrival != 9) << "a group could stand on the arrival";

  std::array<std::array<bool, 101>, 101> seen{};
  std::deque<std::pair<int, int>> todo{{78, 89}};
  seen[78][89] = true;
  bool found = false;
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    found |= cell(kEshter, x, y) == 5;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        int nx = x + dx, ny = y + dy;
        // The realm is searched as a single map, so its edges end the search here instead of
        // leading into a neighbour through step().
        if (nx < 1 || ny < 1 || nx > 100 || ny > 100 || seen[nx][ny]) continue;
        if (!eshter_enterable(cell(kEshter, nx, ny))) continue;
        seen[nx][ny] = true;
        todo.push_back({nx, ny});
      }
  }
  EXPECT_TRUE(found) << "the way down cannot be reached from the arrival";
}

TEST(RealmOfEshter, BareGroundLiesWithinABlinkOfEveryOpenCell) {
  for (int y = 2; y <= 98; ++y)
    for (int x = 2; x <= 98; ++x) {
      if (!eshter_enterable(cell(kEshter, x, y))) continue;
      bool near = false;
      // The window reaches 11 cells each way and is clipped to 2..98: for (5, 50) it covers x 2 to
      // 16 and y 39 to 61. Setting near ends both loops.
      for (int j = std::max(2, y - 11); j <= std::min(98, y + 11) && !near; ++j)
        for (int i = std::max(2, x - 11); i <= std::min(98, x + 11) && !near; ++i) near = cell(kEshter, i, j) == 7;
      ASSERT_TRUE(near) << "no bare ground near " << where(kEshter, x, y);
    }
}

// --- the dungeon records --------------------------------------------------------

TEST(DungeonPlaces, SixtyQuestsInOrderWithRisingDifficulty) {
  // The dungeons fill records 9 to 68 and the closing record is 69, so at least 70 records must
  // exist before that one is read.
  ASSERT_GE(links_records, kFirstDungeon + kDungeons + 1);
  EXPECT_EQ(links[kFirstDungeon + kDungeons].region, 99);
  std::vector<const Place*> by_order(kDungeons + 1, nullptr);
  for (int i = kFirstDungeon; i < kFirstDungeon + kDungeons; ++i) {
    const Place& p = links[i];
    ASSERT_EQ(p.kind, 11) << "record " << i;
    ASSERT_TRUE(p.quest_order >= 1 && p.quest_order <= kDungeons) << name_of(p);
    // Sixty records with orders from 1 to 60 and no repeats leave no order unused.
    EXPECT_EQ(by_order[p.quest_order], nullptr) << "quest order " << p.quest_order << " twice";
    by_order[p.quest_order] = &p;
    EXPECT_TRUE(p.map_or_difficulty >= 1 && p.map_or_difficulty <= 255) << name_of(p);
  }
  for (int q = 2; q <= kDungeons; ++q)
    EXPECT_GE(by_order[q]->map_or_difficulty, by_order[q - 1]->map_or_difficulty) << name_of(*by_order[q]);
  EXPECT_LE(by_order[1]->map_or_difficulty, 2);
  EXPECT_GE(by_order[kDungeons]->map_or_difficulty, 25);
}

TEST(DungeonPlaces, QuestValuesFollowTheNumberingRule) {
  std::set<int> values;
  for (const Place* p : places()) {
    if (p->kind != 11) continue;
    int q = p->quest_order;
    // Quests divisible by 3 take a value above 1000: quest 21 must hold 1021, while quest 20 holds
    // 420.
    EXPECT_EQ(p->quest_item, q % 3 == 0 ? 1000 + q : 400 + q) << name_of(*p);
    values.insert(p->quest_item);
  }
  // The quest items the rules give powers to, from the compass to the Gateway keys.
  for (int link : {401, 410, 420, 434, 440, 455, 458, 459}) EXPECT_TRUE(values.count(link)) << link;
}

TEST(DungeonPlaces, TheTrioAndTheDeepestDungeon) {
  // These are record indices, not quest orders. Quest values 0 and 1000 fall outside both accepted
  // ranges.
  for (int k : {24, 37, 51}) {
    EXPECT_EQ(links[k].kind, 11) << "record " << k;
    int v = links[k].quest_item;
    EXPECT_TRUE((v >= 1 && v <= 999) || (v >= 1001 && v <= 1999)) << "record " << k << " can never be completed";
  }
  int at_16_28 = 0;
  // The region is not compared, so exactly one place in the whole world may sit at (16, 28), and
  // it must be a dungeon.
  for (const Place* p : places())
    if (p->x == 16 && p->y == 28) {
      ++at_16_28;
      EXPECT_EQ(p->kind, 11) << name_of(*p);
    }
  EXPECT_EQ(at_16_28, 1);
  for (int m = 1; m <= kRegions; ++m) {
    // A village there would escape the record check above, having no place record.
    int c = cell(m, 16, 28);
    if (c == 17) ADD_FAILURE() << "a village at " << where(m, 16, 28);
  }
}

}  // namespace
