#include "dungeon/rooms.h"

#include <algorithm>

#include "data/cell_codes.h"
#include "frame/random.h"

namespace {

constexpr int kRooms = 25;

// 0 counts as 1 in several of the digging draws.
int at_least_one(int n) { return n == 0 ? 1 : n; }

// What one room is digging: its extent, whether it has met older floor, and
// the box of the cells it has marked so far.
struct Dig {
  MapGrid& map;
  int x1, x2, y1, y2;
  bool connected = false;
  int lo_x = kMapSize, hi_x = -1, lo_y = kMapSize, hi_y = -1;

  void mark(int x, int y) {
    map[x][y] = kDiggingCell;
    lo_x = std::min(lo_x, x);
    hi_x = std::max(hi_x, x);
    lo_y = std::min(lo_y, y);
    hi_y = std::max(hi_y, y);
  }
};

void mark_room(Dig& dig) {
  for (int x = std::max(dig.x1, 1); x <= std::min(dig.x2, 100); ++x)
    for (int y = std::max(dig.y1, 1); y <= std::min(dig.y2, 100); ++y) {
      if (dig.map[x][y] == kFloorCell) dig.connected = true;
      dig.mark(x, y);
    }
}

bool inside_corridor_range(int x, int y) { return x >= 2 && x <= 99 && y >= 2 && y <= 99; }

// A corridor cell between two walls across the way it runs may be its door.
bool between_walls(const MapGrid& map, int x, int y, bool along_y) {
  if (along_y) return map[x - 1][y] == kWallCell && map[x + 1][y] == kWallCell;
  return map[x][y - 1] == kWallCell && map[x][y + 1] == kWallCell;
}

// One step of a corridor onto (x, y), already known to be in range.
void dig_step(Dig& dig, int x, int y, bool first_segment, bool along_y, bool& has_door) {
  MapGrid& map = dig.map;
  if (map[x][y] == kClosedDoorCell) {
    has_door = true;
  } else {
    if (map[x][y] == kFloorCell) dig.connected = true;
    dig.mark(x, y);
  }
  if (first_segment && !has_door && between_walls(map, x, y, along_y)) {
    map[x][y] = kClosedDoorCell;
    has_door = true;
  }
}

void dig_corridor(Dig& dig) {
  int x = dig.x1 + u_random(dig.x2 - dig.x1);
  int y = dig.y1 + u_random(dig.y2 - dig.y1);
  const int segments = at_least_one(u_random(5));
  bool has_door = false;
  for (int s = 1; s <= segments; ++s) {
    const int direction = at_least_one(u_random(5));
    const int length = u_random(25) + 5;
    const int dx = direction == 1 ? 1 : direction == 2 ? -1 : 0;
    const int dy = direction == 3 ? 1 : direction == 4 ? -1 : 0;
    for (int step = 0; step < length; ++step) {
      x += dx;
      y += dy;
      if (inside_corridor_range(x, y)) dig_step(dig, x, y, s == 1, dy != 0, has_door);
    }
  }
}

// The provisional cells become floor once the room is done.
void settle(Dig& dig) {
  for (int x = dig.lo_x; x <= dig.hi_x; ++x)
    for (int y = dig.lo_y; y <= dig.hi_y; ++y)
      if (dig.map[x][y] == kDiggingCell) dig.map[x][y] = kFloorCell;
}

void dig_room(MapGrid& map, int c, int d, bool first_room) {
  int cx = c + u_random(10);
  cx -= u_random(10);
  int cy = d + u_random(10);
  cy -= u_random(10);
  const int x1 = cx - u_random(7);
  const int x2 = cx + u_random(7);
  const int y1 = cy - u_random(7);
  const int y2 = cy + u_random(7);
  Dig dig{map, x1, x2, y1, y2};
  mark_room(dig);
  const int wanted = at_least_one(u_random(5));
  for (int k = 1; k <= kMaxCorridors; ++k) {
    dig_corridor(dig);
    if (k > wanted && (dig.connected || first_room)) break;
  }
  settle(dig);
}

}  // namespace

void dig_rooms(MapGrid& map) {
  int c = 10;
  int d = 10;
  for (int j = 1; j <= kRooms; ++j) {
    dig_room(map, c, d, j == 1);
    c += 20;
    if (c > 100) {
      c = 10;
      d += 20;
    }
    if (d >= 101) d = 10;
  }
}
