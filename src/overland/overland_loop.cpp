#include "overland/overland_loop.h"

#include <algorithm>
#include <cstdio>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/globals.h"
#include "data/save_file.h"
#include "ui/save_prompt.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/compass.h"
#include "view/help_screens.h"
#include "dungeon/level_generation.h"
#include "dungeon/look.h"
#include "view/side_panel.h"
#include "view/view_window.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "ui/sprites.h"
#include "items/item_record.h"
#include "overland/beacons.h"
#include "overland/encounters.h"
#include "overland/overland_commands.h"
#include "overland/overland_display.h"
#include "overland/regions.h"
#include "overland/time_and_months.h"
#include "scores/character_sheet.h"
#include "data/item_codes.h"

namespace {

constexpr int kHpTicks = 5, kManaTicks = 7;
constexpr int kNoDirection = 10;

// The last picture the quest compass showed; 0 before its first reading.
int compass_reading = 0;

struct Step {
  int key, dx, dy;
};
constexpr Step kSteps[] = {
    {'8', 0, -1}, {'2', 0, 1}, {'4', -1, 0}, {'6', 1, 0},
    {'7', -1, -1}, {'9', 1, -1}, {'1', -1, 1}, {'3', 1, 1},
};

bool step_key(int key) {
  for (const Step& s : kSteps)
    if (s.key == key) {
      move_land(s.dx, s.dy);
      return true;
    }
  return false;
}

// F1..F10 program a beacon; 201..210 travel to one.
bool beacon_key(int key) {
  for (int n = 1; n <= kBeacons; ++n)
    if (key == keys::kFunction[n]) {
      new_tardis(n);
      return true;
    }
  if (key >= keys::kShiftF1 && key < keys::kShiftF1 + kBeacons) {
    tardis(key - keys::kShiftF1 + 1);
    return true;
  }
  return false;
}

// Looking through the terrain of the top row at the compass's column: every
// region has plains in its corner.
void look() {
  int column = compass_reading;
  if (column < 0 || column > 100) column = 0;
  view(player.map[column][0]);
}

void save_and_go_on() {
  store_land_position();
  save();
  show_land_screen();
}

int worn_hp_recovery() {
  int total = 0;
  for (int slot = 1; slot <= kHelmSlot; ++slot) {
    const Item& item = player.inv[slot];
    if (item.effect_class == kIntrinsic && item.effect_number == kIntrinsicHpRecover &&
        counts_for_intrinsic(slot, item.type))
      total += item.power;
  }
  return total;
}

void regenerate() {
  player.hp_regen -= 1 + worn_hp_recovery();
  if (player.hp_regen <= 0) {
    player.hp_regen = kHpTicks;
    if (player.hp < player.max_hp) ++player.hp;
    show_side();
  }
  if (--player.mana_regen <= 0) {
    player.mana_regen = kManaTicks;
    if (player.mana < player.max_mana) ++player.mana;
    show_side();
  }
}

// The next quest place: the open link with the smallest quest order above 0.
int next_quest_link() {
  int best = -1;
  for (int i = 0; i < links_records && links[i].region != 99; ++i) {
    if (player.quest[i] == 'Y' || links[i].quest_order <= 0) continue;
    if (best < 0 || links[i].quest_order < links[best].quest_order) best = i;
  }
  return best;
}

void show_quest_compass() {
  const int k = next_quest_link();
  if (k < 0) {
    // The arrow's place is cleared; a blank drawn anywhere else would fall
    // on a cell of the map window.
    putimage(400, 675, select_sprite(kNoDirection));
    return;
  }
  compass_reading = compass(k);
  putimage(400, 675, select_sprite(kNoDirection));
  putimage(400, 675, select_sprite(compass_reading));
}


}  // namespace

void store_land_position() {
  write_region_seen();
  player.place_x = static_cast<byte>(player.pos_x);
  player.place_y = static_cast<byte>(player.pos_y);
}

void start_land() {
  player.dlevel = 0;
  player.land_map = std::clamp(player.land_map, 1, 12);  // a damaged save's region
  copyMap(player.land_map);
  read_region_seen();
  // A position from a damaged save still lands on the region.
  player.pos_x = std::clamp(static_cast<int>(player.place_x), 1, 100);
  player.pos_y = std::clamp(static_cast<int>(player.place_y), 1, 100);
  player.view_x = player.pos_x - 8;
  player.view_y = player.pos_y - 8;
  adjust_map();
  mark_region();
  graphmode();
  show_land();
  show_sm_land();
  show_side();
  land_discover();
  show_land_player();
  exitf = 0;
  compass_reading = 0;
}

void land_command(int key) {
  if (step_key(key) || beacon_key(key)) return;
  switch (key) {
    case 'e': eat_food(); break;
    case 'E': toggle_ship(); break;
    case 'h': hunt(); break;
    case 'H': show_icons(); show_land_screen(); break;
    case 'R': disp_char(); redraw_land_screen(); break;
    case 'Q': if (really_give_up()) exitf = kModeQuit; break;
    case 'X': exitf = kModeSaveQuit; break;
    case 'S': save_and_go_on(); break;
    case 'u': use_item(); break;
    case 'v': look(); break;
    case '>': exitf = enter_place(); break;
    case '?': upland_help(); break;
    case 'T': show_beacon_log(); break;
    default: break;  // the turn passes all the same
  }
}

void land_upkeep() {
  land_discover();
  if (class_has(kUnarmed)) check_monk_weapon();
  regenerate();
  take_time();
  // After a fight the overland comes back whole.
  if (check_encounter()) show_land_screen();
  if (player.hp <= 0 || player.health == 0) exitf = kModeDead;
  if (has_intrinsic(kIntrinsicDirection)) show_quest_compass();
  if (has_intrinsic(kIntrinsicNoHunger) && player.health <= 99) ++player.health;
}

void end_land() {
  mod_exit = exitf;
  store_land_position();
}

void up_land() {
  start_land();
  while (exitf == 0) {
    land_command(inkey());
    land_upkeep();
  }
  end_land();
}
