/*
 * Draws the map window cell by cell, the small map with one dot block per cell, and the
 * character's own figure. show_screen sets graphics mode and calls the parts in order, the
 * character last because the pass over the cells would paint over him. For each cell show_spot
 * checks the grid and the visibility, and draw_cell then chooses the picture from the code; what
 * lies on the ground is drawn as two pictures, the ground first. The state comes from the shared
 * player record, whose view_x and view_y are the window's top left cell.
 */
#include "view/map_display.h"

#include <cstdio>

#include "data/globals.h"
#include "data/state.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "ui/sprites.h"
#include "ui/message_panel.h"
#include "data/cell_codes.h"

namespace {

constexpr int kBlank = 10;
constexpr int kAsleep = 36;
constexpr int kOnFoot = 35;
constexpr int kMembers = 5;
constexpr int kLoreBookPicture = 88;
constexpr int kAltarPicture = 315;  // then the dull altar and the runestones

bool on_grid(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

// Dungeon levels are dark without a light; towns and the overland are not.
bool cell_visible(int x, int y) {
  // The battlefield is always in plain view, even on a dark level.
  const bool lit = player.dlevel == 0 || player.effect[kLight] != 0 || player.in_place == 'Y' ||
                   in_arena == 'Y';
  // Light alone is not enough: blindness hides even a lit cell, and a cell not yet seen stays
  // blank.
  return lit && player.effect[kBlind] <= 0 && player.seen[x][y] != 0;
}

// With view_x = 40, cell x = 42 is column 2, which draw_picture places at 25 * 2 + 10 = 60.
int window_column(int x) { return x - player.view_x; }
int window_row(int y) { return y - player.view_y; }

// A picture number, drawn as it is (cell codes go through show_sprite).
void draw_picture(int x, int y, int picture) {
  putimage(25 * window_column(x) + 10, 27 * window_row(y) + 10, select_sprite(picture));
}

void draw_code(int x, int y, int code) { show_sprite(window_column(x), window_row(y), code); }

void draw_over(int x, int y, int under, int picture) {
  draw_picture(x, y, under);
  draw_picture(x, y, picture);
}

int creature_picture(const Creature& c) { return c.sleep != 0 ? kAsleep : c.sprite; }

const Creature* group_leader(int group) {
  if (group < 1 || group > kGroups) return nullptr;
  return &player.map_mon[1][group];
}

const Creature* party_member(int member) {
  if (member < 1 || member > kMembers) return nullptr;
  return &player.party[member];
}

// The cell code gives only the member; the group comes from the shared a_mon, so both are checked
// before they index the table.
const Creature* foe_member(int member) {
  if (member < 1 || member > kMembers || a_mon < 1 || a_mon > kGroups) return nullptr;
  return &player.map_mon[member][a_mon];
}

// A creature code whose record does not exist is drawn as the code itself.
void draw_creature(int x, int y, int code, const Creature* c, bool on_floor) {
  if (c == nullptr) return draw_code(x, y, code);
  // A sleeper is drawn as the sleep picture alone, without floor beneath it, whatever on_floor
  // says.
  if (c->sleep != 0 || !on_floor) return draw_picture(x, y, creature_picture(*c));
  draw_over(x, y, kFloorCell, c->sprite);
}

void draw_cell(int x, int y, int c) {
  // The first matching test returns, so the order counts: items and lore books are recognised
  // before the test for negative codes, which treats what is left below zero as a creature group.
  if (is_item_cell(c)) return draw_over(x, y, kFloorCell, player.floor[floor_slot_of(c)].sprite);
  if (is_lore_book(c)) return draw_over(x, y, kFloorCell, kLoreBookPicture);
  if (c < 0) return draw_creature(x, y, c, group_leader(group_of(c)), true);
  if (is_party_cell(c)) return draw_creature(x, y, c, party_member(party_member_of(c)), false);
  if (is_foe_cell(c)) return draw_creature(x, y, c, foe_member(foe_member_of(c)), false);
  if (c == kDisarmedTrapCell || c == kTreasureCell || c == kTorchCell) return draw_over(x, y, kFloorCell, c);
  if (c == kHouseForSaleCell || c == kOwnHouseCell) return draw_over(x, y, kPlainsCell, c);
  if (c == kAltarCell) return draw_over(x, y, kFloorCell, kAltarPicture);
  if (c == kUsedAltarCell) return draw_over(x, y, kFloorCell, kAltarPicture + 1);
  // The used runestone gets picture 315 + 2 = 317, and each code after it the next picture.
  if (c >= kUsedRunestoneCell && c <= kLastRunestoneCell)
    return draw_over(x, y, kFloorCell, c - kUsedRunestoneCell + kAltarPicture + 2);
  draw_code(x, y, c);
}

void put_label(int x, int y, const char* text) { outtextxy(x, y, text); }

}  // namespace

int small_map_color(int code) {
  switch (code) {
    case 1: return 10;
    case 2: return 2;
    case 3: return 6;
    case 4: return 1;
    case 9: return 5;
    case 20: return 2;
    case 21: return 4;
    case 22: return 14;
    case 23: return 14;
    case 24: return 3;
    case 25: return 11;
    case 38: return 12;
    case 39: return 1;
    case 41: return 9;
    default: return 8;
  }
}

// A cell covers two by two pixels: cell (1, 1) takes x 421 to 422 and y 242 to 243, cell (100,
// 100) ends at x 620, y 441.
void small_map_dot(int x, int y, int color) {
  putpixel(2 * x + 419, 2 * y + 240, color);
  putpixel(2 * x + 420, 2 * y + 240, color);
  putpixel(2 * x + 419, 2 * y + 241, color);
  putpixel(2 * x + 420, 2 * y + 241, color);
}

// Cells off the grid are skipped, but the window's edges are not checked here; the caller keeps to
// cells inside it.
void show_spot(int x, int y) {
  if (!on_grid(x, y)) return;
  if (!cell_visible(x, y)) return draw_picture(x, y, kBlank);
  draw_cell(x, y, player.map[x][y]);
}

// Unlike show_spot it also refuses cells outside the window, and it draws without asking whether
// the cell is visible.
void show_picture_at(int x, int y, int picture) {
  if (!on_grid(x, y)) return;
  const int column = window_column(x), row = window_row(y);
  if (column < 0 || column >= kWindowWidth || row < 0 || row >= kWindowHeight) return;
  draw_picture(x, y, picture);
}

void show_map() {
  for (int x = player.view_x; x < player.view_x + kWindowWidth; ++x)
    for (int y = player.view_y; y < player.view_y + kWindowHeight; ++y) show_spot(x, y);
  show_headings();
}

void show_player() {
  int picture = player.on_ship == '*' ? kShipCell : kOnFoot;
  // Tested after the ship, so a sleeping character shows as asleep even on board.
  if (player.effect[kSleep] != 0) picture = kAsleep;
  draw_picture(player.pos_x, player.pos_y, picture);
  small_map_dot(player.pos_x, player.pos_y, 15);
}

void show_headings() {
  // The precision limits the copy to the field's size, so place_name may fill its field without a
  // terminator; the extra byte here holds one.
  char name[sizeof player.place_name + 1] = {};
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof player.place_name),
                player.place_name);
  char diff[16];
  std::snprintf(diff, sizeof diff, "Diff:%d", player.difficulty);
  setcolor(7);
  put_label(200, 230, name);
  put_label(20, 230, diff);
  setcolor(14);
  put_label(450, 10, "Level  :");
  put_label(450, 20, "Date   :");
  put_label(450, 30, "HP     :");
  put_label(450, 40, "Mana   :");
  put_label(450, 50, "Level  :");
}

void show_sm_map() {
  // During a battle no dots are drawn.
  if (in_arena == 'Y') return;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.seen[x][y] != 0) small_map_dot(x, y, small_map_color(player.map[x][y]));
}

void show_screen() {
  graphmode();
  show_messages();
  show_map();
  show_sm_map();
  show_side();
  show_player();
}
