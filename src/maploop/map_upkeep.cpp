/*
 * Advances the game by one turn after each command, working straight on the shared `player`
 * record. A group is known on the map by the code in its cell, which leads to its slot in
 * `map_mon`; the creature in row 1, the leader, acts for the whole group. Most conditions are
 * plain counters lowered here, with a redraw or message when one runs out. Nothing ends the visit
 * at once: the steps set `exitf`, the rest of the turn still runs, and the map loop reads it
 * afterwards. The order of the calls in `turn_upkeep` matters.
 */
#include "maploop/map_upkeep.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "character/attributes.h"
#include "character/class_change.h"
#include "character/experience.h"
#include "combat/missiles.h"
#include "progress/advancement.h"
#include "combat/monster_death.h"
#include "data/last_harm.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/doors_and_traps.h"
#include "frame/random.h"
#include "dungeon/exploring.h"
#include "dungeon/line_of_sight.h"
#include "maploop/map_commands.h"
#include "view/map_display.h"
#include "maploop/map_entry.h"
#include "dungeon/monster_blow.h"
#include "dungeon/monster_movement.h"
#include "view/side_panel.h"
#include "dungeon/stocking.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "ui/sprites.h"
#include "items/item_mutation.h"
#include "items/item_record.h"
#include "overland/time_and_months.h"
#include "scores/trophies.h"
#include "scores/damage_statistics.h"
#include "data/creature_states.h"
#include "data/item_codes.h"

