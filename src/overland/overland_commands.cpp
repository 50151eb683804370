/*
 * Carries out the overland commands that change the character or the world around him. They work
 * directly on the player record and the current region's map, and mostly redraw what they touched.
 * A step is taken first and judged afterwards: check_region settles the region, terrain_passes
 * accepts or refuses the cell, and undo_step restores the old state. Entering a place fills the
 * place fields and returns a mode for the caller to act on.
 */
#include "overland/overland_commands.h"

#include <cstdio>
#include <cstring>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "view/view_window.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "ui/message_panel.h"
#include "magic/item_use.h"
#include "overland/overland_display.h"
#include "overland/regions.h"
#include "data/item_codes.h"
#include "data/cell_codes.h"

namespace {

// Hunting is practised as the skill numbered 4.
constexpr int kHuntingSkill = 4;

constexpr int kVillageMap = 15;
constexpr int kGatewayDifficulty = 20;
// Values for cur_link where no links record is looked up; towns and dungeons store the index from
// find_link instead.
constexpr int kGatewayLink = 99, kVillageLink = -1;
constexpr int kFoodLink = 10000;

int& cell_under_player() { return player.map[player.pos_x][player.pos_y]; }

void set_place_name(const char* name) {
  std::snprintf(player.place_name, sizeof player.place_name, "%s", name);
}

// The links record of the place of `kind` on the character's cell, or -1.
int find_link(int kind) {
  for (int i = 0; i < links_records && links[i].region != 99; ++i) {
    const Place& p = links[i];
    if (p.region == player.land_map && p.x == player.pos_x && p.y == player.pos_y &&
        p.kind == kind)
      return i;
  }
  return -1;
}

int enter_town(int link) {
  set_place_name(links[link].name);
  player.dlevel = 0;
  player.in_place = 'Y';
  player.cur_link = link;
  player.place_map = static_cast<byte>(links[link].map_or_difficulty);
  return kModeTown;
}

int enter_dungeon(int link) {
  set_place_name(links[link].name);
  player.in_place = 'N';
  player.dlevel = 0;
  player.cur_link = link;
  // The dungeon grows with the character but never falls below its listed difficulty: level 50
  // gives 12 against a listed 8, while level 20 gives 5 and the 8 stands.
  const int by_level = player.level / 4;
  const int listed = links[link].map_or_difficulty;
  player.difficulty = static_cast<byte>(by_level > listed ? by_level : listed);
  return kModeDungeon;
}

// A charged item spends one charge; the last one uses it up.
void spend_charge(Item& item) {
  // A count of -1 marks an item that never runs out. On the last charge only the type is cleared;
  // the other fields are still there when perform_effect gets the record next.
  if (item.charges == -1) return;
  --item.charges;
  if (item.charges <= 0) item.type = 0;
}

Item* choose_item(Item& selection) {
  saveScreen();
  Item* chosen = inventory(nullptr, selection);
  restoreScreen();
  return chosen;
}

// Where a step is refused, the character stays on his cell; if the step had
// carried him into another region, he goes back to his own.
void undo_step(int region, int x, int y, int view_x, int view_y) {
  // The way back swaps the explored cells again and needs mark_region, since the reloaded map must
  // get its ship and Gateway cells anew.
  if (player.land_map != region) {
    switch_region(region);
    mark_region();
  }
  player.pos_x = x;
  player.pos_y = y;
  player.view_x = view_x;
  player.view_y = view_y;
}

}  // namespace

// More than a test: a call that allows water by ship or by boat also adds Boating practice, so
// call it once per step.
bool terrain_passes(int code, bool aboard) {
  if (aboard) {
    if (code == kWaterCell) {
      add_skill(kSkillBoating, 1);
      return true;
    }
    // Aboard, any cell but water needs the flight intrinsic; player.winged counts only on foot.
    return has_intrinsic(kIntrinsicFlight);
  }
  if (code != kMountainCell && code != kWaterCell) return true;
  if (player.winged != 0) return true;
  // The folding boat is used, and practised, even by a character who could fly.
  if (code == kWaterCell && has_intrinsic(kIntrinsicWaterTravel)) {
    add_skill(kSkillBoating, 1);
    return true;
  }
  return has_intrinsic(kIntrinsicFlight);
}

