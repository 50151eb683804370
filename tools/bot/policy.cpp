#include "policy.h"

#include "casting.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <queue>
#include <string>
#include <utility>

#include "character/attributes.h"
#include "data/cell_codes.h"
#include "data/creature_states.h"
#include "data/globals.h"
#include "data/item_codes.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"

namespace {

struct Step {
  int dx, dy;
  int key;
};
constexpr Step kSteps[8] = {{0, -1, '8'}, {0, 1, '2'}, {-1, 0, '4'}, {1, 0, '6'},
                            {-1, -1, '7'}, {1, -1, '9'}, {-1, 1, '1'}, {1, 1, '3'}};

int direction_key(int dx, int dy) {
  for (const Step& s : kSteps)
    if (s.dx == dx && s.dy == dy) return s.key;
  return '5';
}

int sign(int v) { return (v > 0) - (v < 0); }

std::string row_text(int row) {
  std::string text(kCols, ' ');
  for (int c = 0; c < kCols; ++c) text[c] = screen[c][row].ch ? screen[c][row].ch : ' ';
  return text;
}

bool screen_shows(const char* words) {
  for (int r = 0; r < kRows; ++r)
    if (row_text(r).find(words) != std::string::npos) return true;
  return false;
}

bool on_grid(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

int hp_percent() {
  const int most = get_mhp();
  return most > 0 ? 100 * player.hp / most : 100;
}

// Cells the character may step onto, as far as a player can tell them.
bool passable(int code) {
  switch (code) {
    case kWaterCell: case kWallCell: case kTownWallCell: case kJammedDoorCell: case kMountainCell:
    case kForceFieldCell: case kFireWallCell: case kWaterWallCell:
      return false;
    default:
      return !is_barrier(code);
  }
}

bool seen(int x, int y) { return player.seen[x][y] != 0; }

const Creature* hostile_at(int x, int y) {
  if (!on_grid(x, y) || !seen(x, y)) return nullptr;
  const int code = player.map[x][y];
  if (!is_group(code)) return nullptr;
  const Creature& leader = player.map_mon[1][group_of(code)];
  return leader.hp > 0 && is_hostile(leader) ? &leader : nullptr;
}

// A hostile group next to the character: the key that strikes it.
int adjacent_foe_key(BotMemory& memory) {
  for (const Step& s : kSteps)
    if (const Creature* c = hostile_at(player.pos_x + s.dx, player.pos_y + s.dy)) {
      memory.last_foe = c->name;
      return s.key;
    }
  return 0;
}

// The first step of a shortest walk over explored, passable cells to a cell
// that `wanted` accepts; 0 when there is none.
template <typename Wanted, typename Open>
int first_step_over(Wanted wanted, Open open_cell) {
  static int from[101][101];
  std::memset(from, -1, sizeof from);
  std::queue<std::pair<int, int>> open;
  open.push({player.pos_x, player.pos_y});
  from[player.pos_x][player.pos_y] = 8;
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    if ((x != player.pos_x || y != player.pos_y) && wanted(x, y)) {
      int cx = x, cy = y;
      while (true) {
        const Step& back = kSteps[from[cx][cy]];
        const int px = cx - back.dx, py = cy - back.dy;
        if (px == player.pos_x && py == player.pos_y) return back.key;
        cx = px;
        cy = py;
      }
    }
    for (int i = 0; i < 8; ++i) {
      const int nx = x + kSteps[i].dx, ny = y + kSteps[i].dy;
      if (!on_grid(nx, ny) || from[nx][ny] != -1 || !open_cell(nx, ny)) continue;
      from[nx][ny] = i;
      open.push({nx, ny});
    }
  }
  return 0;
}

// Explored cells a step may take, with no hostile creature on them.
bool walkable(int x, int y) { return seen(x, y) && passable(player.map[x][y]) && hostile_at(x, y) == nullptr; }

template <typename Wanted>
int first_step_to(Wanted wanted) {
  return first_step_over(wanted, walkable);
}

// On the overland a cell not yet seen may be crossed, as far as anyone knows.
bool land_walkable(int x, int y) {
  const int code = player.map[x][y];
  return !seen(x, y) || (code != kMountainCell && code != kWaterCell);
}

bool next_to_unexplored(int x, int y) {
  for (const Step& s : kSteps)
    if (on_grid(x + s.dx, y + s.dy) && !seen(x + s.dx, y + s.dy)) return true;
  return false;
}

int slot_with(int type, int effect_class) {
  for (int s = 1; s <= 19; ++s)
    if (player.inv[s].type == type && (effect_class < 0 || player.inv[s].effect_class == effect_class)) return s;
  return 0;
}

constexpr int kEatBelow = 60;  // eaten when "Hungry" shows, before "Starving"
constexpr int kRestBelow = 90;  // a careful player rests nearly whole before going on

int food_slot() { return slot_with(kFood, -1); }
int healing_slot() { return slot_with(kPotion, kHealing); }

// The slot the bot means to use on the inventory screen: food when hungry,
// else a healing potion.
int slot_to_use() { return player.health < kEatBelow && food_slot() != 0 ? food_slot() : healing_slot(); }

// A hostile group in sight within `reach` cells.
bool foe_near(int reach) {
  for (int x = std::max(1, player.pos_x - reach); x <= std::min(100, player.pos_x + reach); ++x)
    for (int y = std::max(1, player.pos_y - reach); y <= std::min(100, player.pos_y + reach); ++y)
      if (hostile_at(x, y) != nullptr) return true;
  return false;
}

int toward_up_stairs() {
  return first_step_to([](int x, int y) { return player.map[x][y] == kUpStairsCell; });
}

bool lit() { return player.effect[kLight] != 0; }

// A closed door on the way is opened first; a stuck bot wanders a little.
int walk(BotMemory& memory, int key) {
  if (key == 0) return 0;
  for (const Step& s : kSteps)
    if (s.key == key && player.map[player.pos_x + s.dx][player.pos_y + s.dy] == kClosedDoorCell) {
      // 'o' asks for the door's direction.
      memory.queued = std::string(1, static_cast<char>(key));
      return 'o';
    }
  return key;
}

int unstick(BotMemory& memory) {
  if (player.pos_x == memory.last_x && player.pos_y == memory.last_y) ++memory.same_place;
  else memory.same_place = 0;
  memory.last_x = player.pos_x;
  memory.last_y = player.pos_y;
  if (memory.same_place > 12 && memory.wander_left == 0) memory.wander_left = 6;
  if (memory.wander_left == 0) return 0;
  --memory.wander_left;
  return kSteps[std::rand() % 8].key;
}

bool map_foe(int x, int y) { return hostile_at(x, y) != nullptr; }
bool map_open(int x, int y) { return seen(x, y) && passable(player.map[x][y]) && !is_group(player.map[x][y]); }
bool field_foe(int x, int y) { return is_foe_cell(player.map[x][y]); }
bool field_open(int x, int y) { return passable(player.map[x][y]) && !is_foe_cell(player.map[x][y]); }

// A bolt spell at a foe in line: 'm', and the spell's name and the direction
// are given at their prompts.
int cast_at(BotMemory& memory, bool (*is_foe)(int, int), bool (*open)(int, int)) {
  constexpr int kBoltReach = 8;
  const int spell = affordable_bolt_spell();
  if (spell == 0) return 0;
  const int dir = line_to_foe(is_foe, open, kBoltReach);
  if (dir == 0) return 0;
  memory.queued = spell_letters(spell) + static_cast<char>(keys::kEnter) + static_cast<char>(dir);
  return 'm';
}

constexpr char kLearnPrompt[] = "Select which spell ? ";
int learn_key(const std::string& top) {
  std::string rows[kRows];
  for (int r = 0; r < kRows; ++r) rows[r] = row_text(r);
  // The list shows a name it matched without the cursor mark: Enter takes it.
  const int spell = spell_to_learn(rows);
  const int key = spell != 0 ? spell_prompt_key(top, kLearnPrompt, spell) : 0;
  return key != 0 ? key : keys::kEnter;
}

// A healing spell when wounded and no foe is next to the character.
int heal_spell(BotMemory& memory) {
  constexpr int kHealBelow = 50;
  if (hp_percent() >= kHealBelow) return 0;
  const int spell = affordable_healing_spell();
  if (spell == 0) return 0;
  memory.queued = spell_letters(spell) + static_cast<char>(keys::kEnter);
  return 'm';
}

// A wand or staff that shoots along a line, with charges left.
int shooting_item_slot() {
  constexpr int kMissile = 2, kMissileBurst = 5;
  for (int slot = 1; slot <= 19; ++slot) {
    const Item& it = player.inv[slot];
    if ((it.type == kWand || it.type == kStaff) && it.effect_class == kAttack && it.charges > 0 &&
        (it.effect_number == kMissile || it.effect_number == kMissileBurst))
      return slot;
  }
  return 0;
}

// The wand or staff at a foe in line: 'u', its letter, Enter, the direction.
int zap_at(BotMemory& memory, bool (*is_foe)(int, int), bool (*open)(int, int)) {
  constexpr int kReach = 8;
  const int slot = shooting_item_slot();
  if (slot == 0) return 0;
  const int dir = line_to_foe(is_foe, open, kReach);
  if (dir == 0) return 0;
  memory.queued = {static_cast<char>('a' + slot - 1), static_cast<char>(keys::kEnter), static_cast<char>(dir)};
  return 'u';
}

std::tuple<int, int, int> place_here() { return {player.dlevel, player.pos_x, player.pos_y}; }

int map_key(BotMemory& memory) {
  const int here = player.map[player.pos_x][player.pos_y];
  const bool in_dungeon = player.dlevel > 0 && player.in_place != 'Y';
  if (hp_percent() < 40 && healing_slot() != 0) return 'u';
  if (in_dungeon) {
    if (const int k = cast_at(memory, map_foe, map_open)) return k;
    if (const int k = zap_at(memory, map_foe, map_open)) return k;
  }
  if (const int k = heal_spell(memory)) return k;
  if (const int strike = adjacent_foe_key(memory)) {
    if (hp_percent() > 50 || !in_dungeon) return strike;
    if (here == kUpStairsCell) return '<';
    const int away = toward_up_stairs();
    return away != 0 ? walk(memory, away) : strike;
  }
  if (in_dungeon && !lit() && player.torches > 0) return 'l';
  if (player.health < kEatBelow && food_slot() != 0) return 'u';
  if (is_item_cell(here) && !memory.left_lying.count(place_here())) {
    // Still lying after it was taken up here: the pack had no room for it.
    if (memory.last_taken == place_here()) memory.left_lying.insert(place_here());
    memory.last_taken = place_here();
    return 'g';
  }
  // Wounded: rest where nothing is in sight, else leave by the stairs up.
  if (hp_percent() < kRestBelow && !foe_near(7)) return 's';
  // A caster waits for the mana of a bolt before going on.
  if (in_dungeon && knows_bolt_spell() && affordable_bolt_spell() == 0 && !foe_near(7)) return 's';
  if (in_dungeon && hp_percent() < 60) {
    if (here == kUpStairsCell) return '<';
    if (const int k = toward_up_stairs()) return walk(memory, k);
  }
  if (here == kDownStairsCell && hp_percent() >= 80 && player.health >= 30) return '>';
  if (const int k = unstick(memory)) return k;
  if (player.health < 25 && food_slot() == 0 && here == kUpStairsCell) return '<';
  const auto& left = memory.left_lying;
  const auto worth_taking = [&left](int x, int y) {
    return is_item_cell(player.map[x][y]) && !left.count({player.dlevel, x, y});
  };
  if (int k = first_step_to(worth_taking)) return walk(memory, k);
  if (int k = first_step_to(next_to_unexplored)) return walk(memory, k);
  if (int k = first_step_to([](int x, int y) { return player.map[x][y] == kDownStairsCell; })) return walk(memory, k);
  return kSteps[std::rand() % 8].key;
}

// The quest's place: the open place first in the quest order.
int quest_place() {
  int best = -1;
  for (int i = 0; i < links_records && links[i].region != 99; ++i) {
    if (player.quest[i] == 'Y' || links[i].quest_order <= 0) continue;
    if (best < 0 || links[i].quest_order < links[best].quest_order) best = i;
  }
  return best;
}

int land_key(BotMemory& memory) {
  if (hp_percent() < 90) return 'z';  // a turn spent waiting
  if (player.health < kEatBelow && food_slot() != 0) return 'e';
  if (const int k = unstick(memory)) return k;
  const int q = quest_place();
  if (q < 0) return kSteps[std::rand() % 8].key;
  const int dx = sign(links[q].x - player.pos_x), dy = sign(links[q].y - player.pos_y);
  if (player.land_map == links[q].region && dx == 0 && dy == 0) return '>';
  if (player.land_map != links[q].region) return kSteps[std::rand() % 8].key;
  const int tx = links[q].x, ty = links[q].y;
  if (const int k = first_step_over([tx, ty](int x, int y) { return x == tx && y == ty; }, land_walkable)) return k;
  return direction_key(dx, dy);
}

// On the battlefield: strike the nearest foe, or walk off by the nearest edge.
int field_key(BotMemory& memory) {
  if (hp_percent() < 40 && healing_slot() != 0) return 'q';
  if (const int k = cast_at(memory, field_foe, field_open)) return k;
  if (const int k = zap_at(memory, field_foe, field_open)) return k;
  if (const int k = heal_spell(memory)) return k;
  int best = 1 << 30, bx = 0, by = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (is_foe_cell(player.map[x][y])) {
        const int d = std::abs(x - player.pos_x) + std::abs(y - player.pos_y);
        if (d < best) best = d, bx = x, by = y;
      }
  // Wounded, or no foe left in sight: off the field by its nearest side
  // (the field spans cells 10 to 25).
  if (best == (1 << 30) || hp_percent() < 30) {
    const int left = player.pos_x - 10, right = 25 - player.pos_x, up = player.pos_y - 10, down = 25 - player.pos_y;
    const int nearest = std::min({left, right, up, down});
    if (nearest == left) return direction_key(-1, 0);
    if (nearest == right) return direction_key(1, 0);
    return direction_key(0, nearest == up ? -1 : 1);
  }
  return direction_key(sign(bx - player.pos_x), sign(by - player.pos_y));
}

}  // namespace