namespace {

constexpr int kBlankPicture = 10;
constexpr int kMaxLevelUps = 200;  // a broken experience curve cannot hold the turn

bool in_town() { return player.in_place == 'Y'; }

int group_at(int x, int y) { return group_of(player.map[x][y]); }

// A leader without hit points is no enemy, so a dead group neither strikes nor keeps a level from
// counting as cleared.
bool hostile(const Creature& c) { return c.hp > 0 && is_hostile(c); }

// Counts a timer down; answers whether it has just run out.
bool count_down(int& timer) {
  // Zero and negative timers stay as they are and answer false, so an ending is reported once: 1
  // becomes 0 and answers true, the next call answers false.
  if (timer <= 0) return false;
  return --timer == 0;
}

void grow_in_levels() {
  // One large award can be worth several levels, so the experience is compared again after each
  // advancement.
  for (int i = 0; i < kMaxLevelUps && player.exp >= player.next_exp; ++i) {
    advancement();
    show_side();
  }
}

void sense_traps() {
  // The block of nine cells is clipped to 1 to 100: at column 1 only columns 1 and 2 are looked
  // at.
  for (int x = std::max(player.pos_x - 1, 1); x <= std::min(player.pos_x + 1, 100); ++x)
    for (int y = std::max(player.pos_y - 1, 1); y <= std::min(player.pos_y + 1, 100); ++y) {
      if (!looks_like_floor(player.map[x][y])) continue;
      player.map[x][y] = kDisarmedTrapCell;
      // Exploring has already run this turn, so the cell is marked as seen and drawn here.
      // `search` clears the mark instead, because it explores afterwards.
      player.seen[x][y] = 1;
      show_spot(x, y);
    }
}

void identify_underfoot() {
  const int code = player.map[player.pos_x][player.pos_y];
  if (!is_item_cell(code)) return;
  Item& item = player.floor[floor_slot_of(code)];
  if (item.type == 0 || item.level < 0) return;
  identify_and_roll(item);
  msg(get_name(item), 14);
}

void halve_hit_points(const char* text, const char* source) {
  msg(text, 12);
  note_harm(source, std::strlen(source));
  stats_take_damage(player.hp / 2);
  // Integer division: 9 becomes 4, and 1 becomes 0. Death is not decided here but in
  // `end_of_turn_checks`.
  player.hp /= 2;
  show_side();
}

// Hidden traps do not fire under a levitating character.
void cell_underfoot() {
  const bool levitating = has_intrinsic(kIntrinsicLevitation);
  switch (player.map[player.pos_x][player.pos_y]) {
    case kFirstTrapCell:
      // A sleeper stays on this cell turn after turn; without the sleep test the trap would go off
      // under him each time.
      if (player.effect[kSleep] <= 0 && !levitating) sleep_trap();
      break;
    case kFirstTrapCell + 1:
      if (!levitating) poison_trap();
      break;
    case kFirstTrapCell + 2:
      if (!levitating) dart_trap();
      break;
    case kFirstTrapCell + 3:
      if (!levitating) teleport_trap();
      break;
    // Levitation does not help from here on. The field yields only to its ward, the fire and water
    // walls to nothing, and each turn spent in the cell halves the hit points again.
    case kForceFieldCell:
      if (!has_intrinsic(kIntrinsicFieldWard)) halve_hit_points("ZZZZAAAAPPPP!!!!!", "a force field");
      break;
    case kFireWallCell: halve_hit_points("SIZZLE!!!!!", "a wall of fire"); break;
    case kWaterWallCell: halve_hit_points("GLUB GLUB!!!", "a wall of water"); break;
    default: break;
  }
}

// A group that sees the character wakes to him and moves; an aware shooter
// casts at him every other turn or so, an unaware one holds still.
void group_turn(int x, int y, Creature& leader) {
  // A negative speed marks a group that has not noticed the character; its size is the speed it
  // will have. With a clear line of sight -12 becomes 12, and the group can act in this same turn.
  if (leader.speed < 0 && los(player.pos_x, player.pos_y, x, y, 'Y') != 0)
    leader.speed = -leader.speed;
  if (leader.missile != 0 && is_hostile(leader)) {
    if (leader.speed < 0) return;
    if (u_random(100) < 50) enemy_missile(x, y);
  }
  if (leader.speed >= 0) move_enemy(x, y);
}

void groups_act() {
  for (int x = 1; x <= 99; ++x)
    for (int y = 1; y <= 99; ++y) {
      const int g = group_at(x, y);
      if (g == 0) continue;
      Creature& leader = player.map_mon[1][g];
      // A group that moves to a higher x or y is met again later in the same scan. The acted mark
      // denies it a second turn, so the marks are cleared only after the whole grid is done.
      if (leader.hp > 0 && !has_acted(leader) && leader.sleep == 0)
        group_turn(x, y, leader);
    }
  for (int g = 1; g <= kGroups; ++g) {
    clear_acted(player.map_mon[1][g]);
  }
}

void count_cleared_level() {
  if (in_town()) return;
  for (int g = 1; g <= kGroups; ++g)
    if (hostile(player.map_mon[1][g])) return;
  count_up(stats.levels_cleared);
  // Level 1 takes bit 0 and level 31 bit 30, which keeps the shift within a positive int. Level 5
  // sets 16, and setting it again changes nothing.
  if (player.dlevel >= 1 && player.dlevel <= 31) stats.cleared_mask |= 1 << (player.dlevel - 1);
}

// Runs after the groups have moved, so one that has just come up to the character strikes in the
// same phase.
void adjacent_blows() {
  for (int x = player.pos_x - 1; x <= player.pos_x + 1; ++x)
    for (int y = player.pos_y - 1; y <= player.pos_y + 1; ++y) {
      if (x < 1 || x > 99 || y < 1 || y > 99) continue;
      const int g = group_at(x, y);
      if (g != 0 && hostile(player.map_mon[1][g])) monster_blow(player.map_mon[1][g]);
    }
}

void party_rests() {
  for (int m = 1; m <= 5; ++m) {
    if (player.party[m].sleep > 0) --player.party[m].sleep;
    if (player.party[m].fear > 0) --player.party[m].fear;
  }
}

// On success `gx` and `gy` hold the group's cell. On failure both are left at 101, outside the
// searched cells, so the answer must be checked before they are used.
bool find_group(int g, int& gx, int& gy) {
  for (gx = 1; gx <= 100; ++gx)
    for (gy = 1; gy <= 100; ++gy)
      if (player.map[gx][gy] == group_cell(g)) return true;
  return false;
}

void leader_timers(int g) {
  Creature& c = player.map_mon[1][g];
  for (int* timer : {&c.sleep, &c.fear, &c.dazzled, &c.confused})
    if (*timer > 0) --*timer;
  // A leader already dead stops here, so his death is not handled twice. Poison costs 2 hit points
  // a turn: a count of 3 takes 6.
  if (c.hp <= 0 || c.poison <= 0) return;
  c.hp -= 2;
  --c.poison;
  int gx = 0, gy = 0;
  if (c.hp <= 0 && find_group(g, gx, gy)) dead_monster(c, 'Y', gx, gy);
}

// `dc` counts calls, and the timers lose 1 only when it reaches 0. It restarts at level / 6 + 1,
// so at level 12 they drop every third call and the effects last longer as the character grows.
void slow_timers() {
  if (--dc != 0) return;
  for (int slot : {kProtectTurns, kFireResist, kHaste, kGiantStrength}) {
    if (!count_down(player.effect[slot])) continue;
    if (slot == kProtectTurns) msg("Protection fades", 7);
    show_side();
  }
  dc = static_cast<byte>(player.level / 6 + 1);
}

// Called before `character_timers`, so from level 29 poison is gone before it can bite. Haste is
// set back to 10 on each call and so does not run out.
void monk_powers() {
  if (!class_has(kUnarmed)) return;
  if (player.level >= 23) player.effect[kHaste] = 10;
  // A nap is sleep the player asked for, and is left to run its course.
  if (player.level >= 17 && napping != '*') player.effect[kSleep] = 0;
  if (player.level >= 29) player.effect[kPoison] = 0;
  if (player.level >= 11) player.effect[kFear] = 0;
  check_monk_weapon();
}

void poison_bites() {
  if (player.effect[kPoison] <= 0) return;
  --player.effect[kPoison];
  note_harm("poison");
  stats_take_damage(1);
  --player.hp;
  show_side();
}

// The character's turn-counted conditions after the monsters' phase.
void character_timers() {
  if (player.effect[kEthereal] > 0) {
    --player.effect[kEthereal];
    if (player.effect[kEthereal] == 0 || player.effect[kEthereal] == 10) show_side();
  }
  poison_bites();
}

// Unlike the slow timers, these also run on the turns when the monsters' phase is skipped.
void short_timers() {
  if (h_count > 0) --h_count;
  for (int slot : {kReadLore, kReadLanguages, kFear})
    if (player.effect[slot] > 0) --player.effect[slot];
  if (count_down(player.effect[kConfused])) msg("Your head clears", 14);
  if (count_down(player.effect[kLevitation])) show_side();
  if (count_down(player.effect[kBlind])) show_map();
  if (count_down(player.effect[kSleep])) {
    // The nap flag must end with its sleep. Left set, it would keep `monk_powers` from lifting a
    // later sleep that was no nap.
    if (napping == '*') napping = ' ';
    show_spot(player.pos_x, player.pos_y);
    show_player();
  }
  if (count_down(player.effect[kLight])) {
    show_side();
    show_map();
  }
}

// One timer serves all phase doors, so they turn back into wall together, whenever each was made.
void phase_doors_close() {
  if (!count_down(player.phase_timer)) return;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.map[x][y] == kPhaseDoorCell) player.map[x][y] = kWallCell;
  show_map();
}

