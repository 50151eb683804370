// Effects that let the character sense the level: its creatures, its
// objects, its traps and its shape.
#include <algorithm>
#include <cstdio>

#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/fatal.h"
#include "magic/effect_list.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

constexpr int kSenseWindow = 16;  // the square of cells around view_x, view_y
constexpr int kSoundPicture = 37;
constexpr int kSightReach = 20;
constexpr int kFirstCombatant = 401;
constexpr int kLastCombatant = 499;

// The map is indexed from 1 to 100 on both axes, while the sensing window may hang over its edge.
// With view_x at 90 the window reaches x = 105, and the cells from 101 on fail here.
bool on_grid(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

bool is_object(int code) {
  return code == kDownStairsCell || code == kUpStairsCell || (code >= 1000 && code <= 1088) ||
         (code >= 1163 && code <= 1167);
}

bool is_magic(int code) { return (code >= 1088 && code <= 1156) || (code >= 1168 && code <= 9999); }

// Marks every unseen cell of the sensing square that `wanted` accepts.
template <typename Wanted>
void reveal_in_window(Wanted wanted) {
  // on_grid stands first in the condition so that neither array is indexed outside the map. Cells
  // already seen are skipped, so only new finds are drawn.
  for (int x = player.view_x; x < player.view_x + kSenseWindow; ++x)
    for (int y = player.view_y; y < player.view_y + kSenseWindow; ++y)
      if (on_grid(x, y) && player.seen[x][y] == 0 && wanted(player.map[x][y])) {
        player.seen[x][y] = 1;
        show_spot(x, y);
      }
}

// Changes the marks only and draws nothing; a caller that wants the result on the screen at once
// has to redraw.
void mark_all_seen() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) player.seen[x][y] = 1;
}

// Unlike reveal_in_window this covers the whole level, so objects far outside the view are marked
// too. The small map is redrawn once, after all marks are set.
void reveal_objects() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.seen[x][y] == 0 && is_object(player.map[x][y])) {
        player.seen[x][y] = 1;
        show_spot(x, y);
      }
  show_sm_map();
}

// The creature a code names along a line: a group on the map, a combatant
// on the battlefield; nullptr for anything else.
const Creature* creature_of(int code) {
  // The negated code is the index into row 1: a group code of -7 leads to map_mon[1][7].
  if (is_group(code)) return &player.map_mon[1][-code];
  // Combatant codes mean a creature only while in_arena is 'Y'; outside a fight they yield
  // nullptr.
  if (code < kFirstCombatant || code > kLastCombatant || in_arena != 'Y') return nullptr;
  const int member = code - 400;
  // Both values become array indices, so they are checked first. Code 403 gives member 3 of group
  // a_mon, while 406 gives 6 and is refused.
  if (a_mon < 1 || a_mon > kGroups || member > 5) return nullptr;
  return &player.map_mon[member][a_mon];
}

}  // namespace

namespace effects {

// Puts a picture over each group in the window without setting its seen mark, whereas
// locate_monsters does mark the cells it finds.
void hear_monsters() {
  for (int x = player.view_x; x < player.view_x + kSenseWindow; ++x)
    for (int y = player.view_y; y < player.view_y + kSenseWindow; ++y)
      if (on_grid(x, y) && is_group(player.map[x][y])) show_picture_at(x, y, kSoundPicture);
  clair = '*';
  oracle_practice();
}

void see_around() {
  // In a gateway nothing is marked and no practice is earned.
  if (in_gateway()) return;
  // Cuts the square at the limits: at pos_x 30 it spans x from 10 to 50.
  const int x0 = std::max(player.pos_x - kSightReach, 0), x1 = std::min(player.pos_x + kSightReach, 99);
  const int y0 = std::max(player.pos_y - kSightReach, 0), y1 = std::min(player.pos_y + kSightReach, 99);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) player.seen[x][y] = 1;
  oracle_practice();
}

void locate_objects() {
  reveal_objects();
  oracle_practice();
}

void locate_monsters() {
  reveal_in_window(is_group);
  oracle_practice();
  delay(1000);
}

void detect_magic() {
  reveal_in_window(is_magic);
  show_map();
}

// Practice is earned twice, once in each locate call. locate_monsters ends with a pause of its
// own, so with the one here its finds stay up for two pauses before detect_magic redraws the map.
void sense_level(bool cure_poison_first) {
  locate_objects();
  locate_monsters();
  delay(1000);
  detect_magic();
  show_screen();
  if (cure_poison_first) player.effect[kPoison] = 0;
  find_traps();
}

void sense_everything() { sense_level(false); }

void map_level() {
  if (in_gateway()) return;
  mark_all_seen();
  oracle_practice();
}

// On any level other than the bottom one this does nothing and gives no practice.
void map_deepest_level() {
  if (player.dlevel == bottom) map_level();
}

void find_traps() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      // A reference, so the assignment below replaces the code in the map itself: the cell is
      // changed for good, not just displayed differently.
      int& cell = player.map[x][y];
      if (!looks_like_floor(cell)) continue;
      cell = kDisarmedTrapCell;
      player.seen[x][y] = 1;
    }
  show_map();
}

void identify_monster() {
  const Direction d = get_dir();
  int x = player.pos_x + d.dx, y = player.pos_y + d.dy;
  const Creature* found = nullptr;
  // The walk starts one step away, so the character's own cell is not examined. Without the test
  // for a zero direction it would stay on one cell forever.
  for (; on_grid(x, y) && (d.dx != 0 || d.dy != 0); x += d.dx, y += d.dy) {
    const int code = player.map[x][y];
    if (code == kWallCell) break;
    if ((found = creature_of(code)) != nullptr) break;
  }
  if (found == nullptr) {
    prompt("Fizzle. . .");
    return;
  }
  // The name may fill its field with no terminator, so the buffer has one byte more and the
  // precision stops the read at the field's end.
  char name[sizeof found->name + 1] = {};
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof found->name), found->name);
  prompt(name);
  delay(1000);
}

void enlightenment() {
  // The table must be filled before the loop, because this same table is what goes into each swap
  // slot.
  mark_all_seen();
  for (int slot = kFirstSwapSlot; slot <= kLastSwapSlot; ++slot)
    if (!write_swap_slot(slot, player.seen).ok) fatal_error("Could not open temp file");
}

}  // namespace effects
