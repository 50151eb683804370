// Taking up and using what lies on the character's cell, and lighting a torch.
#include <cstdio>

#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/exploring.h"
#include "magic/item_choice.h"
#include "maploop/map_commands.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "ui/message_panel.h"
#include "lore/reading.h"
#include "magic/item_use.h"

namespace {

constexpr int kTorchTurns = 2000;

int& cell_here() { return player.map[player.pos_x][player.pos_y]; }

// A lore book: its texts are read on the scroll and the place's quest is
// done. The book stays where it lies.
void read_lore_book(int code) {
  saveScreen();
  for (int r = 0; r < lore_records && lore[r].region <= 98; ++r) {
    if (lore[r].number != lore_number_of(code)) continue;
    show_lore(r);
    if (player.cur_link >= 0 && player.cur_link < 1000) player.quest[player.cur_link] = 'Y';
  }
  restoreScreen();
}

// The item is taken off the floor before the screen opens, so that one put
// down again on leaving it always finds a free floor record, even on a floor
// that is otherwise full.
void take_item(int code) {
  const Item found = player.floor[floor_slot_of(code)];
  player.floor[floor_slot_of(code)].type = 0;
  cell_here() = kFloorCell;
  saveScreen();
  Item selection{};
  inventory(&found, selection);
  restoreScreen();
}

void open_chest() {
  const int n = u_random(player.dlevel + 10 * player.difficulty) + 1;
  char line[40];
  std::snprintf(line, sizeof line, "Found %d Gold Pieces", n);
  msg(line, 14);
  player.gold += n;
  count_up(stats.gold_looted, n);
  cell_here() = kFloorCell;
}

}  // namespace

void redraw_map_screen() {
  graphmode();
  if (clair == ' ') show_map();
  show_sm_map();
  discover();
  show_side();
  show_player();
  show_messages();
  clair = ' ';
}


void get_command() {
  const int code = cell_here();
  if (is_lore_book(code)) {
    read_lore_book(code);
  } else if (is_item_cell(code)) {
    take_item(code);
  } else if (code == kTorchCell) {
    cell_here() = kFloorCell;
    player.torches += 1;
  } else if (code == kTreasureCell) {
    open_chest();
  } else {
    saveScreen();
    Item selection{};
    inventory(nullptr, selection);
    restoreScreen();
  }
  show_spot(player.pos_x, player.pos_y);
  show_player();
  auto_detect();
}

void use_command() {
  Item selection{};
  Item* chosen = choose_item_to_use(selection);
  if (chosen != nullptr && chosen->type != 0) use_up(*chosen);
  redraw_map_screen();
}

void light_command() {
  if (player.torches <= 0) return;
  // A light that burns as long or longer (a runestone's, or one that never
  // goes out) is kept, and so is the torch.
  if (player.effect[kLight] < 0 || player.effect[kLight] >= kTorchTurns) return;
  player.torches -= 1;
  player.effect[kLight] = kTorchTurns;
  show_side();
  show_map();
  show_player();
}
