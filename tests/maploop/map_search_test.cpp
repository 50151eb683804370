#include "../maploop/map_commands_fixture.h"

#include "maploop/map_commands.h"

namespace {

class MapSearchTest : public MapCommandsTest {
 protected:
  // A seed whose first draw from u_random(100) is at most 4 (or above 4):
  // the secret-door roll of a search that finds no trap is its first draw.
  static unsigned seed_with_door_roll(bool lucky) {
    for (unsigned s = 1; s < 100000; ++s) {
      set_random_seed(s);
      if ((u_random(100) <= 4) == lucky) return s;
    }
    ADD_FAILURE() << "no such seed";
    return 1;
  }
  // Walls all round (x, y) but for the cells listed as floor.
  static void wall_in() {
    fill_map(kWallCell, 1);
    player.map[50][50] = kFloorCell;
  }
};

TEST_F(MapSearchTest, HiddenTrapsInTheSquareAroundShowAndAreDrawnAnew) {
  player.map[51][51] = 802;
  player.map[50][50] = 801;  // his own cell counts too
  player.map[52][50] = 803;  // two cells away: not found
  search();
  EXPECT_EQ(player.map[51][51], 40);
  EXPECT_EQ(player.map[50][50], 40);
  EXPECT_EQ(player.map[52][50], 803);
}

TEST_F(MapSearchTest, ALuckySearchOpensTheSecretDoorOfAPassage) {
  wall_in();
  player.map[50][48] = kFloorCell;  // a passage beyond the wall above him
  player.map[48][50] = kFloorCell;  // open beyond the wall to his left, ...
  player.map[49][51] = kFloorCell;  // ... but that wall has no wall below it
  set_random_seed(seed_with_door_roll(true));
  search();
  EXPECT_EQ(player.map[50][49], kClosedDoorCell);
  EXPECT_EQ(player.map[49][50], kWallCell);
  EXPECT_EQ(player.map[50][51], kWallCell);  // solid rock beyond
  EXPECT_EQ(player.map[51][50], kWallCell);
}

TEST_F(MapSearchTest, AnUnluckySearchFindsNoDoor) {
  wall_in();
  player.map[50][48] = kFloorCell;
  set_random_seed(seed_with_door_roll(false));
  search();
  EXPECT_EQ(player.map[50][49], kWallCell);
}

TEST_F(MapSearchTest, AWallOnTheGridsEdgeHasNothingBeyondItAndStaysWall) {
  fill_map(kWallCell, 1);
  for (int y = 1; y <= 100; ++y) player.map[99][y] = kFloorCell;
  player.pos_x = 99;
  player.pos_y = 50;
  player.map[98][51] = 801;
  for (int i = 0; i < 200; ++i) search();  // some of them lucky
  EXPECT_EQ(player.map[98][51], 40);
  EXPECT_EQ(player.map[100][50], kWallCell);
}

}  // namespace
