// A small dungeon room for the map commands: floor all round, the character
// in the middle, and helpers that put a one-member group next to him.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "data/globals.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/cell_codes.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "../view/map_screen_fixture.h"

// The table counts the game takes at start-up (the texts, the templates),
// without their report.
inline void count_world_tables() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  count_tables(sink);
}

class MapCommandsTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    fill_map(kFloorCell, 1);
    player.dlevel = 3;
    player.difficulty = 1;
    player.in_place = 'N';
    player.class_id = 1;
    player.level = 5;
    player.hp = player.max_hp = 40;
    player.attr[1] = player.attr[2] = 12;
    player.pos_x = player.pos_y = 50;
    player.view_x = 30;
    player.view_y = 40;
    player.effect[kLight] = 100;
    player.align = 50;
    set_random_seed(7);
  }

  // Group g, one member, on (x, y).
  static Creature& place_group(int g, int x, int y, int attack_kind, int hp = 10, int level = 1) {
    Creature& c = player.map_mon[1][g];
    c = Creature{};
    c.speed = 1;
    c.hp = hp;
    c.level = level;
    c.damage = 3;
    c.exp = 40;
    c.attack_kind = static_cast<byte>(attack_kind);
    c.sprite = 103;
    std::strncpy(c.name, "Cellar Rat", sizeof c.name);
    c.under = kFloorCell;
    player.map[x][y] = -g;
    return c;
  }

  // A right-hand weapon whose enchantment adds `to_hit` to every blow's roll.
  static void hold_sure_weapon(int to_hit = 99) {
    Item& w = player.inv[2];
    w = Item{};
    w.type = 1;
    w.power = 6;
    w.charges = -1;
    w.enchant_count = 1;
    w.enchantments[0] = 1100 + to_hit;
    player.weapon = 6;
  }

  // The newest message-log line, without the blanks the panel pads it with.
  static std::string last_message() {
    std::string line = messages[kMessageLines - 1];
    return line.erase(line.find_last_not_of(' ') + 1);
  }
  // Whether the newest line is `text` (the log keeps 79 characters of it).
  static bool said(const std::string& text) {
    std::string kept = text.substr(0, kMessageWidth - 1);
    return last_message() == kept.erase(kept.find_last_not_of(' ') + 1);
  }
  // Whether any line of the log is `text`.
  static bool ever_said(const std::string& text) {
    for (const auto& line : messages) {
      std::string l = line;
      l.erase(l.find_last_not_of(' ') + 1);
      if (l == text.substr(0, kMessageWidth - 1)) return true;
    }
    return false;
  }
};
