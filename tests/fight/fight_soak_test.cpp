// A long run of random keys through fights: groups met on dungeon levels
// and on the overland's terrains, with and without companions. Before every
// key the field must be whole (the character on the grid, each combatant's
// code on one cell at most, none for the fallen), and after every fight the
// map must be exactly as it was but for the group's own cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../maploop/map_loop_fixture.h"
#include "fight/arena.h"
#include "data/tables.h"
#include "dungeon/floor_cells.h"
#include "dungeon/level_generation.h"
#include "frame/key_decoding.h"

namespace {

// The loop compares this total with the keys read only between fights, so the last fight still
// runs to its end and the final count may exceed it.
constexpr long kSoakKeys = 1000000;
// The group's slot in map_mon, and negated (-9) the code that marks its cell on the map.
constexpr int kGroup = 9;
// prepare() picks an entry with fight % 7, so the number of entries and that divisor must change
// together.
constexpr int kTerrains[] = {1, 2, 6, 7, 8, 9, 177};

std::vector<int> fight_keys() {
  std::vector<int> keys;
  // Eight copies of the eight digits make 64 of the 110 entries, so over half of the random picks
  // are digits.
  for (int i = 0; i < 8; ++i)
    for (char c : std::string("12346789")) keys.push_back(c);
  for (char c : std::string("fgHimpPqrRTuvVz?:xyYnN0 LlRr")) keys.push_back(c);
  for (int i = 0; i < 4; ++i) {
    keys.push_back(keys::kEnter);
    keys.push_back(keys::kEscape);
  }
  for (int f = 1; f <= 10; ++f) keys.push_back(keys::kFunction[f]);
  return keys;
}

// What is wrong with the field now, or an empty text.
std::string field_fault() {
  if (player.pos_x < 1 || player.pos_x > 100 || player.pos_y < 1 || player.pos_y > 100)
    return "the character is off the grid";
  // Counted by code, so the array must reach past 499, the highest code counted below.
  int cells[1000] = {};
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) {
      const int c = player.map[x][y];
      if (c >= 301 && c <= 499) ++cells[c];
    }
  // A living combatant may be missing from the grid but never stand on two cells, and a fallen one
  // must have left it. With monster 3 at 0 hp and code 403 still on one cell, 1 > 0 reports it.
  for (int k = 1; k <= 5; ++k) {
    const Creature& m = player.map_mon[k][a_mon];
    const Creature& p = player.party[k];
    if (cells[400 + k] > (m.hp > 0 ? 1 : 0)) return "monster " + std::to_string(k) + " misplaced";
    if (cells[300 + k] > (p.hp > 0 ? 1 : 0)) return "companion " + std::to_string(k) + " misplaced";
  }
  // Only 301 to 305 and 401 to 405 have records behind them, so these two loops cover every other
  // code counted above, 400 included.
  for (int c = 306; c <= 400; ++c)
    if (cells[c] != 0) return "a combatant code without a record: " + std::to_string(c);
  for (int c = 406; c <= 499; ++c)
    if (cells[c] != 0) return "a combatant code without a record: " + std::to_string(c);
  return "";
}

