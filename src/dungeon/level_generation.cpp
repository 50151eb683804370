/*
 * Builds a dungeon level in player.map, one pass over the grid after another. make_map starts from
 * solid wall, digs rooms, places stairs, prize and traps on random floor cells, then closes the
 * outer wall, joins loose parts and stocks the result. Placing something overwrites the floor
 * code, so later draws cannot land on the same cell. Gateway levels skip the prize and the up
 * stairs and end with a step of their own, which on level 4 replaces the whole map.
 */
#include "dungeon/level_generation.h"

#include <cstdio>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/floor_cells.h"
#include "dungeon/level_joining.h"
#include "dungeon/rooms.h"
#include "dungeon/stocking.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

constexpr int kGatewayLevels = 5;
constexpr int kEshterRealmMap = 18;


void clear_level() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      player.map[x][y] = kWallCell;
      player.seen[x][y] = 0;
    }
}

std::optional<Cell> place_on_floor(int code) {
  const std::optional<Cell> cell = random_floor_cell(player.map);
  if (cell) player.map[cell->x][cell->y] = code;
  return cell;
}

void place_stairs(int code, int count) {
  for (int i = 0; i < count; ++i) place_on_floor(code);
}

// The last level gets none: that is level 5 in the Gateway and `bottom` elsewhere.
int down_stairs_wanted() {
  if (in_gateway()) return player.dlevel < kGatewayLevels ? 2 : 0;
  return player.dlevel < bottom ? 2 : 0;
}

// The 3 x 3 block of force field around the deepest level's prize.
void fence_in(Cell c) {
  // Centres are drawn from 10..89, so the block stays within 9..90. It needs no bounds check and
  // lies clear of the rings that close_outer_wall fills.
  for (int x = c.x - 1; x <= c.x + 1; ++x)
    for (int y = c.y - 1; y <= c.y + 1; ++y) player.map[x][y] = kForceFieldCell;
}

void place_quest_item(int link) {
  // Any quest byte but 'N' leaves the level without both the item and its fence.
  if (player.quest[player.cur_link] != 'N') return;
  const std::optional<Cell> cell = random_floor_cell(player.map);
  if (!cell) return;
  fence_in(*cell);
  // Without a linked item the centre stays force field.
  if (const Item* item = find_linked_item(link)) {
    player.floor[0] = *item;
    player.map[cell->x][cell->y] = kFirstItemCell;
  }
}

// Lore books lie there on every visit; the quest byte is not asked.
void place_lore_book(int number) {
  const std::optional<Cell> cell = random_floor_cell(player.map);
  if (!cell) return;
  fence_in(*cell);
  player.map[cell->x][cell->y] = lore_book_cell(number);
}

void place_quest_prize() {
  if (player.dlevel != bottom) return;
  const int v = dungeon_quest_value();
  if (v >= 1 && v <= 999) place_quest_item(v);
  else if (v > 1000 && v < 2000) place_lore_book(v);  // a lore text number
}

void place_traps() {
  // At dlevel 9 and difficulty 2 this is 3 + 4 + 5 = 12 traps.
  const int n = player.dlevel / 3 + 2 * player.difficulty + 5;
  for (int i = 0; i < n; ++i) {
    const std::optional<Cell> cell = random_floor_cell(player.map);
    if (!cell) return;
    player.map[cell->x][cell->y] = kFirstTrapCell + u_random(kTrapKinds);
  }
}

// Fills two rings on each side, so that what lies open is within 3..98, the area join_level and
// check_doors work on.
void close_outer_wall() {
  for (int i = 1; i <= 100; ++i)
    for (int edge : {1, 2, 99, 100}) {
      player.map[edge][i] = kWallCell;
      player.map[i][edge] = kWallCell;
    }
}

// A door with floor beside it both across and along is not between walls.
// Doors only stand inside the outer wall, so 3..98 covers them all.
void check_doors() {
  auto& map = player.map;
  for (int x = 3; x <= 98; ++x)
    for (int y = 3; y <= 98; ++y) {
      if (map[x][y] != kClosedDoorCell) continue;
      const bool floor_along_x = map[x - 1][y] == kFloorCell || map[x + 1][y] == kFloorCell;
      const bool floor_along_y = map[x][y - 1] == kFloorCell || map[x][y + 1] == kFloorCell;
      // A door in a corridor along x has walls at y - 1 and y + 1 and stays. The change is made in
      // place, so a removed door counts as floor for the doors tested after it.
      if (floor_along_x && floor_along_y) map[x][y] = kFloorCell;
    }
}

