/*
 * Builds whole dungeon and Gateway levels from fixed seeds and checks what must hold for each of
 * them: stairs, walls, reachability, monster groups, traps and prizes. The fixture first puts the
 * player at a place and depth, then build seeds the generator and calls make_map, which fills
 * player.map, player.floor and player.map_mon. The helpers above the fixture read that global
 * state, so they describe the latest level built. Further tests cover the stored Gateway map and
 * copyMap.
 */
#include "dungeon/level_generation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/level_joining.h"
#include "dungeon/stocking.h"
#include "game/game.h"
#include "frame/random.h"

namespace {

// links records used below: a dungeon with a quest item, one with a lore
// book, and a town.
constexpr int kMillersCellar = 9;   // quest item link 401
// On the map the book shows as 2003, its number plus 1000.
constexpr int kFoxHollow = 11;      // lore book 1003
constexpr int kRadon = 0;           // a town

// Row and column 0 of the array are left out, as the playable map runs from 1 to 100.
int count_code(int code) {
  int n = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) n += player.map[x][y] == code ? 1 : 0;
  return n;
}

int count_range(int lo, int hi) {
  int n = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) n += player.map[x][y] >= lo && player.map[x][y] <= hi ? 1 : 0;
  return n;
}

// Cells come column by column, so the first one has the lowest x.
std::vector<Cell> cells_of(int code) {
  std::vector<Cell> found;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.map[x][y] == code) found.push_back({x, y});
  return found;
}

// Every cell but wall can be stepped on (doors are opened, force fields and
// traps cost something but let the character through).
int unreachable_open_cells(Cell from) {
  // Static to keep the large grid off the stack; for that reason it has to be cleared at every
  // call.
  static bool reached[kMapSize][kMapSize];
  std::memset(reached, 0, sizeof reached);
  std::deque<Cell> queue{from};
  // A cell is marked when it enters the queue, not when it leaves, so none is queued twice.
  reached[from.x][from.y] = true;
  while (!queue.empty()) {
    const Cell c = queue.front();
    queue.pop_front();
    // Steps go in the four straight directions only; two areas that touch just at a corner count
    // as separate.
    const Cell next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
    for (const Cell n : next) {
      // The bounds test must come before the arrays are read.
      if (n.x < 1 || n.x > 100 || n.y < 1 || n.y > 100) continue;
      if (reached[n.x][n.y] || player.map[n.x][n.y] == kWallCell) continue;
      reached[n.x][n.y] = true;
      queue.push_back(n);
    }
  }
  // Counts the open cells that the search never reached; 0 means that the whole level hangs
  // together.
  int missed = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      missed += player.map[x][y] != kWallCell && !reached[x][y] ? 1 : 0;
  return missed;
}

bool outer_rings_are_wall() {
  for (int i = 1; i <= 100; ++i)
    for (int edge : {1, 2, 99, 100})
      if (player.map[edge][i] != kWallCell || player.map[i][edge] != kWallCell) return false;
  return true;
}

// The codes a built level may hold.
bool known_level_code(int code) {
  // A monster group stands on the map as its negated number.
  if (code >= -kGroups && code <= -1) return true;
  switch (code) {
    case kFloorCell: case kWallCell: case kClosedDoorCell: case kDownStairsCell:
    case kUpStairsCell: case kFireWallCell: case kWaterWallCell: case kForceFieldCell:
    case kAltarCell: case kFirstItemCell:
      return true;
    // The ranges are the traps, the runestones and the lore books.
    default:
      return (code >= 801 && code <= 804) || (code >= 904 && code <= 910) ||
             (code >= 2000 && code <= 2999);
  }
}

bool group_cells_match_leaders() {
  // Group g shows as exactly one cell when its leader, member 1, has hit points, and as none
  // otherwise.
  for (int g = 1; g <= kGroups; ++g) {
    const int cells = count_code(-g);
    const bool alive = player.map_mon[1][g].hp > 0;
    if (cells != (alive ? 1 : 0)) return false;
  }
  return true;
}

class LevelGenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    enter_dungeon(kMillersCellar);
  }

  static void enter_dungeon(int link) {
    player.cur_link = link;
    player.difficulty = static_cast<byte>(links[link].map_or_difficulty);
    player.place_x = static_cast<byte>(links[link].x);
    player.place_y = static_cast<byte>(links[link].y);
    player.quest_state = ' ';
    player.dlevel = 1;
    // 'N' marks each quest as still open, which lets the deepest level hold its quest item.
    std::memset(player.quest, 'N', sizeof player.quest);
  }

  static void enter_gateway(int level) {
    player.quest_state = '*';
    player.cur_link = 99;
    player.difficulty = 25;
    player.dlevel = static_cast<byte>(level);
  }

  // Seeding directly before the build makes the level depend only on the seed and the player's
  // state.
  static void build(unsigned seed) {
    set_random_seed(seed);
    make_map();
  }
};

// Each seed gets its own dungeon level and difficulty, and every eighth one
// a generated level of the Gateway, so the thousand levels cover them all.
TEST_F(LevelGenerationTest, ManySeedsGiveWholeLevelsWithTheirStairs) {
  // Level 4 is missing because it comes from a stored map and has a test of its own.
  const int gateway_levels[] = {1, 2, 3, 5};
  int altars = 0;
  int runestones = 0;
  for (unsigned seed = 1; seed <= 1200; ++seed) {
    const bool gateway = seed % 8 == 0;
    if (gateway) {
      // Seed 8 gives entry 1, which is level 2, and seed 32 gives entry 0, which is level 1.
      enter_gateway(gateway_levels[(seed / 8) % 4]);
    } else {
      // Seed 61 gives record 10 at level 2.
      enter_dungeon(9 + static_cast<int>(seed % 60));
      player.dlevel = static_cast<byte>(1 + seed % 10);
    }
    build(seed);
    SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(player.dlevel) +
                 (gateway ? " of the Gateway" : ""));

    // Two stairs lead down from each level but the last, which is level 5 in the Gateway and level
    // 10 elsewhere.
    const int downs = gateway ? (player.dlevel < 5 ? 2 : 0) : (player.dlevel < 10 ? 2 : 0);
    ASSERT_EQ(count_code(kDownStairsCell), downs);
    ASSERT_EQ(count_code(kUpStairsCell), gateway ? 0 : 2);
    ASSERT_TRUE(outer_rings_are_wall());

    const std::vector<Cell> ups = cells_of(kUpStairsCell);
    const std::vector<Cell> floor = cells_of(kFloorCell);
    // Stops a nearly empty level here, before the next line takes the first floor cell.
    ASSERT_GT(floor.size(), 1000u);
    // Gateway levels have no stairs up, so there the search starts from any floor cell; in a
    // connected level the start makes no difference.
    ASSERT_EQ(unreachable_open_cells(ups.empty() ? floor.front() : ups.front()), 0);

    ASSERT_TRUE(group_cells_match_leaders());
    if (!gateway) {  // Eshter's field may cover a trap
      const int traps = count_range(801, 804);
      // The division drops the remainder: level 10 at difficulty 2 has 3 + 4 + 5 = 12 traps.
      ASSERT_EQ(traps, player.dlevel / 3 + 2 * player.difficulty + 5);
    }
    const int altar = count_code(kAltarCell);
    const int stone = count_range(904, 910);
    ASSERT_LE(altar, 1);
    ASSERT_LE(stone, 1);
    altars += altar;
    runestones += stone;
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) {
        ASSERT_TRUE(known_level_code(player.map[x][y])) << x << "," << y << ": " << player.map[x][y];
        ASSERT_EQ(player.seen[x][y], 0);
      }
  }
  // One level in a hundred has an altar, one in five a runestone.

  EXPECT_GE(altars, 4);
  // Over 1200 levels those rates give about 12 altars and 240 runestones; the bounds leave wide
  // room for chance on both sides.
  EXPECT_LE(altars, 30);
  EXPECT_GE(runestones, 180);
  EXPECT_LE(runestones, 300);
}