int next_bot_key(BotMemory& memory) {
  ++memory.keys;
  const std::string top = row_text(0);
  if (!memory.queued.empty()) {
    const int k = static_cast<unsigned char>(memory.queued.front());
    memory.queued.erase(0, 1);
    return k;
  }
  if (top.rfind(kLearnPrompt, 0) == 0) return learn_key(top);
  if (top.rfind("<ESC>quit", 0) == 0) {
    // The inventory: food is eaten from its slot, a found item is packed.
    const int step = memory.inventory_step++;
    if (slot_to_use() != 0 && memory.using_item) return step % 2 == 0 ? 'a' + slot_to_use() - 1 : keys::kEnter;
    return step % 2 == 0 && !screen_shows("Pack full") ? 'P' : keys::kEscape;
  }
  memory.inventory_step = 0;
  memory.using_item = false;
  if (screen_shows("(Y/N)") || screen_shows("(y/n)")) return screen_shows("Nobility") ? 'y' : 'n';
  if (in_arena == 'Y') {
    const int key = field_key(memory);
    memory.using_item = key == 'q';
    return key;
  }
  const bool map_screen = row_text(1).compare(56, 8, "Level  :") == 0;
  if (!map_screen) return memory.keys % 3 == 0 ? keys::kEscape : keys::kEnter;
  const int key = mod_exit == kModeOverland && player.dlevel == 0 ? land_key(memory) : map_key(memory);
  memory.using_item = key == 'u' || key == 'e';
  return key;
}
