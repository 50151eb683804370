// The map-command room with helpers for fights: members of a group and of
// the party, and the field laid out for a group.
#pragma once

#include <cstring>

#include "../maploop/map_commands_fixture.h"
#include "combat/combat_targets.h"
#include "fight/field.h"
#include "data/globals.h"

class CombatTest : public MapCommandsTest {
 protected:
  // Member k of group g with the given hit points and level, on no cell.
  static Creature& member(int g, int k, int hp, int level = 1) {
    Creature& c = player.map_mon[k][g];
    c = Creature{};
    c.speed = 1;
    c.hp = hp;
    c.level = level;
    c.damage = 4;
    c.defence = 1;
    c.exp = 30;
    c.sprite = 103;
    std::strncpy(c.name, "Cave Goblin", sizeof c.name);
    c.under = kFloorCell;
    return c;
  }
  static Creature& companion(int p, int hp, int level = 1) {
    Creature& c = player.party[p];
    c = Creature{};
    c.speed = 1;
    c.hp = hp;
    c.level = level;
    c.damage = 5;
    c.defence = 1;
    c.sprite = 104;
    c.service = 255;
    std::strncpy(c.name, "Squire", sizeof c.name);
    return c;
  }
  // A bare field of floor in place of a real lay-out: the fight's globals
  // set for group g, the character at (x, y).
  static void on_field(int g, int x = 18, int y = 22) {
    fill_map(kFloorCell, 1);
    in_arena = 'Y';
    a_mon = g;
    player.pos_x = x;
    player.pos_y = y;
    player.view_x = player.view_y = 10;
  }
  void TearDown() override {
    in_arena = 'N';
    MapCommandsTest::TearDown();
  }
};
