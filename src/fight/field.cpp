/*
 * Lays a fight out on the live map and takes it away again afterwards. lay_out_field first puts
 * the map, the explored cells, the character's place and the view into a Field, then overwrites
 * them with a walled field, the combatants and random obstacles. end_fight goes the other way: it
 * restores the map, then packs, promotes and heals the records, which were changed in place in
 * player during the fight. The same Field must be handed to both, since nothing else holds the old
 * map.
 */
#include "fight/field.h"

#include <cstdlib>
#include <cstring>

#include "character/experience.h"
#include "combat/combat_targets.h"
#include "data/globals.h"
#include "data/cell_codes.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "frame/random.h"

namespace {

constexpr int kForest = 2;
constexpr int kPlains = 1;
// These bounds are applied on both sides of zero, so a speed of -100 passes and -101 is refused.
constexpr int kMostSpeed = 100;
constexpr int kMostLevel = 1000;
constexpr int kMostStrength = 1000000;
constexpr int kMostPromotions = 200;

struct Place {
  int x, y;
};
// Indexed by member number less one, as is the foes' table: party member 1 starts at (15, 23) and
// monster 1 at (18, 13). No place occurs twice in the two tables or equals the character's start.
constexpr Place kPartyPlaces[] = {{15, 23}, {21, 23}, {12, 24}, {24, 24}, {18, 24}};
constexpr Place kFoePlaces[] = {{18, 13}, {15, 10}, {21, 12}, {12, 17}, {24, 11}};
constexpr Place kCharacterStart = {18, 22};

struct Obstacles {
  int count, code;
};
struct TerrainObstacles {
  int terrain;
  Obstacles rows[3];
};
// Up to three kinds of obstacle per terrain, as count and cell code: terrain 2 gets 35 of cell 20
// and 6 of cell 18. A row with count 0 places nothing, and a terrain without an entry gets a bare
// field.
constexpr TerrainObstacles kObstacles[] = {
    {1, {{4, 20}, {4, 18}, {0, 0}}},
    {2, {{35, 20}, {6, 18}, {0, 0}}},
    {6, {{12, 1}, {10, 20}, {20, 4}}},
    {8, {{6, 16}, {6, 176}, {0, 0}}},
    {9, {{35, 18}, {6, 20}, {10, 2}}},
    {177, {{35, 3}, {6, 178}, {0, 0}}},
};

bool wild(int value, int bound) { return value < -bound || value > bound; }

// A record with hp 0 is an empty slot, so its other fields may hold anything; negative hp is still
// checked.
bool sane_member(const Creature& c) {
  if (c.hp == 0) return true;
  return !wild(c.speed, kMostSpeed) && !wild(c.level, kMostLevel) &&
         !wild(c.damage, kMostStrength) && !wild(c.defence, kMostStrength) &&
         !wild(c.missile, kMostStrength) && !wild(c.hp, kMostStrength);
}

// The copies take sizeof player.map and sizeof player.seen bytes, so kMapSize squared must match
// the size of both arrays.
void save_map(Field& f) {
  f.saved_map = std::make_unique<int[]>(kMapSize * kMapSize);
  f.saved_seen = std::make_unique<byte[]>(kMapSize * kMapSize);
  std::memcpy(f.saved_map.get(), player.map, sizeof player.map);
  std::memcpy(f.saved_seen.get(), player.seen, sizeof player.seen);
}

// Covers the cells 1..100 both ways, not just the field's corner, because the whole map is saved
// and comes back later. The border becomes wall.
void fill_field(int terrain) {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      player.map[x][y] = terrain;
      player.seen[x][y] = 1;
    }
  for (int i = 1; i <= 100; ++i) {
    player.map[i][1] = player.map[i][100] = kWallCell;
    player.map[1][i] = player.map[100][i] = kWallCell;
  }
}

void place_combatants(Field& f) {
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    if (player.party[m].hp != 0) {
      const Place p = kPartyPlaces[m - 1];
      player.map[p.x][p.y] = party_cell(m);
    }
  }
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    Creature& c = player.map_mon[m][f.group];
    if (c.hp != 0) {
      const Place p = kFoePlaces[m - 1];
      player.map[p.x][p.y] = foe_cell(m);
    }
  }
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    Creature& c = player.map_mon[m][f.group];
    // walk counts its steps up to speed, so a negative speed would keep a monster still: -3
    // becomes 3.
    c.speed = std::abs(c.speed);
    // This is what step_to puts back when the monster leaves its starting cell. It replaces the
    // value that lay_out_field has already kept in group_under.
    c.under = f.terrain;
  }
}

// Draws at most two places, so the layout ends however crowded the field is. An obstacle can land
// on an earlier one, which makes the table's counts upper limits.
void place_obstacle(int code, int kind) {
  int x = 10 + u_random(16), y = 10 + u_random(16);
  if (player.map[x][y] != kind) {
    x = 10 + u_random(16);
    y = 10 + u_random(16);
  }
  player.map[x][y] = code;
}

