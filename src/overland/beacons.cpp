/*
 * Stores overland positions in numbered slots and jumps back to them. Programming a slot writes
 * region, cell and typed description into parallel arrays of the player record under one index; a
 * jump reads them back, swaps the region in and rebuilds the view around the new cell.
 * Programming, jumping and the log screen all do nothing without the time-travel intrinsic.
 */
#include "overland/beacons.h"

#include <cstdio>
#include <cstring>

#include "character/attributes.h"
#include "data/state.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "view/view_window.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "overland/overland_display.h"
#include "overland/regions.h"
#include "data/item_codes.h"

namespace {

constexpr int kDescriptionLength = sizeof player.beacon_name[0] - 1;  // 31

bool valid(int n) { return n >= 1 && n <= kBeacons; }

void show_description(const char* text) {
  // The longest line fits: 7 characters of prompt, 31 of description, the underscore and the
  // terminator make 40.
  char line[48];
  std::snprintf(line, sizeof line, "Desc ? %s_", text);
  clear_prompt();
  promptNS(line);
}

// Letters and signs are added while there is room; Backspace takes the last
// one back; Enter ends the description.
void read_description(char* text) {
  int length = 0;
  text[0] = '\0';
  prompt("Desc ? _");
  for (;;) {
    const int key = readkey();
    if (key == keys::kEnter) return;
    if (key == keys::kBackspace && length > 0) {
      text[--length] = '\0';
    } else if (key >= 32 && key <= 127 && length < kDescriptionLength) {
      text[length++] = static_cast<char>(key);
      text[length] = '\0';
    } else {
      continue;
    }
    show_description(text);
  }
}

void redraw_land() {
  graphmode();
  show_land();
  show_sm_land();
  show_side();
  show_land_player();
}

}  // namespace

void new_tardis(int n) {
  if (!has_intrinsic(kIntrinsicTardis) || !valid(n)) return;
  player.beacon_x[n] = static_cast<byte>(player.pos_x);
  player.beacon_y[n] = static_cast<byte>(player.pos_y);
  player.beacon_map[n] = static_cast<byte>(player.land_map);
  char text[kDescriptionLength + 1];
  read_description(text);
  // The whole field is zeroed first, so a short description leaves no tail of a longer one stored
  // there before.
  std::memset(player.beacon_name[n], 0, sizeof player.beacon_name[n]);
  std::memcpy(player.beacon_name[n], text, std::strlen(text));
  clear_prompt();
  prompt("Tardis Programmed");
}

void tardis(int n) {
  if (!has_intrinsic(kIntrinsicTardis) || !valid(n)) return;
  const int r = player.beacon_map[n];
  // Besides catching a beacon never set, this keeps a damaged region number from being used as a
  // swap slot.
  if (r < 1 || r > 12) return;
  switch_region(r);
  player.pos_x = player.beacon_x[n];
  player.pos_y = player.beacon_y[n];
  // Cell (50, 40) puts the window's corner at (42, 32) before adjust_map runs.
  player.view_x = player.pos_x - 8;
  player.view_y = player.pos_y - 8;
  adjust_map();
  // This writes the ship and Gateway cells into the map, so it has to come before the redraw.
  mark_region();
  redraw_land();
}

void beacon_log_line(int n, char* buffer, int size) {
  char name[sizeof player.beacon_name[0] + 1] = {};
  // The copy is one byte longer than the field and zeroed, so even a name that fills the field
  // ends properly.
  std::memcpy(name, player.beacon_name[n], sizeof player.beacon_name[n]);
  std::snprintf(buffer, size, "%2d      %2d    %2d  %2d   %s", n, player.beacon_map[n],
                player.beacon_x[n], player.beacon_y[n], name);
}

void show_beacon_log() {
  if (!has_intrinsic(kIntrinsicTardis)) return;
  textmode(0);
  textcolor(2);
  gotoxy(29, 1);
  txt_write("Tardis Destination Log");
  gotoxy(23, 3);
  txt_write("      Region   X   Y   Description");
  textcolor(14);
  for (int n = 1; n <= kBeacons; ++n) {
    char line[96];
    beacon_log_line(n, line, sizeof line);
    gotoxy(23, 4 + n);
    txt_write(line);
  }
  textcolor(12);
  gotoxy(28, 24);
  txt_write("Press any key to continue");
  readkey();
  redraw_land();
}
