/*
 * Turns the lines of a described game into a save file that a run can resume. write_scenario_save
 * starts from a fresh character in a walled room, lets apply change the global player record line
 * by line, works out the fighting figures and then writes the save by way of a swap file in the
 * given folder. Lines take effect in order, and a later one can overwrite an earlier one. The
 * result is an empty string on success and otherwise the reason for the failure.
 */
#include "scenario_save.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/save_file.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "game/game.h"
#include "items/equipment.h"

namespace {

void walled_room() {
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) {
      // The walls take columns and rows 0, 1 and 100, which leaves 2 to 99 as floor.
      const bool edge = x <= 1 || y <= 1 || x >= 100 || y >= 100;
      player.map[x][y] = edge ? kWallCell : kFloorCell;
      player.seen[x][y] = 0;
    }
}

// Group 1, made from template t, asleep in a walled nook at (x, y), so the
// level is never cleared of its creatures and nobody comes out.
bool walled_group(int x, int y, int t) {
  // With the centre between 3 and 98, the three by three block of wall stays inside the floor
  // area.
  if (x < 3 || x > 98 || y < 3 || y > 98 || t < 0 || t >= monsters_records) return false;
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) player.map[i][j] = kWallCell;
  Creature& c = player.map_mon[1][1];
  c = monsters[t];
  // A negative speed means asleep. Taking the absolute value first keeps a template that is
  // already negative from being woken by the change of sign.
  c.speed = -std::abs(c.speed);
  c.under = kFloorCell;
  // The loop above walls the centre too, so the group's own cell has to be written after it.
  player.map[x][y] = group_cell(1);
  return true;
}

void fresh_character(int class_id) {
  // The whole state is wiped first, so a "class" line undoes the lines before it, except for the
  // name of the save, which is kept outside the player record.
  reset_game_state();
  std::snprintf(player.name, sizeof player.name, "Tester");
  std::snprintf(player.title, sizeof player.title, "Apprentice");
  player.sex = 'F';
  player.age = 20;
  player.class_id = static_cast<byte>(class_id);
  player.race_id = 1;
  player.level = 1;
  player.exp = 0;
  player.next_exp = 200;
  for (int a = 1; a <= 6; ++a) player.attr[a] = 12;
  player.max_hp = player.hp = 12;
  player.health = 100;
  player.align = 50;
  player.hp_regen = player.mana_regen = 20;
  player.torches = 10;
  player.day = player.month = 1;
  player.hour = 10;
  player.in_place = 'N';
  player.on_ship = ' ';
  player.quest_state = ' ';
  player.difficulty = 1;
  player.dlevel = 1;
  player.land_map = 9;
  player.cur_link = 9;
  player.pos_x = player.pos_y = 50;
  player.view_x = 23;
  player.view_y = 39;
  for (byte& q : player.quest) q = 'N';
  walled_room();
}

// Out on the road in region r at (x, y): the game resumes on the overland,
// which draws the region afresh from the world map around that place.
void on_the_overland(int r, int x, int y) {
  // Level 0 stands for the overland. A "class" line further down would put the character back in
  // the room on level 1.
  player.dlevel = 0;
  player.land_map = r;
  player.cur_link = -1;
  player.place_x = static_cast<byte>(x);  // where the road resumes
  player.place_y = static_cast<byte>(y);
}

// Carries out one line; a blank one counts as done. On failure it returns false, with problem
// filled in if the line could not be read and left empty if a known word was refused, as when a
// nook does not fit.
bool apply(const std::string& line, std::string& name, std::string& problem) {
  std::istringstream in(line);
  std::string word;
  int a = 0, b = 0, c = 0;
  if (!(in >> word)) return true;
  if (word == "name") return static_cast<bool>(in >> name);
  // The comma runs the action and then yields true, so a line whose number was read counts as
  // done.
  if (word == "class" && in >> a) return fresh_character(a), true;
  if (word == "mana" && in >> a) return player.mana = player.max_mana = a, true;
  if (word == "link" && in >> a) return player.cur_link = a, true;
  if (word == "attr" && in >> a) {
    for (int k = 1; k <= 6; ++k) player.attr[k] = a;
    return true;
  }
  if (word == "overland" && in >> a >> b >> c) return on_the_overland(a, b, c), true;
  if (word == "spell" && in >> a) {
    // Each "spell" line takes the first free of 55 places, so spells are held in the order they
    // are listed.
    for (int s = 1; s <= 55; ++s)
      if (player.spell_known[s] == 0) return player.spell_known[s] = static_cast<byte>(a), true;
    return false;
  }
  // A slot or object number out of range fails this condition and falls through to the message at
  // the end.
  if (word == "item" && in >> a >> b && a >= 1 && a <= 19 && b >= 0 && b < objects_records)
    return player.inv[a] = objects[b], true;
  if (word == "group" && in >> a >> b >> c) return walled_group(a, b, c);
  if (word == "cell" && in >> a >> b >> c && a >= 1 && a <= 100 && b >= 1 && b <= 100)
    return player.map[a][b] = c, true;
  problem = "cannot read save line: " + line;
  return false;
}

}  // namespace

std::string write_scenario_save(const std::vector<std::string>& lines,
                                const std::filesystem::path& folder) {
  std::string name = "Tester", problem;
  // A description without a "class" line still gets a complete character, of class 1.
  fresh_character(1);
  for (const std::string& line : lines)
    if (!apply(line, name, problem)) return problem.empty() ? "bad line: " + line : problem;
  // This has to follow the last line, since an "item" line only fills the slot.
  player_attack_defense();  // what he wields and wears counts from the start
  // The save gets a bare file name, so the folder must be the current one while it is written; the
  // old folder is put back at the end.
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::string result;
  // The swap file is filled only once the lock is held, and the save is tried only if both
  // succeeded.
  if (lock_swap_file() != SwapLock::kLocked || !fill_swap_file(nullptr).ok) {
    result = "no swap file";
  } else if (FileResult saved = write_save_file(name + ".sav"); !saved.ok) {
    result = saved.error;
  }
  remove_swap_file();
  // The described character must not linger in the global state of the test program.
  reset_game_state();
  std::filesystem::current_path(home);
  return result;
}
