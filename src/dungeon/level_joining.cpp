#include "dungeon/level_joining.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "data/cell_codes.h"

namespace {

constexpr int kFirst = 3;
constexpr int kLast = 98;
constexpr int kCells = kMapSize * kMapSize;
// Neighbours of a cell by index (x-major: x moves by a whole column). Cells
// of 3..98 have all four inside the grid.
constexpr int kSteps[4] = {kMapSize, -kMapSize, 1, -1};

int index_of(int x, int y) { return x * kMapSize + y; }
Cell cell_of(int i) { return Cell{i / kMapSize, i % kMapSize}; }

// The work of one join, kept between calls to spare the allocation: which
// cells are open and inside, their part numbers, and the walks' queue.
struct Parts {
  bool inside[kCells];
  bool open[kCells];
  short part[kCells];
  int origin[kCells];
  bool reached[kCells];
  int queue[kCells];
  int count = 0;
  short largest = 0;
};

void mark_inside(Parts& p) {
  std::fill(std::begin(p.inside), std::end(p.inside), false);
  for (int x = kFirst; x <= kLast; ++x)
    for (int y = kFirst; y <= kLast; ++y) p.inside[index_of(x, y)] = true;
}

void mark_open(const MapGrid& map, Parts& p) {
  const int* cells = &map[0][0];
  for (int i = 0; i < kCells; ++i) p.open[i] = p.inside[i] && is_open_cell(cells[i]);
}

int flood(Parts& p, int start, short number) {
  int head = 0;
  int tail = 0;
  p.queue[tail++] = start;
  p.part[start] = number;
  while (head < tail) {
    const int from = p.queue[head++];
    for (const int step : kSteps) {
      const int i = from + step;
      if (!p.open[i] || p.part[i] != 0) continue;
      p.part[i] = number;
      p.queue[tail++] = i;
    }
  }
  return tail;
}

void number_parts(Parts& p) {
  std::fill(std::begin(p.part), std::end(p.part), short{0});
  p.count = 0;
  int largest_size = 0;
  for (int i = 0; i < kCells; ++i) {
    if (!p.open[i] || p.part[i] != 0) continue;
    const short number = static_cast<short>(++p.count);
    const int size = flood(p, i, number);
    if (size > largest_size) {
      largest_size = size;
      p.largest = number;
    }
  }
}

struct Link {
  Cell from;  // a cell of the largest part
  Cell to;    // the nearest open cell of another part
};

// A breadth-first walk out of the largest part over every inside cell; each
// cell remembers which cell of the largest part it was reached from.
std::optional<Link> nearest_other_part(Parts& p) {
  std::fill(std::begin(p.reached), std::end(p.reached), false);
  int head = 0;
  int tail = 0;
  for (int i = 0; i < kCells; ++i) {
    if (p.part[i] != p.largest || !p.open[i]) continue;
    p.reached[i] = true;
    p.origin[i] = i;
    p.queue[tail++] = i;
  }
  while (head < tail) {
    const int from = p.queue[head++];
    for (const int step : kSteps) {
      const int i = from + step;
      if (!p.inside[i] || p.reached[i]) continue;
      if (p.open[i]) return Link{cell_of(p.origin[from]), cell_of(i)};
      p.reached[i] = true;
      p.origin[i] = p.origin[from];
      p.queue[tail++] = i;
    }
  }
  return std::nullopt;
}

// A corridor along x first, then along y; only walls change.
void dig_link(MapGrid& map, const Link& link) {
  const int sx = link.to.x > link.from.x ? 1 : -1;
  const int sy = link.to.y > link.from.y ? 1 : -1;
  for (int x = link.from.x; x != link.to.x; x += sx)
    if (map[x][link.from.y] == kWallCell) map[x][link.from.y] = kFloorCell;
  for (int y = link.from.y; y != link.to.y; y += sy)
    if (map[link.to.x][y] == kWallCell) map[link.to.x][y] = kFloorCell;
}

}  // namespace

bool is_open_cell(int code) { return code != kWallCell; }

int join_level(MapGrid& map) {
  static Parts parts;
  static const bool ready = (mark_inside(parts), true);
  (void)ready;
  int dug = 0;
  // Each corridor merges at least two parts, so this ends within the count
  // of parts; the bound only guards against a grid changed under us.
  for (int round = 0; round < kCells; ++round) {
    mark_open(map, parts);
    number_parts(parts);
    if (parts.count <= 1) break;
    const std::optional<Link> link = nearest_other_part(parts);
    if (!link) break;
    dig_link(map, *link);
    ++dug;
  }
  return dug;
}