void party_service() {
  for (int m = 1; m <= 5; ++m) {
    Creature& c = player.party[m];
    // A term outside 1 to 254 does not run down. A term that ends sets the hit points to 0, which
    // this loop itself passes over as an absent member.
    if (c.hp == 0 || c.service < 1 || c.service > 254) continue;
    if (--c.service == 0) c.hp = 0;
  }
}

void regenerate() {
  // The gauge falls from 20 by the character's rate; below 1 it yields one point and refills. At a
  // rate of 6 it goes 14, 8, 2, -4: a point every fourth turn. What falls below 0 is not carried
  // over.
  player.hp_regen -= class_regen_bonus() + get_hpr();
  if (player.hp_regen < 1) {
    player.hp_regen = 20;
    if (player.hp < get_mhp()) ++player.hp;
    show_side();
  }
  player.mana_regen -= get_manar();
  if (player.mana_regen < 1) {
    player.mana_regen = 20;
    if (player.mana < get_mmana()) ++player.mana;
    show_side();
  }
}

void tick_clock() {
  if (++player.minute <= 59) return;
  player.minute = 0;
  ++player.hour;
  // Health drops by 1 each hour, that is every 60 turns, and `end_of_turn_checks` takes 0 as
  // death.
  if (player.health > 0) --player.health;
  show_side();
  if (player.hour < 24) return;
  player.hour = 0;
  if (++player.day >= 32) new_month();
}

