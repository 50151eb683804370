/*
 * Draws the overland screen from the player record: the map window, the character's marker, the
 * small map and the command list. A cell's place in the window is its map position less view_x and
 * view_y, so these must be right before anything is drawn. The full redraws start with graphmode
 * and draw the marker last, since the terrain would cover it.
 */
#include "overland/overland_display.h"

#include <cstdio>

#include "character/attributes.h"
#include "data/state.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "ui/message_panel.h"
#include "ui/sprites.h"
#include "data/item_codes.h"

namespace {

constexpr int kBlank = 10;

// The window may reach past the region's edge right after a crossing; cells
// outside the grid are drawn blank.
int shown_code(int x, int y) {
  // Tested before the arrays are read: with view_x at -7 after a crossing, columns -7 to 0 come
  // out blank.
  if (x < 1 || x > 100 || y < 1 || y > 100) return kBlank;
  return player.seen[x][y] != 0 ? player.map[x][y] : kBlank;
}

void draw_at_player(int code) {
  show_sprite(player.pos_x - player.view_x, player.pos_y - player.view_y, code);
}

int code_under_player() {
  // Unlike shown_code this ignores the seen flags, so the character's own cell gets its terrain
  // back even if unexplored.
  if (player.pos_x < 0 || player.pos_x > 100 || player.pos_y < 0 || player.pos_y > 100)
    return kBlank;
  return player.map[player.pos_x][player.pos_y];
}

constexpr const char* kCommands[] = {
    "8 - Move Up",
    "2 - Move Down",
    "4 - Move Left",
    "6 - Move Right",
    "7 - Move Up Left",
    "9 - Move Up Right",
    "1 - Move Down Left",
    "3 - Move Down Right",
    "e - Eat",
    "E - Enter/Exit a ship",
    "h - Hunt",
    "H - Show Icons",
    "R - Show player record",
    "Q - Quit, NO SAVE",
    "v - View a direction",
    "X - Exit, with SAVE",
    "> - Enter town, Dungeon",
    "? - Show list of Commands",
};

void write_command(int indent, const char* text) {
  char line[96];
  std::snprintf(line, sizeof line, "%*s%s", indent, "", text);
  txt_writeln(line);
}

}  // namespace

// A result of 0 means the code has no colour of its own; land_discover relies on that to keep the
// colour of a cell it has just handled.
int land_map_color(int code) {
  switch (code) {
    case 1: return 10;
    case 2: return 2;
    case 3: return 6;
    case 4: return 1;
    case 5: return 4;
    case 6: return 3;
    case 7: return 8;
    case 8: return 14;
    case 9: return 5;
    case 11: return 4;
    case 17: return 4;
    case 19: return 6;
    default: return 0;
  }
}

void show_land() {
  for (int x = player.view_x; x < player.view_x + kWindowWidth; ++x)
    for (int y = player.view_y; y < player.view_y + kWindowHeight; ++y)
      show_sprite(x - player.view_x, y - player.view_y, shown_code(x, y));
  show_headings();
}

// Saves nothing of what it covers. remove_land_player takes the terrain from the map again, and so
// must be called while the position still names the marked cell.
void show_land_player() {
  draw_at_player(player.on_ship == '*' ? 12 : 35);
  small_map_dot(player.pos_x, player.pos_y, 15);
}

void remove_land_player() {
  const int code = code_under_player();
  draw_at_player(code);
  small_map_dot(player.pos_x, player.pos_y, land_map_color(code));
}

void show_sm_land() {
  // Unexplored cells are skipped, not blanked, so dots of another region have to be cleared away
  // before this is called.
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.seen[x][y] != 0) small_map_dot(x, y, land_map_color(player.map[x][y]));
}

void upland_help() {
  textmode(0);
  textcolor(12);
  gotoxy(31, 1);
  txt_writeln("Upland Commands:");
  txt_writeln("");
  textcolor(14);
  for (const char* command : kCommands) write_command(27, command);
  if (has_intrinsic(kIntrinsicTardis)) {
    write_command(27, "T - Tardis Destination Log");
    write_command(20, "F1 - F10 - Program Tardis Destination");
    write_command(12, "<SHIFT> F1 - F10 - Go to Tardis Destination");
  }
  textcolor(10);
  gotoxy(28, 24);
  txt_write("Press any key to continue");
  readkey();
  redraw_land_screen();
}

void redraw_land_screen() {
  graphmode();
  show_land();
  show_sm_land();
  show_side();
  show_land_player();
}

// Differs from redraw_land_screen in drawing the message lines too.
void show_land_screen() {
  graphmode();
  show_messages();
  show_land();
  show_sm_land();
  show_side();
  show_land_player();
}
