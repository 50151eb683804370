// One turn of the map loop on a stocked dungeon level with all sixty groups
// awake, drawn on the headless terminal: the key, the monsters' phase, the
// timers and the redraws a player waits for after every key.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "data/globals.h"
#include "data/state.h"
#include "dungeon/floor_cells.h"
#include "dungeon/level_generation.h"
#include "view/map_display.h"
#include "magic/effects.h"
#include "maploop/map_loop.h"
#include "dungeon/stocking.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"

namespace {

void ready_fighter() {
  player.class_id = 1;
  player.race_id = 1;
  player.level = 5;
  player.next_exp = 1e12;
  for (int a = 1; a <= 6; ++a) player.attr[a] = 14;
  player.health = 100;
  player.align = 50;
  player.hp_regen = 15;
  player.mana_regen = 20;
  player.day = player.month = 1;
  player.in_place = 'N';
  player.on_ship = ' ';
  player.quest_state = ' ';
  player.effect[kLight] = -1;  // a lit level: every explored cell is drawn
}

// Level 3 of the first dungeon, every group awake and aware of the character.
void stocked_level() {
  reset_game_state();
  ready_fighter();
  set_random_seed(11);
  player.cur_link = 9;
  player.difficulty = 5;
  player.dlevel = 3;
  make_map();
  if (const std::optional<Cell> c = random_floor_cell(player.map)) {
    player.pos_x = c->x;
    player.pos_y = c->y;
  }
  for (int g = 1; g <= kGroups; ++g) {
    Creature& leader = player.map_mon[1][g];
    leader.speed = std::abs(leader.speed);
    leader.sleep = 0;
  }
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) player.seen[x][y] = 1;
  player.view_x = std::max(1, std::min(45, player.pos_x - 27));
  player.view_y = std::max(1, std::min(77, player.pos_y - 11));
  show_screen();
}

int awake_groups() {
  int n = 0;
  for (int g = 1; g <= kGroups; ++g) n += player.map_mon[1][g].hp > 0;
  return n;
}

// The timed conditions a character may carry for many turns at once. Haste
// is left out (it skips every other monsters' phase), and so are sleep and
// blindness, which change what a turn is.
void long_conditions() {
  for (int slot : {kPoison, kProtectTurns, kFireResist, kGiantStrength, kEthereal, kFear,
                   kReadLanguages, kReadLore, kLevitation, kConfused})
    player.effect[slot] = 1000000;
  player.effect[kProtectAmount] = 10;
  player.effect[kEthereal] = 100;
}

// Turns of the character standing his ground, kept alive and fed, so every
// turn is a whole one of the same kind; `each_turn` runs before the turn.
template <typename EachTurn>
void run_turns(benchmark::State& state, EachTurn each_turn) {
  HeadlessTerminal terminal;
  // A trophy won on the way is announced and waits for Enter.
  terminal.set_exhaustion_handler([](HeadlessTerminal& t) { t.push_key(13); });
  set_terminal(&terminal);
  stocked_level();
  const int groups = awake_groups();
  MapVisit visit;
  for (auto _ : state) {
    player.hp = player.max_hp = 30000;
    player.health = 100;
    player.effect[kSleep] = 0;
    exitf = 0;
    each_turn();
    terminal.push_key(' ');
    play_turn(visit);
    benchmark::DoNotOptimize(player.map[player.pos_x][player.pos_y]);
  }
  state.counters["groups"] = groups;
  set_terminal(nullptr);
}

void BM_MapTurn(benchmark::State& state) {
  run_turns(state, [] {});
}
BENCHMARK(BM_MapTurn);

// The same turn with ten timed conditions counting down, and one numbered
// effect (slow poison, through the effect table) run in every turn.
void BM_MapTurnWithEffects(benchmark::State& state) {
  run_turns(state, [] {
    if (player.effect[kPoison] < 1000) long_conditions();
    special(24);
  });
}
BENCHMARK(BM_MapTurnWithEffects);

// The effect table's dispatch alone: a number picked out of the table and a
// one-line effect run.
void BM_EffectDispatch(benchmark::State& state) {
  in_arena = 'N';
  for (auto _ : state) {
    player.effect[kPoison] = 1 << 20;
    special(24);
    benchmark::DoNotOptimize(player.effect[kPoison]);
  }
}
BENCHMARK(BM_EffectDispatch);

}  // namespace
