#include "towns/town_stock.h"

#include <cstdio>

#include "data/records.h"
#include "data/state.h"
#include "data/tables.h"
#include "dungeon/floor_cells.h"
#include "dungeon/stocking.h"
#include "frame/random.h"
#include "character/attributes.h"
#include "data/creature_states.h"

namespace {

constexpr int kFirstCommoner = 163;  // 20 commoners from here
constexpr int kCommoners = 20;
constexpr int kFirstFolk = 127;      // 35 fighters, mages and priests from here
constexpr int kFolk = 35;
constexpr int kWomanPicture = 161;
constexpr int kManPicture = 162;
constexpr int kArmedPictureLow = 163;
constexpr int kArmedPictureHigh = 175;

bool open_town_ground(int code) { return code == 1 || code == 7 || code == 15; }

int draw_template() {
  if (u_random(100) < 71) return kFirstCommoner + u_random(kCommoners);
  return kFirstFolk + u_random(kFolk);
}

void give_name(Creature& c) {
  const char* name = nullptr;
  if (c.sprite == kWomanPicture) name = female_names[u_random(28)];
  else if (c.sprite == kManPicture) name = male_names[u_random(25)];
  if (name != nullptr) std::snprintf(c.name, sizeof c.name, "%s", name);
}

// The guild's members are known by sight: most armed townsfolk want the
// Assassin dead.
void mark_enemy_of_assassin(Creature& c) {
  const bool assassin = class_has(kAssassinFlag);
  if (!assassin || c.sprite < kArmedPictureLow || c.sprite > kArmedPictureHigh) return;
  if (u_random(100) <= 79) turn_hostiler(c);
}

void place_inhabitant(int group) {
  for (int m = 1; m <= kGroupMembers; ++m) player.map_mon[m][group].hp = 0;
  const std::optional<Cell> cell = draw_cell(player.map, 1, 100, open_town_ground);
  if (!cell) return;  // a map without open ground stays empty
  const int t = draw_template();
  if (t >= monsters_records - 1) return;
  Creature& c = player.map_mon[1][group];
  c = monsters[t];
  c.hp = 1 + u_random(monsters[t].hp);
  c.exp += c.hp * c.exp_per_hp;
  c.under = player.map[cell->x][cell->y];
  player.map[cell->x][cell->y] = -group;
  give_name(c);
  if (player.class_id >= 1 && player.class_id <= 12) mark_enemy_of_assassin(c);
}

}  // namespace

void stock_town(int) {
  for (int g = 1; g <= kGroups; ++g) place_inhabitant(g);
}
