#include "dungeon/line_of_sight.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/state.h"
#include "data/cell_codes.h"
#include "view/map_display.h"

namespace {


// Walks the cells strictly between two ends whose x distance is the larger
// (the caller swaps the axes otherwise). The error term starts at the minor
// distance, so the line leans one cell early towards the far end's row.
template <typename Blocked>
bool clear_along_major(int a1, int b1, int a2, int b2, Blocked blocked) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int major = a2 - a1;
  const int minor = std::abs(b2 - b1);
  const int step = b1 < b2 ? 1 : -1;
  int e = minor;
  int b = b1;
  for (int a = a1 + 1; a <= a2 - 1; ++a) {
    e += minor;
    if (e >= major) {
      b += step;
      e -= major;
    }
    if (blocked(a, b)) return false;
  }
  return true;
}

}  // namespace

int passable(int x, int y, char c) {
  if (x < 1 || x > 100 || y < 1 || y > 100) return 0;
  const int code = player.map[x][y];
  switch (code) {
    case kWallCell:
    case kClosedDoorCell:
    case kTownWallCell:
    case kJammedDoorCell:
    case kMountainCell:
    case kWaterCell:
      return 0;
    default:
      break;
  }
  if (code < 0) return c == 'Y' ? 1 : 0;
  return 1;
}

int los(int x1, int y1, int x2, int y2, char c) {
  if (std::abs(x1 - x2) <= 1 && std::abs(y1 - y2) <= 1) return 1;
  if (x1 == x2) {
    for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
      if (passable(x1, y, c) == 0) return 0;
    return 1;
  }
  if (y1 == y2) {
    for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
      if (passable(x, y1, c) == 0) return 0;
    return 1;
  }
  if (std::abs(x1 - x2) > std::abs(y1 - y2))
    return clear_along_major(x1, y1, x2, y2, [c](int x, int y) { return passable(x, y, c) == 0; });
  return clear_along_major(y1, x1, y2, x2, [c](int y, int x) { return passable(x, y, c) == 0; });
}

char in_sight(int x, int y) {
  const bool inside = x >= player.view_x && x <= player.view_x + kWindowWidth - 1 &&
                      y >= player.view_y && y <= player.view_y + kWindowHeight - 1;
  return inside ? '*' : ' ';
}
