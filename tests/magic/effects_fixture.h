// A small dungeon room with the world's tables counted, for the numbered
// effects' tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../maploop/map_commands_fixture.h"
#include "data/tables.h"
#include "magic/effects.h"

// Gives the tests of the numbered effects one known starting state, with helpers to queue keys and
// to count or clear the seen cells. Tests that walk through a table call SetUp again for each row.
inline constexpr char kEnter = 13;

class Effects : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    count_world_tables();
    in_arena = 'N';
    player.quest_state = ' ';
    player.sex = 'M';
    player.max_mana = 20;
    player.mana = 15;
    player.exp = 1000;
    player.next_exp = 100000;
    player.land_map = 9;
  }
  void TearDown() override {
    // The flag is global, so a fight begun in one test must not reach the next.
    in_arena = 'N';
    MapCommandsTest::TearDown();
  }
  void keys(const std::string& text) { term.push_text(text); }
  static int seen_count() {
    int n = 0;
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) n += player.seen[x][y] != 0;
    return n;
  }
  static void clear_seen() {
    for (auto& column : player.seen)
      for (byte& b : column) b = 0;
  }
};