class FightSoak : public MapLoopTest {
 protected:
  // A hostile template of level `most` or less.
  static const Creature& some_monster(int most) {
    // Draws until a template passes the filter. The bound keeps a limit that no template meets
    // from hanging the run, and the fallback is then returned unfiltered.
    for (int i = 0; i < 10000; ++i) {
      const Creature& t = monsters[u_random(monsters_records - 1)];
      if (t.level >= 1 && t.level <= most && t.attack_kind <= 9 && t.hp > 0) return t;
    }
    return monsters[1];
  }
  static void stock_group(int members, int most) {
    for (int k = 1; k <= 5; ++k) {
      Creature& c = player.map_mon[k][kGroup];
      c = Creature{};
      if (k > members) continue;
      c = some_monster(most);
      // u_random(n) gives 0 to n - 1, so a template with 8 hp starts with 1 to 8 and no member
      // begins dead.
      c.hp = 1 + u_random(c.hp);
      c.under = player.map[player.pos_x][player.pos_y];
    }
  }
  static void maybe_companions() {
    for (int p = 1; p <= 5; ++p) {
      player.party[p] = Creature{};
      // About one slot in three is filled, so empty slots can lie between companions.
      if (u_random(3) != 0) continue;
      player.party[p] = some_monster(6);
      player.party[p].attack_kind = static_cast<byte>(u_random(3) == 0 ? 25 : 15);
      player.party[p].service = 255;
    }
  }
  // The fight's ground: a dungeon level (code 7) or an overland terrain.
  static int prepare(int fight) {
    ready_character(1 + fight % 8);
    player.max_hp = player.hp = 300;
    player.level = static_cast<unsigned short>(1 + fight % 12);
    player.max_mana = player.mana = 100;
    const int terrain = kTerrains[fight % 7];
    if (terrain == kFloorCell) {
      // Fight 3, the first on terrain 7, gets cur_link 12, difficulty 4 and dlevel 4.
      player.cur_link = 9 + fight % 10;
      player.difficulty = static_cast<byte>(1 + fight % 5);
      player.dlevel = static_cast<byte>(1 + fight % 4);
      make_map();
      if (const auto cell = random_floor_cell(player.map)) {
        player.pos_x = cell->x;
        player.pos_y = cell->y;
      }
    } else {
      player.dlevel = 0;
      fill_map(terrain, 1);
    }
    // This must come before the group's code is put on the map: stock_group copies the cell under
    // the character into `under`, which would otherwise hold -9 instead of the terrain.
    stock_group(1 + fight % 5, 2 + fight % 6);
    if (terrain == kFloorCell) player.map[player.pos_x][player.pos_y] = -kGroup;
    maybe_companions();
    return terrain;
  }
};

TEST_F(FightSoak, RandomKeysNeverBreakAFightOrTheMapBehindIt) {
  const std::vector<int> keys = fight_keys();
  std::string first_fault;
  // The handler runs when the key queue is empty and adds one key, so the field is checked between
  // any two keys. It keeps the first fault for the test body, because an ASSERT here would leave
  // only the lambda.
  term.set_exhaustion_handler([&](HeadlessTerminal& t) {
    if (first_fault.empty() && in_arena == 'Y') first_fault = field_fault();
    t.push_key(keys[random_raw() % keys.size()]);
  });
  // Keys and fights draw from the same generator, so this one seed makes a failing fight number
  // repeatable.
  set_random_seed(99);
  static int map_before[kMapSize][kMapSize];
  long fights = 0;
  for (int fight = 0; term.keys_read() < kSoakKeys; ++fight) {
    const int terrain = prepare(fight);
    std::memcpy(map_before, player.map, sizeof map_before);
    const int x = player.pos_x, y = player.pos_y, vx = player.view_x;
    arena(kGroup, terrain);
    ++fights;
    ASSERT_EQ(first_fault, "") << "fight " << fight;
    ASSERT_EQ(in_arena, 'N') << "fight " << fight;
    ASSERT_EQ(player.pos_x, x);
    ASSERT_EQ(player.pos_y, y);
    ASSERT_EQ(player.view_x, vx);
    for (int u = 0; u <= 100; ++u)
      for (int v = 0; v <= 100; ++v)
        if (u != x || v != y) {
          ASSERT_EQ(player.map[u][v], map_before[u][v]) << "fight " << fight;
        }
    // Survivors must fill the lowest slots. With hp 5, 0, 3 the second slot sets the gap and the
    // third fails.
    bool gap = false;
    for (int k = 1; k <= 5; ++k) {
      const bool alive = player.map_mon[k][kGroup].hp > 0;
      ASSERT_FALSE(gap && alive) << "survivors not packed after fight " << fight;
      gap = gap || !alive;
    }
  }
  EXPECT_GE(term.keys_read(), kSoakKeys);
  RecordProperty("fights", std::to_string(fights));
}

}  // namespace
