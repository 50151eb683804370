#include "view/compass.h"

#include <cstdlib>

#include "data/state.h"
#include "data/tables.h"

namespace {

struct WorldPosition {
  int x, y;
};

// Twelve regions of 100 x 100 cells, four across, numbered row by row.
WorldPosition world_position(int region, int x, int y) {
  return {(region - 1) % 4 * 100 + x, (region - 1) / 4 * 100 + y};
}

}  // namespace

int compass(int k) {
  // The last record is the table's end marker.
  if (k < 0 || k >= links_records - 1) return 10;
  const Place& place = links[k];
  const WorldPosition c = world_position(player.land_map, player.pos_x, player.pos_y);
  const WorldPosition t = world_position(place.region, place.x, place.y);
  if (std::abs(t.x - c.x) <= 3) {
    if (t.y > c.y) return 92;
    if (t.y < c.y) return 91;
  }
  if (std::abs(t.y - c.y) <= 3) {
    if (t.x > c.x) return 93;
    if (t.x < c.x) return 94;
  }
  if (t.y > c.y) return t.x > c.x ? 97 : 98;
  if (t.y < c.y) return t.x > c.x ? 95 : 96;
  return 10;
}