void leave_town_by_edge() {
  if (!in_town()) return;
  const int x = player.pos_x, y = player.pos_y;
  if (x != 1 && x != 100 && y != 1 && y != 100) return;
  save_town_seen();
  exitf = kMapLeave;
}

// A column difference of up to 3 is tested first and counts as straight along the column. From
// (50, 50), stairs at (52, 70) give 92, at (60, 52) 93 and at (60, 70) 97.
int stairs_arrow(int tx, int ty) {
  const int x = player.pos_x, y = player.pos_y;
  if (x == tx && y == ty) return kBlankPicture;
  if (std::abs(x - tx) <= 3) return y < ty ? 92 : 91;
  const bool near_row = std::abs(y - ty) <= 3;
  if (x < tx) return near_row ? 93 : y < ty ? 97 : 95;
  return near_row ? 94 : y < ty ? 98 : 96;
}

void stairs_sense() {
  const bool up = has_intrinsic(kIntrinsicDetectUp), down = has_intrinsic(kIntrinsicDetectDown);
  // The blank goes down first, so that an old arrow does not linger when the sense or the stairs
  // are gone.
  putimage(400, 675, select_sprite(kBlankPicture));
  if (!up && !down) return;
  // Squared distances on this grid reach at most 19602, so 99999 means that no stairs were found.
  // Of equally near stairs the first one scanned is kept.
  int best = 99999, tx = 0, ty = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      const int c = player.map[x][y];
      if (!(up && c == kUpStairsCell) && !(down && c == kDownStairsCell)) continue;
      const int d = sqr(x - player.pos_x) + sqr(y - player.pos_y);
      if (d < best) {
        best = d;
        tx = x;
        ty = y;
      }
    }
  if (best < 99999) putimage(400, 675, select_sprite(stairs_arrow(tx, ty)));
}

// Later tests overrule earlier ones and the command's own request: a character who dies while
// leaving or saving ends with the death exit.
void end_of_turn_checks() {
  if (player.dlevel == 0) exitf = kMapLeave;
  if (player.hp < 1) exitf = kMapDeath;
  if (player.health == 0) exitf = kMapDeath;
  if (has_intrinsic(kIntrinsicNoHunger) && player.health < 100) ++player.health;
}

}  // namespace

// Poison works last, so a final enemy that dies of it is noticed by `count_cleared_level` only in
// the next phase.
void monsters_phase() {
  groups_act();
  count_cleared_level();
  adjacent_blows();
  party_rests();
  for (int g = 1; g <= kGroups; ++g) leader_timers(g);
}

void turn_upkeep(char& haste, bool discovered) {
  if (!discovered) discover();
  // Exploring draws the character's own cell too when it is new; the marker
  // goes back on top.
  show_player();
  if (player.align <= 0 && !class_has(kAssassinFlag)) make_assassin();
  grow_in_levels();
  // Sensing comes before the cell acts, so a hidden trap just stepped on is disarmed before it can
  // fire.
  if (has_intrinsic(kIntrinsicDetectTraps)) sense_traps();
  if (has_intrinsic(kIntrinsicIdentification)) identify_underfoot();
  cell_underfoot();
  if (has_intrinsic(kIntrinsicAutoSearch)) search();
  // With the Speed intrinsic the branch runs on turns 1, 3, 5 and so on. The wait between words,
  // the monk's powers and poison sit inside it and slow down with the monsters.
  if (haste == ' ') {
    monsters_phase();
    if (has_intrinsic(kIntrinsicSpeed)) haste = '*';
    if (word_counter > 0) --word_counter;
    slow_timers();
    monk_powers();
    character_timers();
  } else {
    haste = ' ';
  }
  short_timers();
  phase_doors_close();
  party_service();
  regenerate();
  tick_clock();
  leave_town_by_edge();
  stairs_sense();
  check_trophies();
  end_of_turn_checks();
}
