#include "maploop/map_loop.h"

#include "data/globals.h"
#include "data/state.h"
#include "maploop/altars.h"
#include "data/cell_codes.h"
#include "dungeon/doors_and_traps.h"
#include "dungeon/exploring.h"
#include "dungeon/floor_cells.h"
#include "view/help_screens.h"
#include "dungeon/level_generation.h"
#include "dungeon/look.h"
#include "magic/spell_casting.h"
#include "maploop/map_commands.h"
#include "view/map_display.h"
#include "maploop/map_entry.h"
#include "maploop/map_upkeep.h"
#include "view/side_panel.h"
#include "maploop/rest_and_words.h"
#include "lore/logs.h"
#include "dungeon/stocking.h"
#include "view/side_panel.h"
#include "wizard/wizard.h"
#include "view/view_window.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/crafting.h"
#include "items/inventory.h"
#include "items/pack.h"
#include "magic/spell_book.h"
#include "party/healing.h"
#include "party/party_screen.h"
#include "party/remove_player.h"
#include "scores/character_sheet.h"
#include "data/creature_states.h"
#include "towns/ship.h"

namespace {

constexpr int kClairvoyanceKey = 3;  // F3 explores at once

bool in_gateway() { return player.quest_state == '*'; }

// May the character step into (x, y): aboard only onto water, on foot
// anywhere in the grid but water, walls, closed or jammed doors, town walls
// and mountains. Groups may be walked into.
char valid(int x, int y) {
  if (x < 1 || x > 100 || y < 1 || y > 100) return ' ';
  const int c = player.map[x][y];
  if (player.on_ship != ' ' && player.on_ship != 0) return c == kWaterCell ? '*' : ' ';
  switch (c) {
    case kWaterCell:
    case kWallCell:
    case kClosedDoorCell:
    case kTownWallCell:
    case kJammedDoorCell:
    case kMountainCell:
      return ' ';
    default:
      return '*';
  }
}

bool hostile_group_here() {
  const int code = player.map[player.pos_x][player.pos_y];
  if (!is_group(code)) return false;
  const Creature& leader = player.map_mon[1][group_of(code)];
  return leader.hp > 0 && is_hostile(leader);
}

// The arrival on a new level: a floor cell drawn at random, stairs back
// under it outside the Gateway, and the window around it.
void arrive(int stairs) {
  if (const std::optional<Cell> cell = random_floor_cell(player.map)) {
    player.pos_x = cell->x;
    player.pos_y = cell->y;
  }
  if (!in_gateway()) player.map[player.pos_x][player.pos_y] = stairs;
  centre_view(player.pos_x, player.pos_y);
}

int confused_direction(int key) {
  static constexpr char kDirections[] = "12346789";
  if (player.effect[kConfused] <= 0) return key;
  if (key < '1' || key > '9' || key == '5') return key;
  return kDirections[u_random(8)];
}

bool is_direction(int key) { return key >= '1' && key <= '9' && key != '5'; }

void after_step() {
  if (adjust_map() == 'Y') show_map();
  show_player();
  count_up(stats.steps_taken);
}

void inventory_screen() {
  saveScreen();
  Item selection{};
  inventory(nullptr, selection);
  restoreScreen();
  auto_detect();
}

// The hit points an explosion took show at once on the side panel.
void crafting_screen() {
  saveScreen();
  crafting();
  restoreScreen();
  show_side();
}

void character_sheet() {
  saveScreen();
  disp_char();
  restoreScreen();
}

void pack_here() {
  if (player.map[player.pos_x][player.pos_y] > 999) pack_it(kFloorCell);
}

bool cast_by_function_key(int key) {
  const int slot = function_key_slot(key);
  if (slot == 0) return false;
  cast_spell(slot);
  if (slot == kClairvoyanceKey) discover();
  return true;
}

// 'h': mends wounds, once the pause after the last healing has run out.
void heal_command() {
  if (h_count == 0 && healing()) show_side();
}

void word_of_power() {
  if (in_gateway()) msg("Words do Not work Here!!", 12);
  else if (word_counter == 0) say_word();
}

}  // namespace

