#include "view/compass.h"

#include "data/tables.h"
#include "../view/map_screen_fixture.h"

namespace {

using CompassTest = MapScreenTest;

// Stands the character at world offset (dx, dy) from the place of links
// record 0 and reads the compass; false when that is off the world.
bool stand_off(int dx, int dy, int& arrow) {
  const Place& place = links[0];
  const int cx = (place.region - 1) % 4 * 100 + place.x + dx;
  const int cy = (place.region - 1) / 4 * 100 + place.y + dy;
  if (cx < 1 || cx > 400 || cy < 1 || cy > 300) return false;
  player.land_map = (cy - 1) / 100 * 4 + (cx - 1) / 100 + 1;
  player.pos_x = (cx - 1) % 100 + 1;
  player.pos_y = (cy - 1) % 100 + 1;
  arrow = compass(0);
  return true;
}

TEST_F(CompassTest, ArrowsFollowTheWorldGridOfRegions) {
  ASSERT_GT(links_records, 1);
  struct Case {
    int dx, dy, arrow;
  } cases[] = {
      {0, 0, 10},   {0, 5, 91},  {3, 9, 91},  {-3, -9, 92}, {9, 3, 94},
      {-9, -3, 93}, {3, 3, 91},  {-2, 1, 91}, {4, 0, 94},   {-4, 0, 93},
      {4, 5, 96},   {-4, 5, 95}, {4, -5, 98}, {-4, -5, 97}, {0, -1, 92},
  };
  for (const Case& c : cases) {
    int arrow = 0;
    if (stand_off(c.dx, c.dy, arrow)) {
      EXPECT_EQ(arrow, c.arrow) << c.dx << "," << c.dy;
    }
  }
}

TEST_F(CompassTest, PlacesInOtherRegionsAreFoundAcrossTheGrid) {
  ASSERT_GT(links_records, 1);
  const Place& place = links[0];
  const int wx = (place.region - 1) % 4 * 100 + place.x;
  const int wy = (place.region - 1) / 4 * 100 + place.y;
  // A region or more away, on whichever side the world has room for.
  const int dx = wx > 150 ? -150 : 150;
  const int dy = wy > 100 ? -100 : 100;
  const bool place_right = dx < 0, place_below = dy < 0;
  struct Case {
    int dx, dy, arrow;
  } cases[] = {
      {dx, 0, place_right ? 93 : 94},
      {0, dy, place_below ? 92 : 91},
      {dx, dy, place_below ? (place_right ? 97 : 98) : (place_right ? 95 : 96)},
  };
  for (const Case& c : cases) {
    int arrow = 0;
    ASSERT_TRUE(stand_off(c.dx, c.dy, arrow)) << c.dx << "," << c.dy;
    EXPECT_NE(player.land_map, place.region);
    EXPECT_EQ(arrow, c.arrow) << c.dx << "," << c.dy;
  }
}

TEST_F(CompassTest, ARecordOutsideTheTableHasNoDirection) {
  EXPECT_EQ(compass(-1), 10);
  EXPECT_EQ(compass(links_records - 1), 10);  // the end marker is no place
  EXPECT_EQ(compass(5000), 10);
}

}  // namespace
