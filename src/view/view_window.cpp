#include "view/view_window.h"

#include <algorithm>

#include "data/state.h"

namespace {

constexpr int kLastViewX = 45;  // the window then ends at column 100
constexpr int kLastViewY = 77;  // and at row 100
// The window's own first column and row are never drawn (a cell is drawn at
// x - view_x, and column 0 lies off the screen), so at the map's first edge
// the window starts one cell before the map: cell 1 is then drawn, and the
// character standing on it is seen.
constexpr int kFirstView = 0;

bool keep_in_bounds() {
  bool moved = false;
  if (player.view_x > kLastViewX) {
    player.view_x = kLastViewX;
    moved = true;
  }
  if (player.view_y > kLastViewY) {
    player.view_y = kLastViewY;
    moved = true;
  }
  return moved;
}

// One axis: near the first edge the window steps back by `back` cells (or to
// the map's start), past `far` cells from it the window starts 4 cells before
// the character. A stale window far off the map still lands on it.
bool follow(int pos, int& view, int back, int far, int last) {
  int d = pos - view;
  if (d <= 1) {
    if (pos - back > 0) {
      view = pos - back;
      return true;
    }
    view = kFirstView;
    d = pos - kFirstView;
    if (d > far) view = std::clamp(pos - 4, kFirstView, last);
    return true;
  }
  if (d <= far) return false;
  view = std::clamp(pos - 4, kFirstView, last);
  return true;
}

}  // namespace

char adjust_map() {
  bool moved = keep_in_bounds();
  moved = follow(player.pos_y, player.view_y, 19, 21, kLastViewY) || moved;
  moved = follow(player.pos_x, player.view_x, 51, 53, kLastViewX) || moved;
  return moved ? 'Y' : 'N';
}
