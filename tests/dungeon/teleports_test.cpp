/*
 * Exercises teleport, which can reach floor anywhere on the map, and do_blink, a short random hop.
 * Each test shapes the map so that the landing cell is known or bounded, makes the move and reads
 * the position back from player. Both moves accept only kFloorCell.
 */
#include "dungeon/teleports.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/state.h"
#include "data/cell_codes.h"
#include "frame/random.h"
#include "../maploop/map_commands_fixture.h"

namespace {

constexpr int kPlains = 1;

class TeleportsTest : public MapCommandsTest {
 protected:
  // Walls everywhere but the listed floor cells.
  static void only_floor_at(std::initializer_list<std::pair<int, int>> cells) {
    fill_map(kWallCell, 1);
    for (const auto& [x, y] : cells) player.map[x][y] = kFloorCell;
  }
  static void expect_at(int x, int y) {
    EXPECT_EQ(player.pos_x, x);
    EXPECT_EQ(player.pos_y, y);
  }
};

TEST_F(TeleportsTest, TeleportFindsTheOneFloorCellAndKeepsTheWindowOnTheMap) {
  struct Case {
    int x, y, view_x, view_y;
  };
  // The window starts 27 columns left of him and 11 rows above, held within 1 to 45 and 1 to 77:
  // 60, 50 gives 33, 39, while 98, 99 would give 71, 88 and is cut to 45, 77.
  for (const Case k : {Case{98, 99, 45, 77}, Case{3, 5, 1, 1}, Case{60, 50, 33, 39}}) {
    only_floor_at({{k.x, k.y}});
    teleport();
    expect_at(k.x, k.y);
    EXPECT_EQ(player.view_x, k.view_x) << k.x;
    EXPECT_EQ(player.view_y, k.view_y) << k.y;
  }
}

TEST_F(TeleportsTest, NoFloorNoTeleport) {
  fill_map(kPlains, 1);  // a town's open ground is no dungeon floor
  teleport();
  expect_at(50, 50);
  EXPECT_EQ(player.view_x, 30);
  EXPECT_EQ(player.view_y, 40);
}

TEST_F(TeleportsTest, BlinkLandsOnNearbyFloorInsideTheBorder) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    set_random_seed(seed);
    fill_map(kFloorCell, 1);
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y)
        if ((x + y) % 3 == 0) player.map[x][y] = kWallCell;
    // This start is close to two borders, so many hops would lead outside them.
    player.pos_x = 4;
    player.pos_y = 96;
    do_blink();
    ASSERT_EQ(player.map[player.pos_x][player.pos_y], kFloorCell);
    EXPECT_GE(player.pos_x, 2);
    EXPECT_LE(player.pos_y, 98);
    // A hop is one draw of twelve values less another, so it spans at most 11 cells either way.
    EXPECT_LE(std::abs(player.pos_x - 4), 11);
    EXPECT_LE(std::abs(player.pos_y - 96), 11);
    EXPECT_GE(player.view_x, 1);
    EXPECT_LE(player.view_y, 77);
  }
}

TEST_F(TeleportsTest, BlinkDrawsOutAndBackForXThenForY) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    fill_map(kFloorCell, 1);
    player.pos_x = player.pos_y = 50;
    set_random_seed(seed);
    // Initializers run from left to right, so these draws come in the order do_blink uses; seeding
    // again replays them.
    const int x_out = u_random(12), x_back = u_random(12);
    const int y_out = u_random(12), y_back = u_random(12);
    set_random_seed(seed);
    do_blink();
    expect_at(50 + x_out - x_back, 50 + y_out - y_back);
  }
}

TEST_F(TeleportsTest, BlinkFindsALoneCellAtTheEndOfItsReach) {
  only_floor_at({{61, 39}});
  do_blink();
  expect_at(61, 39);
  EXPECT_EQ(player.view_x, 45) << "61 - 8 would put the window past the last column";
  EXPECT_EQ(player.view_y, 31);
  EXPECT_EQ(cell(61, 39), picture(35)) << "the screen is redrawn around him";
}

TEST_F(TeleportsTest, BlinkWithoutFloorInReachLeavesHimWhereHeIs) {
  struct Case {
    int x, y;        // the character
    int fx, fy;      // the only floor cell
  };
  // The first two floor cells are 12 away, one beyond the reach. The last two are only two away
  // but lie on the border, at 1 and 99.
  for (const Case k : {Case{50, 50, 62, 50}, Case{50, 50, 50, 38}, Case{3, 3, 1, 1}, Case{97, 50, 99, 50}}) {
    only_floor_at({{k.fx, k.fy}});
    player.pos_x = k.x;
    player.pos_y = k.y;
    do_blink();
    expect_at(k.x, k.y);
  }
  // He still stands at 97, 50 from the last case.
  fill_map(kPlains, 1);
  do_blink();
  expect_at(97, 50);
}

}  // namespace
