#include "dungeon/floor_cells.h"

#include <gtest/gtest.h>

#include "data/cell_codes.h"
#include "frame/random.h"

namespace {

// A map of wall with floor at the given cells; the draws stay bounded and
// the scan after them finds a lone cell, or tells that there is none.
TEST(RandomFloorCell, FindsEvenALoneCellAndAnswersNoneForAMapWithout) {
  const struct {
    const char* what;
    Cell floor;
    bool found;
  } cases[] = {
      {"a lone cell inside the square", {50, 61}, true},
      {"the square's corner", {89, 10}, true},
      {"a cell outside 10..89 only", {5, 5}, false},
      {"a cell just past the square", {90, 50}, false},
  };
  static MapGrid map;
  for (const auto& c : cases) {
    for (auto& column : map)
      for (int& cell : column) cell = kWallCell;
    map[c.floor.x][c.floor.y] = kFloorCell;
    set_random_seed(1);
    const std::optional<Cell> cell = random_floor_cell(map);
    ASSERT_EQ(cell.has_value(), c.found) << c.what;
    if (cell) {
      EXPECT_EQ(cell->x, c.floor.x) << c.what;
      EXPECT_EQ(cell->y, c.floor.y) << c.what;
    }
  }
}

TEST(RandomFloorCell, OnlyFloorAnswers) {
  static MapGrid map;
  for (int x = 0; x < kMapSize; ++x)
    for (int y = 0; y < kMapSize; ++y) map[x][y] = (x + y) % 3 ? kDownStairsCell : kFloorCell;
  set_random_seed(9);
  for (int i = 0; i < 500; ++i) {
    const std::optional<Cell> cell = random_floor_cell(map);
    ASSERT_TRUE(cell);
    ASSERT_EQ(map[cell->x][cell->y], kFloorCell);
    ASSERT_GE(cell->x, 10);
    ASSERT_LE(cell->x, 89);
    ASSERT_GE(cell->y, 10);
    ASSERT_LE(cell->y, 89);
  }
}

}  // namespace
