// The fight on its battlefield, drawn on the headless terminal: one round of
// the opponents with five monsters and five party members (bolts, steps and
// blows with every redraw they cause), and a whole scripted fight from the
// lay-out of the field to the map put back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "fight/arena.h"
#include "fight/field.h"
#include "fight/opponents_round.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "game/game.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"

namespace {

constexpr int kGroup = 7;

void ready_side() {
  reset_game_state();
  player.class_id = 1;
  player.race_id = 1;
  player.level = 8;
  player.next_exp = 1e12;
  for (int a = 1; a <= 6; ++a) player.attr[a] = 14;
  player.health = 100;
  player.align = 50;
  player.hp_regen = player.mana_regen = 20;
  player.dlevel = 2;
  player.effect[kLight] = -1;
  for (int x = 0; x < kMapSize; ++x)
    for (int y = 0; y < kMapSize; ++y) {
      player.map[x][y] = kFloorCell;
      player.seen[x][y] = 1;
    }
  player.pos_x = player.pos_y = 50;
  player.view_x = 30;
  player.view_y = 40;
  player.map[50][50] = -kGroup;
}

Creature fighter(int level, int missile) {
  Creature c{};
  c.speed = 2;
  c.hp = 1000000;
  c.level = level;
  c.damage = 6;
  c.defence = 3;
  c.missile = missile;
  c.exp = 50;
  c.sprite = 103;
  std::strncpy(c.name, "Hill Orc", sizeof c.name);
  c.under = kFloorCell;
  return c;
}

void full_sides() {
  for (int k = 1; k <= 5; ++k) {
    player.map_mon[k][kGroup] = fighter(6, k % 2 == 0 ? 40 : 0);
    player.party[k] = fighter(6, k % 2 == 1 ? 40 : 0);
    player.party[k].service = 255;
  }
}

void BM_OpponentsRound(benchmark::State& state) {
  HeadlessTerminal terminal;
  set_terminal(&terminal);
  ready_side();
  full_sides();
  set_random_seed(3);
  Field field;
  lay_out_field(field, kGroup, kFloorCell);
  for (auto _ : state) {
    // Everyone is kept alive, so that every round is a whole one.
    player.hp = 1000000;
    for (int k = 1; k <= 5; ++k) player.map_mon[k][kGroup].hp = player.party[k].hp = 1000000;
    opponents_round(field.kind);
    benchmark::DoNotOptimize(player.map[18][13]);
  }
  end_fight(field);
  set_terminal(nullptr);
}
BENCHMARK(BM_OpponentsRound);

// Up to the group, a few blows, and away by the field's lower edge.
void push_fight_keys(HeadlessTerminal& t) {
  for (const char* keys : {"8888888", "88888", "2222222222222222"})
    for (const char* k = keys; *k != '\0'; ++k) t.push_key(*k);
}

void BM_ScriptedFight(benchmark::State& state) {
  HeadlessTerminal terminal;
  // Should the fight outlast the script, the character walks away.
  terminal.set_exhaustion_handler([](HeadlessTerminal& t) { t.push_key('2'); });
  set_terminal(&terminal);
  ready_side();
  auto start = std::make_unique<Player>(player);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(&player, start.get(), sizeof player);
    full_sides();
    for (int k = 1; k <= 5; ++k) player.map_mon[k][kGroup].hp = 40;
    player.hp = player.max_hp = 100000;
    set_random_seed(5);
    push_fight_keys(terminal);
    state.ResumeTiming();
    arena(kGroup, kFloorCell);
    benchmark::DoNotOptimize(player.exp);
  }
  set_terminal(nullptr);
}
BENCHMARK(BM_ScriptedFight);

}  // namespace