void move_land(int dx, int dy) {
  const int region = player.land_map, x = player.pos_x, y = player.pos_y;
  const int view_x = player.view_x, view_y = player.view_y;
  // Must run before the position changes, because it puts the terrain back on the cell the
  // position names.
  remove_land_player();
  player.pos_x += dx;
  player.pos_y += dy;
  // Until this call the position may be 0 or 101. It changes region or clamps the position, so the
  // terrain test below reads a real cell of the right map.
  const bool crossed = check_region();
  if (!terrain_passes(cell_under_player(), player.on_ship == '*')) {
    undo_step(region, x, y, view_x, view_y);
    // check_region has already drawn the other region, so the whole screen has to be drawn again.
    if (crossed) show_land_screen();
  }
  if (adjust_map() == 'Y') show_land();
  show_land_player();
  count_up(stats.steps_taken);
}

void toggle_ship() {
  int& cell = cell_under_player();
  if (player.on_ship != '*') {
    if (cell == kShipCell) {
      player.on_ship = '*';
      // The ship leaves the map while he is aboard; mark_region also skips it as long as on_ship
      // is '*'.
      cell = kWaterCell;
    }
  } else {
    player.on_ship = ' ';
    cell = kShipCell;
    show_spot(player.pos_x, player.pos_y);
    // The stored position lets mark_region put the ship back whenever this region's map is loaded
    // again.
    player.ship_x = player.pos_x;
    player.ship_y = player.pos_y;
    player.ship_map = player.land_map;
  }
  show_land_player();
}

int enter_place() {
  switch (cell_under_player()) {
    case kOpenGatewayCell:
      set_place_name("The Gateway");
      player.in_place = 'N';
      player.dlevel = 0;
      player.difficulty = kGatewayDifficulty;
      // While this is '*', mark_region no longer places the Gateway on the map.
      player.quest_state = '*';
      player.cur_link = kGatewayLink;
      return kModeDungeon;
    case kVillageCell:
      player.dlevel = 0;
      set_place_name("Village");
      player.in_place = 'Y';
      player.place_map = kVillageMap;
      player.cur_link = kVillageLink;
      return kModeTown;
    case kCityCell: {
      const int link = find_link(kCityCell);
      return link < 0 ? 0 : enter_town(link);
    }
    case kDungeonCell: {
      const int link = find_link(kDungeonCell);
      return link < 0 ? 0 : enter_dungeon(link);
    }
    default:
      return 0;
  }
}

void eat_food() {
  inv_item = 0;
  if (player.health > 100) {
    clear_prompt();
    prompt("Too full to eat any more");
    return;
  }
  Item selection{};
  Item* chosen = choose_item(selection);
  // Choosing nothing, or something that is not food, costs no charge.
  if (chosen != nullptr && chosen->type == kFood) {
    spend_charge(*chosen);
    perform_effect(*chosen);
  }
  show_spot(player.pos_x, player.pos_y);
  show_land_player();
  show_side();
}

void use_item() {
  Item selection{};
  Item* chosen = choose_item(selection);
  show_spot(player.pos_x, player.pos_y);
  show_land_player();
  if (chosen != nullptr) {
    spend_charge(*chosen);
    perform_effect(*chosen);
  }
  // A clairvoyant picture that an effect has just drawn stays on the screen.
  if (clair == ' ') {
    graphmode();
    show_land();
  }
  show_sm_land();
  land_discover();
  show_side();
  show_land_player();
  show_messages();
  // The flag holds for one use only, so the next item gets the full redraw again.
  clair = ' ';
}

int hunting_chance(int code, int hunting_level) {
  int chance = 10;
  switch (code) {
    case 2: chance = 25; break;
    case 3: chance = 20; break;
    case 4: chance = 0; break;
    case 6: chance = 5; break;
    case 8: chance = 5; break;
    case 9: chance = 17; break;
    default: break;
  }
  // The highest threshold is tested first. Code 2 gives 25, then 50 from level 5, 75 from 10 and
  // 100 from 15; code 4 stays at 0 whatever the level.
  if (hunting_level >= 15) return chance * 4;
  if (hunting_level >= 10) return chance * 3;
  if (hunting_level >= 5) return chance * 2;
  return chance;
}

void hunt() {
  const int chance = hunting_chance(cell_under_player(), get_skill(kHuntingSkill));
  if (u_random(100) >= chance) return;
  if (const Item* game = find_linked_item(kFoodLink)) {
    // inventory takes a record it may change, so it is given a copy and the linked food record
    // stays as it is.
    Item catch_of_the_day = *game;
    Item selection{};
    inventory(&catch_of_the_day, selection);
  }
  show_land_screen();
  add_skill(kSkillScouting, 1);
}
