/*
 * Drives go_down, go_up and go_bottom on the shared player state and checks the dungeon level that
 * results. The fixture puts the character in a dungeon whose deepest level is 10, and each test
 * sets dlevel itself before moving. Moves to another dungeon level are judged by expect_arrived,
 * refused ones by comparing the whole map with a copy taken beforehand.
 */
#include "dungeon/stairs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "frame/random.h"
#include "../maploop/map_commands_fixture.h"

namespace {

constexpr int kDungeonLink = 9;  // an ordinary dungeon of the world

class StairsTest : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    player.cur_link = kDungeonLink;
    player.difficulty = static_cast<byte>(links[kDungeonLink].map_or_difficulty);
    player.quest_state = ' ';
    std::memset(player.quest, 'N', sizeof player.quest);
    bottom = 10;
  }

  // The array comes in by reference, so sizeof covers the whole map and not just a pointer.
  static bool map_unchanged(const int (&before)[kMapSize][kMapSize]) {
    return std::memcmp(before, player.map, sizeof before) == 0;
  }

  // A newly built level with the character on plain floor (no stairs put
  // under him) and inside the map window.
  static void expect_arrived(int level) {
    EXPECT_EQ(player.dlevel, level);
    EXPECT_EQ(player.map[player.pos_x][player.pos_y], kFloorCell);
    EXPECT_GE(player.pos_x, player.view_x);
    EXPECT_LE(player.pos_x, player.view_x + 55);
    EXPECT_GE(player.pos_y, player.view_y);
    EXPECT_LE(player.pos_y, player.view_y + 23);
    EXPECT_GE(player.view_x, 1);
    // The largest window origins still end on the map: 45 + 55 = 100 across and 77 + 23 = 100
    // down.
    EXPECT_LE(player.view_x, 45);
    EXPECT_GE(player.view_y, 1);
    EXPECT_LE(player.view_y, 77);
  }
};

TEST_F(StairsTest, OneLevelUpOrDown) {
  for (unsigned seed : {3u, 11u, 29u}) {
    set_random_seed(seed);
    player.dlevel = 5;
    go_down();
    expect_arrived(6);
    go_up();
    expect_arrived(5);
  }
  EXPECT_EQ(cell(player.pos_x, player.pos_y), picture(35));
}

TEST_F(StairsTest, StraightToTheDeepestLevel) {
  player.dlevel = 2;
  go_bottom();
  expect_arrived(10);
}

TEST_F(StairsTest, NothingBelowTheDeepestNorAboveTheSurface) {
  static int before[kMapSize][kMapSize];
  std::memcpy(before, player.map, sizeof before);
  // Both ways down must refuse at level 10, the value SetUp gives bottom, and neither may build a
  // new map.
  for (void (*down)() : {go_down, go_bottom}) {
    player.dlevel = 10;
    down();
    EXPECT_EQ(player.dlevel, 10);
    EXPECT_TRUE(map_unchanged(before));
  }
  player.dlevel = 0;
  go_up();
  EXPECT_EQ(player.dlevel, 0);
  EXPECT_TRUE(map_unchanged(before));
  EXPECT_EQ(player.pos_x, 50);
}

TEST_F(StairsTest, UpFromTheFirstLevelLeavesTheDungeon) {
  player.dlevel = 1;
  go_up();
  EXPECT_EQ(player.dlevel, 0) << "the map loop takes him outside at the end of the turn";
}

}  // namespace
