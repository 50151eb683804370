#include "dungeon/level_joining.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/cell_codes.h"

namespace {

class LevelJoiningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& column : map)
      for (int& cell : column) cell = kWallCell;
  }
  void room(int x1, int y1, int x2, int y2, int code = kFloorCell) {
    for (int x = x1; x <= x2; ++x)
      for (int y = y1; y <= y2; ++y) map[x][y] = code;
  }
  int count(int code) const {
    int n = 0;
    for (const auto& column : map)
      for (int cell : column) n += cell == code ? 1 : 0;
    return n;
  }
  MapGrid map;
};

TEST_F(LevelJoiningTest, AWholeLevelIsLeftAlone) {
  room(10, 10, 20, 20);
  room(21, 15, 40, 15);
  map[41][15] = kClosedDoorCell;  // a door is no break
  room(42, 10, 50, 20);
  MapGrid before;
  std::memcpy(before, map, sizeof map);
  EXPECT_EQ(join_level(map), 0);
  EXPECT_EQ(std::memcmp(before, map, sizeof map), 0);
}

TEST_F(LevelJoiningTest, PartsApartAreJoinedByTheShortestCorridors) {
  room(10, 10, 30, 30);  // the largest part
  room(36, 20, 40, 22);  // to its right, five walls between
  room(20, 40, 22, 44);  // below it, nine walls between
  room(60, 60, 60, 60, kUpStairsCell);  // a lone stair far off counts too
  const int floor_before = count(kFloorCell);
  EXPECT_EQ(join_level(map), 3);
  EXPECT_EQ(join_level(map), 0);  // now whole
  // 5 + 9 cells, then the stair joins the nearest open cell, the corner of
  // the room below at (22, 44): 38 across and 16 down, less that corner.
  EXPECT_EQ(count(kFloorCell) - floor_before, 5 + 9 + (38 + 16 - 1));
  EXPECT_EQ(count(kUpStairsCell), 1);
}

TEST_F(LevelJoiningTest, TheOuterRingsAreNeverDug) {
  room(3, 3, 3, 3);
  room(98, 98, 98, 98);
  room(3, 98, 3, 98);
  join_level(map);
  for (int i = 0; i <= 100; ++i)
    for (int edge : {0, 1, 2, 99, 100}) {
      ASSERT_EQ(map[edge][i], kWallCell);
      ASSERT_EQ(map[i][edge], kWallCell);
    }
}

}  // namespace