int mode_for_exit(int exit_request) {
  switch (exit_request) {
    case kMapGiveUp: return kModeQuit;
    case kMapLeave: return kModeOverland;
    case kMapSaveQuit: return kModeSaveQuit;
    case kMapDeath: return kModeDead;
    default: return mod_exit;
  }
}

void move_player(int dx, int dy) {
  remove_player();
  const bool moved = valid(player.pos_x + dx, player.pos_y + dy) == '*';
  if (moved) {
    player.pos_x += dx;
    player.pos_y += dy;
  }
  if (!hostile_group_here()) return;
  fight_group_here();
  // A fight is fought from the cell the character came from. Standing still
  // (a step into a wall) there is nowhere to go back to.
  if (moved) {
    player.pos_x -= dx;
    player.pos_y -= dy;
  }
}

void climb_up() {
  if (player.map[player.pos_x][player.pos_y] != kUpStairsCell) return;
  --player.dlevel;
  if (player.dlevel == 0) return;  // the upkeep takes the character outside
  make_map();
  arrive(kDownStairsCell);
  show_screen();
}

void down_level() {
  const int here = player.map[player.pos_x][player.pos_y];
  if (here != kDownStairsCell && here != kCityCell) return;
  ++player.dlevel;
  make_map();
  arrive(kUpStairsCell);
  show_screen();
}

bool do_command(int key) {
  if (is_direction(key)) {
    const KeypadStep step = keypad_step(key);
    move_player(step.dx, step.dy);
    after_step();
    return false;
  }
  if (cast_by_function_key(key)) return function_key_slot(key) == kClairvoyanceKey;
  switch (key) {
    case '<': climb_up(); break;
    case '>': down_level(); break;
    case 'a': attack_command(); break;
    case 'b': business_command(); break;
    case 'c': close_door(); break;
    case 'f': fire_command(); break;
    case 'g': get_command(); break;
    case 'h': heal_command(); break;
    case 'i': inventory_screen(); break;
    case 'j': join(); break;
    case 'l': light_command(); break;
    case 'm': cast_spell(0); break;
    case 'n': nap(); break;
    case 'o': open_door(); break;
    case 'p': party(); break;
    case 'q': show_quest(); break;
    case 's': search(); break;
    case 't': talk_command(); break;
    case 'u': use_command(); break;
    case 'v': view(7); break;
    case 'w': word_of_power(); break;
    case 'C': crafting_screen(); break;
    case 'A': activate(player.pos_x, player.pos_y); break;
    case 'E': go_ship(); break;
    case 'H': show_icons(); break;
    case 'J': lock_door(); break;
    case 'L': show_log(); break;
    case 'P': pack_here(); break;
    case 'Q': if (really_give_up()) exitf = kMapGiveUp; break;
    case 'R': character_sheet(); break;
    case 'S':
    case 'X': exitf = kMapSaveQuit; break;
    case 'T': throw_command(); break;
    case 'V': soundon = soundon == 'Y' ? 'N' : 'Y'; break;
    case 'Z': show_number(); break;
    case '?': dungeon_help(); break;
    case ':': wizard(); break;
    default: break;  // any other key is a turn spent
  }
  return false;
}

void play_turn(MapVisit& visit) {
  // Only a count of turns is sleep: a spoilt negative count, which would
  // never run down, does not keep the player from his keys.
  int key = ' ';
  if (player.effect[kSleep] <= 0) key = inkey();
  key = confused_direction(key);
  const bool discovered = do_command(key);
  turn_upkeep(visit.haste, discovered);
}

void cave() {
  enter_map();
  MapVisit visit;
  while (exitf == kMapStays) play_turn(visit);
  mod_exit = mode_for_exit(exitf);
}
