// Small hand-made items and a clean game on the headless terminal, shared by
// the inventory and item-use tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/terminal_headless.h"

inline Item make_item(const char* name, int type, int rarity = 0) {
  Item item{};
  std::strncpy(item.name, name, sizeof item.name - 1);
  item.type = type;
  item.rarity = rarity;
  item.level = 3;
  item.charges = -1;
  return item;
}

// The first trophy record of a kind, or nullptr.
inline const Trophy* first_trophy(int kind) {
  for (int i = 0; i < trophies_records && trophies[i].kind <= 998; ++i)
    if (trophies[i].kind == kind) return &trophies[i];
  return nullptr;
}

class ItemScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    set_terminal(&term);
    player.pos_x = player.pos_y = 50;
    player.map[50][50] = 1;  // not plain floor: nothing is laid down
  }
  void TearDown() override {
    set_terminal(nullptr);
    reset_game_state();
  }
  void keys(const std::string& text) { term.push_text(text); }
  bool screen_has(const std::string& text) const {
    return term.screen_text().find(text) != std::string::npos;
  }

  HeadlessTerminal term;
  Item chosen{};  // the screen's answer when the held item is chosen
};
