// A ready character on a map of plain floor, on the headless terminal, in a
// folder of its own with a fresh level swap file (towns keep their explored
// cells there).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "data/globals.h"
#include "data/swap_file.h"
#include "data/cell_codes.h"
#include "../view/map_screen_fixture.h"
#include "frame/random.h"

// A character of the given class (1 Fighter, 7 Monk, 8 Assassin) standing
// at (50, 50) of level 1 of a dungeon, fed, healthy and far from a level-up.
inline void ready_character(int class_id = 1) {
  std::snprintf(player.name, sizeof player.name, "Tester");
  player.sex = 'M';
  player.class_id = static_cast<byte>(class_id);
  player.race_id = 1;
  player.level = 1;
  player.next_exp = 1e12;
  for (int a = 1; a <= 6; ++a) player.attr[a] = 12;
  player.max_hp = player.hp = 40;
  player.max_mana = player.mana = 10;
  player.health = 100;
  player.align = 50;
  player.hp_regen = 15;
  player.mana_regen = 20;
  player.torches = 10;
  player.day = player.month = 1;
  player.in_place = 'N';
  player.on_ship = ' ';
  player.quest_state = ' ';
  player.difficulty = 1;
  player.dlevel = 1;
  player.pos_x = player.pos_y = 50;
  player.view_x = 23;
  player.view_y = 39;
  combat_mode = 's';
  napping = clair = ' ';
  dc = 1;
  exitf = 0;
}

// Puts a group of one member, made from template t, at (x, y).
inline Creature& put_group(int g, int x, int y, int attack_kind, int hp = 20) {
  Creature& c = player.map_mon[1][g];
  std::memset(&c, 0, sizeof c);
  c.hp = hp;
  c.level = 3;
  c.damage = 6;
  c.speed = 1;
  c.attack_kind = static_cast<byte>(attack_kind);
  c.sprite = 40;
  std::snprintf(c.name, sizeof c.name, "Test Beast");
  c.under = player.map[x][y];
  player.map[x][y] = -g;
  return c;
}

class MapLoopTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    char pattern[] = "/tmp/lumivar-map-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    ASSERT_TRUE(lock_swap_file() == SwapLock::kLocked);
    ASSERT_TRUE(fill_swap_file(nullptr).ok);
    set_random_seed(7);
    fill_map(kFloorCell, 1);
    walls_round_the_edge();
    ready_character();
  }
  void TearDown() override {
    release_swap_file();
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
    MapScreenTest::TearDown();
  }

  static void walls_round_the_edge() {
    for (int i = 0; i <= 100; ++i)
      for (int edge : {0, 1, 100}) player.map[edge][i] = player.map[i][edge] = kWallCell;
  }

  std::filesystem::path folder_, home_;
};
