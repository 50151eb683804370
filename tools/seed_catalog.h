// The seed catalog: what a handful of seeds make of the world, as text. A
// new character's kit and values, the first dungeon's levels with their
// stairs, groups and items, a town's people and the encounters of a walk. A
// change to the order of random draws changes this text; the test compares it
// with tests/seed_catalog.txt, and `seed_catalog FILE` writes it anew once the
// change is meant.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "dungeon/stairs.h"
#include "frame/console.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"
#include "game/creation.h"
#include "game/game.h"
#include "items/item_record.h"
#include "maploop/map_entry.h"
#include "overland/encounters.h"

namespace seed_catalog {

constexpr unsigned kSeeds[] = {1, 2, 3};
constexpr int kWalkTurns = 400;

// A female Hobbit Fighter named Ann with all her points in strength.
inline const char* creation_keys() {
  return "Ann\rf51444444444444444444\r";
}

// An item's name without the blanks that pad it to its column.
inline std::string name_of(const Item& item) {
  std::string name = get_name(item);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

inline std::string cell(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

inline void character(std::ostream& out) {
  out << "  character: hp " << player.hp << "/" << player.max_hp << ", mana " << player.max_mana << ", gold "
      << static_cast<long long>(player.gold) << ", attributes";
  for (int a = 1; a <= 6; ++a) out << ' ' << player.attr[a];
  out << ", region " << player.land_map << " at " << cell(player.pos_x, player.pos_y) << "\n  kit:";
  for (int s = 1; s <= 19; ++s)
    if (player.inv[s].type != 0) out << " [" << name_of(player.inv[s]) << "]";
  for (const Item& item : player.pack)
    if (item.type != 0) out << " [" << name_of(item) << "]";
  out << "\n";
}

// The map as the catalog tells it: stairs, the groups with their leaders and
// sizes, and what lies on the floor, each in the order of its cells.
inline void level(std::ostream& out) {
  std::vector<std::string> stairs, groups, items;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      const int code = player.map[x][y];
      if (code == kDownStairsCell) stairs.push_back("down " + cell(x, y));
      if (code == kUpStairsCell) stairs.push_back("up " + cell(x, y));
      if (is_item_cell(code)) items.push_back(name_of(player.floor[floor_slot_of(code)]) + " " + cell(x, y));
      if (is_group(code)) {
        const int g = group_of(code);
        int members = 0;
        for (int m = 1; m <= 5; ++m) members += player.map_mon[m][g].hp > 0;
        groups.push_back(std::string(player.map_mon[1][g].name) + " x" + std::to_string(members) + " " + cell(x, y));
      }
    }
  auto list = [&out](const char* label, const std::vector<std::string>& lines) {
    out << "    " << label << " (" << lines.size() << "):";
    for (const std::string& l : lines) out << "\n      " << l;
    out << "\n";
  };
  list("stairs", stairs);
  list("groups", groups);
  list("items", items);
}

inline int first_link(int kind) {
  int best = -1;
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].kind == kind && links[k].quest_order > 0 &&
        (best < 0 || links[k].quest_order < links[best].quest_order))
      best = k;
  return best;
}

inline int town_link(int map) {
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].kind == kCityCell && links[k].map_or_difficulty == map) return k;
  return -1;
}

inline void dungeon(std::ostream& out) {
  const int link = first_link(kDungeonCell);
  if (link < 0) return;
  player.in_place = 'N';
  player.dlevel = 0;
  player.cur_link = link;
  player.difficulty = static_cast<byte>(links[link].map_or_difficulty);
  mod_exit = kModeDungeon;
  out << "  dungeon " << links[link].name << ", level 1:\n";
  enter_map();
  level(out);
  go_down();
  out << "  level " << static_cast<int>(player.dlevel) << ":\n";
  level(out);
}

inline void town(std::ostream& out, int map) {
  const int link = town_link(map);
  if (link < 0) return;
  player.land_map = links[link].region;
  player.place_x = links[link].x;
  player.place_y = links[link].y;
  player.in_place = 'Y';
  player.dlevel = 0;
  player.cur_link = link;
  player.place_map = static_cast<byte>(map);
  mod_exit = kModeTown;
  enter_map();
  out << "  town " << links[link].name << ": people";
  int shown = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (is_group(player.map[x][y]) && shown++ < 12)
        out << " [" << player.map_mon[1][group_of(player.map[x][y])].name << " " << cell(x, y) << "]";
  out << " ...\n";
}

// Encounter rolls standing on plains for a while, as the overland rolls them.
inline void walk(std::ostream& out) {
  player.dlevel = 0;
  player.in_place = 'N';
  player.pos_x = player.pos_y = 50;
  player.map[50][50] = kPlainsCell;
  out << "  encounters on plains:";
  for (int turn = 1; turn <= kWalkTurns; ++turn)
    if (roll_encounter()) out << " " << turn << ":" << player.map_mon[1][1].name;
  out << "\n";
}

inline std::string catalog() {
  std::ostringstream out;
  HeadlessTerminal terminal;
  for (unsigned seed : kSeeds) {
    release_swap_file();
    reset_game_state();
    set_terminal(&terminal);
    set_random_seed(seed);
    out << "seed " << seed << "\n";
    terminal.push_text(creation_keys());
    create_character();
    character(out);
    walk(out);
    dungeon(out);
    town(out, 14);  // Radon
    set_terminal(nullptr);
    remove_swap_file();
  }
  return out.str();
}

}  // namespace seed_catalog
