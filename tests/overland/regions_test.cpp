/*
 * Walks a character across the edges of the overland's regions and checks what move_land and
 * land_discover leave behind. place_in puts him on a cell, a step or a look around follows, and
 * the tests read the result from the shared player state, the world maps, the swap slots or the
 * headless screen. A crossing changes the region, position, window, live map and explored cells
 * together, so a change to one of them can upset several tests.
 */
#include "overland/regions.h"

#include "overland/overland_commands.h"
#include "overland_fixture.h"

namespace {

class RegionTest : public OverlandTest {
 protected:
  void SetUp() override {
    OverlandTest::SetUp();
    grant_intrinsic(34);  // flight: every cell passes, so only the edges matter
  }
};

TEST(RegionNeighbours, NeighboursOfTheTwelveRegions) {
  struct Case {
    int r, dx, dy, next;
  };
  // Regions lie in three rows of four, numbered from 1 at the top left, so 6 has 2 above it and 10
  // below. The answer 0 means no region lies that way: 5 going west gives 0, where plain
  // subtraction would give 4, the end of the row above. The numbers 0 and 13 are no regions and
  // give 0 as well.
  const Case cases[] = {
      {6, -1, 0, 5}, {6, 1, 0, 7},  {6, 0, -1, 2}, {6, 0, 1, 10}, {1, -1, 0, 0},
      {5, -1, 0, 0}, {9, -1, 0, 0}, {4, 1, 0, 0},  {8, 1, 0, 0},  {12, 1, 0, 0},
      {3, 0, -1, 0}, {11, 0, 1, 0}, {8, 0, 1, 12}, {9, 0, -1, 5}, {6, 1, -1, 3},
      {0, 1, 0, 0},  {13, -1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(neighbour_region(c.r, c.dx, c.dy), c.next) << c.r << " " << c.dx << "," << c.dy;
}

TEST_F(RegionTest, SteppingWestFromTheEdgeArrivesAtTheEastEndOfTheNextRegion) {
  place_in(6, 1, 40);
  move_land(-1, 0);
  EXPECT_EQ(player.land_map, 5);
  EXPECT_EQ(player.pos_x, 100);
  EXPECT_EQ(player.pos_y, 40);
  // The first column shown is view_x + 1, here 46, so the character at 100 stands in screen column
  // 54, counted from 0.
  EXPECT_EQ(player.view_x, 45);  // the window at the region's right end
  EXPECT_EQ(place_name(), "The Great Desert");
  // The live map is indexed by column, then row, but the world maps by region, row, column; hence
  // 100 and 40 change places.
  EXPECT_EQ(player.map[100][40], maps[5][40][100]);  // region 5's own map
}

TEST_F(RegionTest, ADiagonalStepOffACornerCrossesTwice) {
  place_in(6, 100, 1);
  // The step leaves by the east and north edges at once, so x goes from 100 to 1 and y from 1 to
  // 100, ending in the region north of 7.
  move_land(1, -1);
  EXPECT_EQ(player.land_map, 3);
  EXPECT_EQ(player.pos_x, 1);
  EXPECT_EQ(player.pos_y, 100);
  EXPECT_EQ(place_name(), "The Olde Realm");
}

TEST_F(RegionTest, TheWorldsEdgeHoldsTheCharacterOnItsLastRowOrColumn) {
  struct Case {
    int r, x, y, dx, dy, end_x, end_y;
  };
  // Only the blocked direction is dropped: from (100, 10) in region 8 a step south-east still goes
  // down to row 11 while x stays at 100. In region 4's top right corner both directions are
  // blocked and he stays put.
  const Case cases[] = {{8, 100, 50, 1, 0, 100, 50},  {1, 50, 1, 0, -1, 50, 1},
                        {9, 1, 30, -1, 0, 1, 30},     {12, 40, 100, 0, 1, 40, 100},
                        {4, 100, 1, 1, -1, 100, 1},   {8, 100, 10, 1, 1, 100, 11}};
  for (const Case& c : cases) {
    place_in(c.r, c.x, c.y);
    move_land(c.dx, c.dy);
    EXPECT_EQ(player.land_map, c.r) << c.r;
    EXPECT_EQ(player.pos_x, c.end_x) << c.r;
    EXPECT_EQ(player.pos_y, c.end_y) << c.r;
  }
}

TEST_F(RegionTest, EachRegionKeepsItsExploredCells) {
  place_in(6, 1, 40);
  land_discover();
  EXPECT_EQ(player.seen[1][40], 1);
  EXPECT_EQ(player.seen[2][41], 1);
  EXPECT_EQ(player.seen[0][40], 0);  // outside play
  move_land(-1, 0);                  // into region 5, which nobody has explored
  EXPECT_EQ(player.seen[1][40], 0);
  // Arriving reveals nothing by itself; even the cell under the character stays unseen until
  // land_discover runs.
  EXPECT_EQ(player.seen[100][40], 0);
  land_discover();
  EXPECT_EQ(player.seen[99][39], 1);
  move_land(1, 0);  // back into region 6
  EXPECT_EQ(player.land_map, 6);
  EXPECT_EQ(player.seen[1][40], 1);
  EXPECT_EQ(player.seen[2][41], 1);
  // This cell was explored in region 5 and must not show in region 6, which uses the same
  // coordinates.
  EXPECT_EQ(player.seen[99][39], 0);
  SeenGrid stored;
  // Swap slots go by region number; slot 5 is read once he has left, around his old place at (100,
  // 40).
  ASSERT_TRUE(read_swap_slot(5, stored));
  EXPECT_EQ(stored[99][39], 1);
  EXPECT_EQ(stored[100][41], 1);
}

TEST_F(RegionTest, RevealingDrawsTheNewCellsInTheWindow) {
  place_in(9, 73, 16);
  // With the screen blank, the pictures found below must come from land_discover.
  term.clear();
  land_discover();
  for (int x = 72; x <= 74; ++x)
    for (int y = 15; y <= 17; ++y) {
      EXPECT_EQ(player.seen[x][y], 1);
      const char drawn = term.char_at(x - player.view_x - 1, y - player.view_y - 1);
      const bool own = x == 73 && y == 16;  // the marker stays on the character's cell
      const int picture = own ? 35 : sprite_of_code(player.map[x][y]);
      EXPECT_EQ(drawn, select_sprite(picture)[0]) << x << "," << y;
    }
  // Two columns away from the character, one beyond the reach of a look around.
  EXPECT_EQ(player.seen[75][16], 0);
}

TEST_F(RegionTest, TheGatewayAppearsWithItsKeysUntilEntered) {
  struct Case {
    bool first_key, second_key;
    byte quest_state;
    int code;
  };
  // The world map has row before column, so this is the plain terrain of cell (80, 78), which
  // shows when no gateway is due.
  const int drawn = maps[12][78][80];
  const Case cases[] = {{false, false, ' ', drawn}, {true, false, ' ', 32},
                        {true, true, ' ', 31},      {false, true, ' ', drawn},
                        {true, true, '*', drawn}};
  for (const Case& c : cases) {
    // The cases share one player, so keys worn in the case before have to come off first.
    player.inv[kNeck2] = {};
    player.inv[kRing1] = {};
    if (c.first_key) grant_intrinsic(29, kNeck2);
    if (c.second_key) {
      grant_intrinsic(28, kRing1);
      player.inv[kRing1].type = kRing;
    }
    player.quest_state = c.quest_state;
    place_in(8, 50, 100);
    move_land(0, 1);  // south into region 12
    ASSERT_EQ(player.land_map, 12);
    EXPECT_EQ(player.map[80][78], c.code) << c.first_key << c.second_key << c.quest_state;
  }
}

TEST_F(RegionTest, TheShipWaitsWhereItWasLeft) {
  player.ship_map = 5;
  player.ship_x = 90;
  player.ship_y = 40;
  place_in(6, 1, 40);
  move_land(-1, 0);
  EXPECT_EQ(player.map[90][40], 12);
  player.on_ship = '*';  // aboard, the ship is under the character instead
  move_land(1, 0);
  move_land(-1, 0);
  // With the character aboard, the cell shows region 5's own terrain again, although ship_x and
  // ship_y still name it.
  EXPECT_EQ(player.map[90][40], maps[5][40][90]);
}

}  // namespace
