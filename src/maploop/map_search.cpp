// Searching: hidden traps around the character come to light, and now and
// then a secret door shows in a wall.
#include "character/experience.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "dungeon/exploring.h"
#include "maploop/map_commands.h"
#include "frame/random.h"

namespace {


bool on_grid(int x, int y) { return x >= 0 && x < kMapSize && y >= 0 && y < kMapSize; }

bool is_wall(int x, int y) { return on_grid(x, y) && player.map[x][y] == kWallCell; }

void reveal_traps() {
  for (int x = player.pos_x - 1; x <= player.pos_x + 1; ++x)
    for (int y = player.pos_y - 1; y <= player.pos_y + 1; ++y) {
      if (!on_grid(x, y)) continue;
      int& cell = player.map[x][y];
      if (looks_like_floor(cell)) {
        cell = kDisarmedTrapCell;
        player.seen[x][y] = 0;  // so that the next exploring draws it anew
      }
    }
}

// A wall between open ground beyond it and walls on both its sides is the
// face of a passage: a secret door.
void reveal_door(int dx, int dy) {
  const int x = player.pos_x + dx, y = player.pos_y + dy;
  if (!is_wall(x, y) || !on_grid(x + dx, y + dy) || is_wall(x + dx, y + dy)) return;
  if (!is_wall(x + dy, y + dx) || !is_wall(x - dy, y - dx)) return;
  player.map[x][y] = kClosedDoorCell;
  player.seen[x][y] = 0;
}

}  // namespace

void search() {
  reveal_traps();
  if (u_random(100) <= 4) {
    reveal_door(0, -1);
    reveal_door(0, 1);
    reveal_door(-1, 0);
    reveal_door(1, 0);
  }
  discover();
  if (u_random(10) == 1) add_skill(kSkillScouting, 1);
}