void scatter_obstacles(int terrain, int kind) {
  for (const TerrainObstacles& t : kObstacles) {
    if (t.terrain != terrain) continue;
    for (const Obstacles& o : t.rows)
      for (int i = 0; i < o.count; ++i) place_obstacle(o.code, kind);
  }
}

void restore_map(Field& f) {
  std::memcpy(player.map, f.saved_map.get(), sizeof player.map);
  std::memcpy(player.seen, f.saved_seen.get(), sizeof player.seen);
  player.pos_x = f.home_x;
  player.pos_y = f.home_y;
  player.view_x = f.home_view_x;
  player.view_y = f.home_view_y;
}

// Survivors move up to the lowest free rows, in member order; a group with
// none leaves the map, and the cell gets back what lay under the group.
void pack_survivors(Field& f) {
  // With only members 2 and 4 alive, 2 moves to row 1 and 4 to row 2, and free_row ends at 3. If
  // it is still 1 at the end, nobody survived.
  int free_row = 1;
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    Creature& c = player.map_mon[m][f.group];
    if (c.hp < 0) c.hp = 0;
    if (c.hp <= 0) continue;
    if (m != free_row) {
      player.map_mon[free_row][f.group] = c;
      // The old row is emptied after the copy, or the same monster would stand in the group twice.
      c.hp = 0;
    }
    ++free_row;
  }
  if (!on_map_grid(f.home_x, f.home_y)) return;
  if (free_row == 1) {
    // The group is written on the map as its negated number. The cell is changed only if that
    // number is still there, so a fight whose group lay elsewhere leaves it alone.
    if (player.map[f.home_x][f.home_y] == -f.group) player.map[f.home_x][f.home_y] = f.group_under;
  } else {
    // Row 1 may now hold another member, and its under was overwritten during the fight, so the
    // kept value goes back in.
    player.map_mon[1][f.group].under = f.group_under;
  }
}

void promote_party() {
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    Creature& c = player.party[m];
    // Several levels can be gained at once, the threshold being taken afresh for the next level.
    // The cap ends the loop on absurd experience.
    for (int i = 0; c.hp > 0 && i < kMostPromotions && c.exp > needed(c.level + 1); ++i) {
      ++c.level;
      c.damage += 2;
      c.defence += 2;
      if (c.missile != 0) c.missile += 25;
    }
    if (c.hp < 0) c.hp = 0;
    // Comes after the promotions so that the new level counts: a survivor at level 4 gets 36 hp,
    // wounded or not.
    if (c.hp > 0) c.hp = 9 * c.level;
  }
}

bool rides(int sprite) {
  for (int s : {131, 132, 133, 138, 148, 155, 159})
    if (sprite == s) return true;
  return false;
}

// Starts from zero so that a mount or wings lost with a dead member do not linger. Sprite 133 sets
// both flags.
void recompute_mounts() {
  player.mount = 0;
  player.winged = 0;
  for (int m = 1; m <= kMembersPerGroup; ++m) {
    const Creature& c = player.party[m];
    if (c.hp <= 0) continue;
    if (rides(c.sprite)) player.mount = 1;
    if (c.sprite == 133) player.winged = 1;
  }
}

}  // namespace

int arena_kind_of(int terrain) { return terrain == kForest ? kPlains : terrain; }

bool group_fightable(int group) {
  if (group < 1 || group > kGroupCount) return false;
  for (int m = 1; m <= kMembersPerGroup; ++m)
    if (!sane_member(player.map_mon[m][group]) || !sane_member(player.party[m])) return false;
  return true;
}

void lay_out_field(Field& f, int group, int terrain) {
  snakes = 0;
  in_arena = 'Y';
  a_mon = group;
  f.group = group;
  f.terrain = terrain & 0xff;
  f.kind = arena_kind_of(terrain);
  f.turn_flag = ' ';
  f.home_x = player.pos_x;
  f.home_y = player.pos_y;
  f.home_view_x = player.view_x;
  f.home_view_y = player.view_y;
  // Must be read before place_combatants, which overwrites under for the whole group.
  f.group_under = player.map_mon[1][group].under;
  save_map(f);
  fill_field(f.terrain);
  player.pos_x = kCharacterStart.x;
  player.pos_y = kCharacterStart.y;
  player.view_x = player.view_y = kFieldLow;
  place_combatants(f);
  scatter_obstacles(terrain, f.kind);
  for (int m = 1; m <= kMembersPerGroup; ++m) player.party[m].under = f.kind;
  // Done after the obstacles are scattered, so that none is left on the cell where the character
  // starts.
  player.map[player.pos_x][player.pos_y] = f.kind;
  show_screen();
  exitf = 0;
}

void end_fight(Field& f) {
  exitf = 0;
  restore_map(f);
  // Needs the restored map: it looks for the group's number on the home cell, and a change made
  // there earlier would be lost in the restore.
  pack_survivors(f);
  promote_party();
  recompute_mounts();
  in_arena = 'N';
  show_map();
  show_sm_map();
  show_side();
}
