/*
 * Checks two questions about single cells and lines on a hand-built map: whether a cell lets sight
 * through, and whether two cells see each other. The cell rule is tested first, by code and by the
 * pass-through letter, and the line tests then place such cells on or beside a line to show
 * exactly which ones it visits. The last test covers the visible window, which depends on the view
 * origin alone.
 */
#include "dungeon/line_of_sight.h"

#include <gtest/gtest.h>

#include "data/state.h"
#include "data/cell_codes.h"
#include "../maploop/map_commands_fixture.h"

namespace {

class LineOfSightTest : public MapCommandsTest {};

TEST_F(LineOfSightTest, PassableByCellCode) {
  struct Case {
    int code;
    char c;
    int want;
  };
  const Case cases[] = {
      {kFloorCell, ' ', 1},      {kOpenDoorCell, ' ', 1},  {kFirstTrapCell, ' ', 1},
      {kFirstItemCell + 3, ' ', 1}, {kForceFieldCell, ' ', 1}, {kAltarCell, ' ', 1},
      {kWallCell, 'Y', 0},       {kClosedDoorCell, 'Y', 0}, {33, 'Y', 0},
      {30, 'Y', 0},              {3, 'Y', 0},              {4, 'Y', 0},
      {-7, ' ', 0},              {-7, 'N', 0},             {-7, 'Y', 1},
  };
  for (const Case& k : cases) {
    player.map[20][20] = k.code;
    // Both sides are reduced to zero or non-zero, because the tests rely on nothing more exact in
    // the answer.
    EXPECT_EQ(passable(20, 20, k.c) != 0, k.want != 0) << "code " << k.code << " c " << k.c;
  }
  // One step outside 1..100 on either axis is refused even with 'Y', the letter that lets sight
  // through a group.
  for (const auto& [x, y] : {std::pair{0, 5}, {101, 5}, {5, 0}, {5, 101}})
    EXPECT_EQ(passable(x, y, 'Y'), 0) << x << "," << y;
}

TEST_F(LineOfSightTest, NeighboursAlwaysSeeEachOtherAndEndsAreNeverTested) {
  // Both ends are walls and still see each other, since no cell lies between neighbours to be
  // tested.
  player.map[10][10] = player.map[11][11] = kWallCell;
  EXPECT_NE(los(10, 10, 11, 11, ' '), 0);
  EXPECT_NE(los(10, 10, 10, 11, ' '), 0);
  player.map[10][20] = player.map[14][20] = kWallCell;
  EXPECT_NE(los(10, 20, 14, 20, ' '), 0);
  EXPECT_EQ(los(10, 10, 12, 12, ' '), 0) << "(11, 11) lies between";
}

TEST_F(LineOfSightTest, StraightLinesBlockedByWallsDoorsAndWater) {
  for (int code : {int{kWallCell}, int{kClosedDoorCell}, 33, 3, 4}) {
    player.map[15][10] = code;
    EXPECT_EQ(los(10, 10, 20, 10, ' '), 0) << code;
    EXPECT_EQ(los(20, 10, 10, 10, ' '), 0) << code;
    player.map[15][10] = kFloorCell;
    player.map[10][15] = code;
    EXPECT_EQ(los(10, 10, 10, 20, ' '), 0) << code;
    player.map[10][15] = kFloorCell;
  }
  player.map[15][10] = kOpenDoorCell;
  EXPECT_NE(los(10, 10, 20, 10, ' '), 0);
}

TEST_F(LineOfSightTest, MonstersHideOnlyWithoutPassThrough) {
  player.map[12][10] = -4;
  EXPECT_EQ(los(10, 10, 14, 10, ' '), 0);
  EXPECT_NE(los(10, 10, 14, 10, 'Y'), 0);
}

// From (1, 1) to (4, 2) the cells tested are (2, 1) and (3, 2).
TEST_F(LineOfSightTest, ShallowLineStepsWhereTheErrorTermSays) {
  player.map[3][1] = player.map[2][2] = kWallCell;
  EXPECT_NE(los(1, 1, 4, 2, ' '), 0);
  EXPECT_NE(los(4, 2, 1, 1, ' '), 0);
  // The two walls beside the line stay in place, so this third one alone turns the answer.
  player.map[3][2] = kWallCell;
  EXPECT_EQ(los(1, 1, 4, 2, ' '), 0);
}

// The error term starting at the minor distance keeps the line on its first
// row longer than a line through the cells' centres: from (1, 1) to (7, 2)
// it is (5, 1) that lies on the way, not (5, 2).
TEST_F(LineOfSightTest, ErrorTermStartsAtTheMinorDistance) {
  // Through the centres, x = 5 gives y = 1 + 4/6 = 1.67, which rounds to row 2; the wall there
  // must nevertheless not block.
  player.map[5][2] = kWallCell;
  EXPECT_NE(los(1, 1, 7, 2, ' '), 0);
  player.map[5][2] = kFloorCell;
  player.map[5][1] = kWallCell;
  EXPECT_EQ(los(1, 1, 7, 2, ' '), 0);
  // The steep case mirrors it on the other axis.
  player.map[5][1] = kFloorCell;
  player.map[2][5] = kWallCell;
  EXPECT_NE(los(1, 1, 2, 7, ' '), 0);
  player.map[1][5] = kWallCell;
  EXPECT_EQ(los(1, 1, 2, 7, ' '), 0);
  EXPECT_EQ(los(2, 7, 1, 1, ' '), 0);
}

TEST_F(LineOfSightTest, InSightIsTheMapWindow) {
  player.view_x = 30;
  player.view_y = 40;
  EXPECT_EQ(in_sight(30, 40), '*');
  // The window spans 56 columns and 24 rows, both ends included: 30 + 55 = 85 and 40 + 23 = 63.
  EXPECT_EQ(in_sight(85, 63), '*');
  EXPECT_EQ(in_sight(29, 50), ' ');
  EXPECT_EQ(in_sight(86, 50), ' ');
  EXPECT_EQ(in_sight(50, 39), ' ');
  EXPECT_EQ(in_sight(50, 64), ' ');
}

}  // namespace
