#include "dungeon/level_joining.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "dungeon/cell_codes.h"

namespace {

constexpr int kFirst = 3;
constexpr int kLast = 98;
constexpr int kCells = kMapSize * kMapSize;

int index_of(int x, int y) { return x * kMapSize + y; }
Cell cell_of(int i) { return Cell{i / kMapSize, i % kMapSize}; }

bool inside(int x, int y) { return x >= kFirst && x <= kLast && y >= kFirst && y <= kLast; }

constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Scratch space of one join: part numbers and a queue of cell indices.
struct Parts {
  short part[kCells];
  int queue[kCells];
  int count = 0;
  int largest = 0;
};

int flood(const MapGrid& map, Parts& p, int start, short number) {
  int head = 0;
  int tail = 0;
  p.queue[tail++] = start;
  p.part[start] = number;
  while (head < tail) {
    const Cell c = cell_of(p.queue[head++]);
    for (const auto& s : kSteps) {
      const int x = c.x + s[0];
      const int y = c.y + s[1];
      const int i = index_of(x, y);
      if (!inside(x, y) || p.part[i] != 0 || !is_open_cell(map[x][y])) continue;
      p.part[i] = number;
      p.queue[tail++] = i;
    }
  }
  return tail;
}

void number_parts(const MapGrid& map, Parts& p) {
  std::fill(std::begin(p.part), std::end(p.part), short{0});
  p.count = 0;
  int largest_size = 0;
  for (int x = kFirst; x <= kLast; ++x)
    for (int y = kFirst; y <= kLast; ++y) {
      const int i = index_of(x, y);
      if (p.part[i] != 0 || !is_open_cell(map[x][y])) continue;
      const int size = flood(map, p, i, static_cast<short>(++p.count));
      if (size > largest_size) {
        largest_size = size;
        p.largest = p.count;
      }
    }
}

struct Link {
  Cell from;  // a cell of the largest part
  Cell to;    // the nearest open cell of another part
};

// A breadth-first walk out of the largest part over every cell; each cell
// remembers which cell of the largest part it was reached from.
std::optional<Link> nearest_other_part(Parts& p) {
  static int origin[kCells];
  static bool reached[kCells];
  std::fill(std::begin(reached), std::end(reached), false);
  int head = 0;
  int tail = 0;
  for (int x = kFirst; x <= kLast; ++x)
    for (int y = kFirst; y <= kLast; ++y) {
      const int i = index_of(x, y);
      if (p.part[i] != p.largest) continue;
      reached[i] = true;
      origin[i] = i;
      p.queue[tail++] = i;
    }
  while (head < tail) {
    const int from = p.queue[head++];
    const Cell c = cell_of(from);
    for (const auto& s : kSteps) {
      const int x = c.x + s[0];
      const int y = c.y + s[1];
      const int i = index_of(x, y);
      if (!inside(x, y) || reached[i]) continue;
      if (p.part[i] != 0) return Link{cell_of(origin[from]), Cell{x, y}};
      reached[i] = true;
      origin[i] = origin[from];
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
  int dug = 0;
  // Each corridor merges at least two parts, so this ends within the count
  // of parts; the bound only guards against a grid changed under us.
  for (int round = 0; round < kCells; ++round) {
    number_parts(map, parts);
    if (parts.count <= 1) break;
    const std::optional<Link> link = nearest_other_part(parts);
    if (!link) break;
    dig_link(map, *link);
    ++dug;
  }
  return dug;
}