TEST_F(LevelGenerationTest, TheSameSeedGivesTheSameLevel) {
  player.dlevel = 10;
  build(4242);
  std::vector<int> first(&player.map[0][0], &player.map[0][0] + kMapSize * kMapSize);
  // The monster groups are compared as raw bytes, so any difference in any field shows.
  std::vector<char> first_groups(sizeof player.map_mon);
  std::memcpy(first_groups.data(), player.map_mon, sizeof player.map_mon);

  build(4242);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), &player.map[0][0]));
  EXPECT_EQ(std::memcmp(first_groups.data(), player.map_mon, sizeof player.map_mon), 0);

  build(4243);
  // A third build with another seed has to differ, or a generator that ignored its seed would
  // pass.
  EXPECT_FALSE(std::equal(first.begin(), first.end(), &player.map[0][0]));
}

// The 3 x 3 force field around a prize at (x, y).
bool fenced(Cell c) {
  // All eight neighbours must be force field; the prize's own cell is skipped.
  for (int x = c.x - 1; x <= c.x + 1; ++x)
    for (int y = c.y - 1; y <= c.y + 1; ++y)
      if ((x != c.x || y != c.y) && player.map[x][y] != kForceFieldCell) return false;
  return true;
}

TEST_F(LevelGenerationTest, TheDeepestLevelHoldsTheOpenQuestItemBehindForceFields) {
  player.dlevel = 10;
  player.floor[5].type = 3;  // something left from the last level
  build(99);
  const std::vector<Cell> item = cells_of(kFirstItemCell);
  ASSERT_EQ(item.size(), 1u);
  EXPECT_TRUE(fenced(item[0]));
  EXPECT_EQ(player.floor[0].link, 401);
  EXPECT_NE(player.floor[0].type, 0);
  // The item left over in place 5 is gone, so the build clears the floor list before it lays the
  // prize in place 0.
  EXPECT_EQ(player.floor[5].type, 0);

  player.quest[kMillersCellar] = 'Y';
  // Emptied by hand, so that a type of 0 after the build shows that no quest item was laid again.
  player.floor[0] = Item{};
  build(99);
  EXPECT_EQ(count_code(kFirstItemCell), 0);
  EXPECT_EQ(count_code(kForceFieldCell), 0);
  EXPECT_EQ(player.floor[0].type, 0);

  player.quest[kMillersCellar] = 'N';
  // The quest is open again, but level 9 is not the deepest, so the item must still be missing.
  player.dlevel = 9;
  build(99);
  EXPECT_EQ(count_code(kFirstItemCell), 0);
}

TEST_F(LevelGenerationTest, ALoreBookLiesOnTheDeepestLevelOnEveryVisit) {
  enter_dungeon(kFoxHollow);
  player.dlevel = 10;
  // Unlike a quest item, the book does not depend on the quest byte, so both values must give the
  // same result.
  for (const byte found : {byte{'N'}, byte{'Y'}}) {
    player.quest[kFoxHollow] = found;
    build(7);
    const std::vector<Cell> book = cells_of(2003);
    ASSERT_EQ(book.size(), 1u) << "quest byte " << found;
    EXPECT_TRUE(fenced(book[0]));
  }
}

// Words of power can build a level while the character is in a town or the
// village; their records hold no dungeon's quest.
TEST_F(LevelGenerationTest, ALevelBuiltFromATownOrTheVillageHoldsNoQuestPrize) {
  // -1 is not an index into links, so the build must not look up a quest record for it.
  for (const int place : {kRadon, -1}) {
    player.cur_link = place;
    player.dlevel = 10;
    player.floor[0] = Item{};
    build(31);
    EXPECT_EQ(count_code(kForceFieldCell), 0) << "place " << place;
    EXPECT_EQ(count_code(kFirstItemCell), 0) << "place " << place;
    EXPECT_EQ(player.floor[0].type, 0) << "place " << place;
    EXPECT_EQ(count_code(kUpStairsCell), 2);
  }
}