// Starts at slot 1 because slot 0 may already hold the quest item put there by place_quest_item.
void clear_floor_items() {
  for (int k = 1; k < kFloorSlots; ++k) player.floor[k].type = 0;
}

void place_altar_and_runestone() {
  if (u_random(100) == 10) place_on_floor(kAltarCell);
  if (u_random(5) == 2) {
    const std::optional<Cell> cell = random_floor_cell(player.map);
    u_random(100);  // drawn and not used, which keeps the sequence of draws
    const int kind = u_random(kRunestoneKinds);
    if (cell) player.map[cell->x][cell->y] = kFirstRunestoneCell + kind;
  }
}

void set_place_name(const char* name) {
  std::snprintf(player.place_name, sizeof player.place_name, "%s", name);
}

// The inner walls of the first Gateway levels can be crossed, at a price.
void turn_walls_into(int code) {
  // The outer two rings stay plain wall, so the level remains closed. This must follow join_level,
  // which digs only through wall and counts every other code as open.
  for (int x = 3; x <= 98; ++x)
    for (int y = 3; y <= 98; ++y)
      if (player.map[x][y] == kWallCell) player.map[x][y] = code;
}

int clamp_view(int v) { return v < 1 ? 1 : v > 84 ? 84 : v; }

// copyMap overwrites the level just built along with the monsters on it, so they are stocked again
// on the fixed map.
void enter_realm_of_eshter() {
  player.difficulty = 30;
  set_place_name("Realm of Eshter");
  copyMap(kEshterRealmMap);
  player.pos_x = 78;
  player.pos_y = 89;
  stock_monsters();
  player.view_x = clamp_view(player.pos_x - 8);
  player.view_y = clamp_view(player.pos_y - 8);
}

void finish_gateway_level() {
  switch (player.dlevel) {
    case 1:
      set_place_name("The Gateway");
      turn_walls_into(kWaterWallCell);
      break;
    case 2:
      set_place_name("The Gateway");
      turn_walls_into(kFireWallCell);
      break;
    case 3:
      set_place_name("The Gateway");
      turn_walls_into(kForceFieldCell);
      break;
    case 4:
      enter_realm_of_eshter();
      break;
    case 5:
      set_place_name("Castle Eshter");
      break;
    default:
      break;
  }
}

}  // namespace

int dungeon_quest_value() {
  // The last record of links is the end marker, so the highest valid index is links_records - 2.
  if (player.cur_link < 0 || player.cur_link >= links_records - 1) return 0;
  const Place& place = links[player.cur_link];
  return place.kind == kPlaceDungeon ? place.quest_item : 0;
}

void copyMap(int n) {
  if (n < 0 || n >= kMapCount) return;
  // The fixed maps are stored by row while player.map takes x first, so the indexes swap:
  // player.map[78][89] comes from maps[n][89][78].
  for (int x = 0; x < kMapSize; ++x)
    for (int y = 0; y < kMapSize; ++y) player.map[x][y] = maps[n][y][x];
}

void make_map() {
  prompt("Generating Map...");
  clear_level();
  dig_rooms(player.map);
  place_stairs(kDownStairsCell, down_stairs_wanted());
  if (!in_gateway()) {
    // The prize goes before the up stairs, because its fence overwrites eight neighbouring cells
    // whatever they hold and could bury a staircase.
    place_quest_prize();
    place_stairs(kUpStairsCell, 2);
  }
  place_traps();
  close_outer_wall();
  // Joining comes after the outer wall, which can cut corridors, and before check_doors, since a
  // new corridor can leave a door with floor on both axes.
  join_level(player.map);
  check_doors();
  clear_floor_items();
  stock_monsters();
  place_altar_and_runestone();
  if (in_gateway()) finish_gateway_level();
}
