// A clean game in a fresh folder, on the headless terminal, with a swap file:
// the overland rules can then switch regions and run whole turns.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../data/game_folder.h"
#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "dungeon/level_generation.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "ui/sprites.h"
#include "frame/terminal_headless.h"
#include "items/item_record.h"

class OverlandTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    reset_game_state();
    set_terminal(&term);
    create_swap_file();
    set_random_seed(1);
    player.class_id = 1;
    player.level = 1;
    player.hp = player.max_hp = 10;
    player.mana = player.max_mana = 0;
    player.hp_regen = 15;
    player.mana_regen = 20;
    player.health = 80;
    player.day = player.month = 1;
    player.on_ship = ' ';
    player.quest_state = ' ';
    place_in(9, 73, 16);
  }
  void TearDown() override {
    set_terminal(nullptr);
    GameFolderTest::TearDown();
  }

  // The character stands on (x, y) of region r with its map loaded.
  static void place_in(int r, int x, int y) {
    player.land_map = r;
    copyMap(r);
    player.pos_x = player.place_x = x;
    player.pos_y = player.place_y = y;
    player.view_x = x - 8;
    player.view_y = y - 8;
  }

  // A worn amulet gives one intrinsic; the second neck holds a second one.
  static void grant_intrinsic(int n, int slot = kNeck1) {
    Item& amulet = player.inv[slot];
    amulet.type = kNecklace;
    amulet.effect_class = kIntrinsic;
    amulet.effect_number = n;
  }

  // The place name as a string.
  static std::string place_name() { return std::string(player.place_name); }

  HeadlessTerminal term;
};