TEST_F(LevelGenerationTest, TheFirstGatewayLevelsTurnTheirInnerWalls) {
  const struct {
    int level;
    int wall;
  } cases[] = {{1, kWaterWallCell}, {2, kFireWallCell}, {3, kForceFieldCell}};
  for (const auto& c : cases) {
    enter_gateway(c.level);
    build(500 + c.level);
    SCOPED_TRACE("Gateway level " + std::to_string(c.level));
    EXPECT_STREQ(player.place_name, "The Gateway");
    EXPECT_GT(count_code(c.wall), 1000);
    // Inside the two outer rings not one plain wall may remain; the rings themselves keep theirs.
    for (int x = 3; x <= 98; ++x)
      for (int y = 3; y <= 98; ++y) ASSERT_NE(player.map[x][y], kWallCell) << x << "," << y;
    EXPECT_TRUE(outer_rings_are_wall());
  }
}

TEST_F(LevelGenerationTest, TheFourthGatewayLevelIsTheRealmOfEshter) {
  enter_gateway(4);
  build(12);
  EXPECT_STREQ(player.place_name, "Realm of Eshter");
  // The build raises the difficulty from the 25 that enter_gateway sets.
  EXPECT_EQ(player.difficulty, 30);
  EXPECT_EQ(player.pos_x, 78);
  EXPECT_EQ(player.pos_y, 89);
  EXPECT_EQ(player.view_x, 70);
  EXPECT_EQ(player.view_y, 81);
  int groups = 0;
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) {
      // A negative code is a group standing on the stored map. The cell it covers is kept in its
      // leader's record and must equal the stored code; each other cell must match the map
      // directly. The stored map is indexed by row first, player.map by column first.
      const int code = player.map[x][y];
      if (code < 0) {
        ++groups;
        EXPECT_EQ(player.map_mon[1][-code].under, maps[18][y][x]);
      } else {
        ASSERT_EQ(code, maps[18][y][x]) << x << "," << y;
      }
    }
  EXPECT_EQ(groups, kGroups);
  // Not only the leader but also member 5 of each group must be alive.
  for (int g = 1; g <= kGroups; ++g) EXPECT_GT(player.map_mon[5][g].hp, 0) << "group " << g;
}

TEST_F(LevelGenerationTest, TheLastGatewayLevelIsCastleEshterWithoutStairs) {
  enter_gateway(5);
  build(3);
  EXPECT_STREQ(player.place_name, "Castle Eshter");
  // Neither count can be negative, so a sum of 0 means that both are.
  EXPECT_EQ(count_code(kDownStairsCell) + count_code(kUpStairsCell), 0);
  EXPECT_EQ(player.map_mon[1][1].number, kEshterTemplate);
}

TEST_F(LevelGenerationTest, CopyMapTurnsTheStoredRowsIntoColumns) {
  copyMap(18);
  EXPECT_EQ(player.map[78][89], maps[18][89][78]);
  EXPECT_EQ(player.map[20][5], maps[18][5][20]);
  int differ = 0;
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) {
      ASSERT_EQ(player.map[x][y], maps[18][y][x]);
      differ += maps[18][y][x] != maps[18][x][y] ? 1 : 0;
    }
  EXPECT_GT(differ, 0);  // the map is not its own mirror, so the test tells

  // A planted value that has to survive: the two map numbers below lie outside the stored maps,
  // and copying them must leave the player's map alone.
  player.map[50][50] = -7;
  copyMap(19);
  copyMap(-1);
  EXPECT_EQ(player.map[50][50], -7);
}

}  // namespace
