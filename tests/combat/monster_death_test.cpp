/*
 * Runs dead_monster over a prepared map and checks what it does to the cell, the kill counters,
 * the experience and the alignment. The fixture tests place a creature with place_group, call
 * dead_monster with that creature and its cell, and then read the shared globals player and stats.
 * Drops depend on chance, so they are judged by counts over many kills. The last test needs no map
 * and feeds the damage counters directly.
 */
#include "combat/monster_death.h"

#include <cstdio>
#include <cstdlib>

#include "../maploop/map_commands_fixture.h"
#include "scores/damage_statistics.h"

namespace {

using MonsterDeathTest = MapCommandsTest;

TEST_F(MonsterDeathTest, ALivingMonsterIsLeftAlone) {
  Creature& rat = place_group(3, 51, 50, 0, 1);
  dead_monster(rat, 'Y', 51, 50);
  // A cell that holds a group stores the group's number negated, so -3 means group 3 still stands
  // there.
  EXPECT_EQ(player.map[51][50], -3);
  EXPECT_EQ(stats.monsters_killed, 0);
  EXPECT_EQ(player.exp, 0);
}

TEST_F(MonsterDeathTest, AKillIsCountedPaidAndLeavesWhatLayUnder) {
  Creature& rat = place_group(3, 51, 50, 0, 0);
  rat.under = kOpenDoorCell;  // not floor: nothing can drop
  dead_monster(rat, 'Y', 51, 50);
  EXPECT_EQ(player.map[51][50], kOpenDoorCell);
  EXPECT_EQ(stats.monsters_killed, 1);
  EXPECT_EQ(stats.hard_kills, 0);
  EXPECT_DOUBLE_EQ(player.exp, 40);  // alone: the whole worth
  EXPECT_EQ(player.align, 50);
}

TEST_F(MonsterDeathTest, HardKillsDragonsAndPeacefulVictims) {
  Creature& dragon = place_group(4, 51, 50, 12, -3, 15);
  std::strncpy(dragon.name, "Frost Dragon", sizeof dragon.name);
  dead_monster(dragon, 'N', 51, 50);
  EXPECT_EQ(stats.hard_kills, 1);  // level 15 against 5 + 9
  EXPECT_EQ(stats.dragons_killed, 1);
  EXPECT_EQ(player.align, 30);
  EXPECT_EQ(player.map[51][50], kFloorCell);  // no drop asked for

  // Alignment starts low here so that the loss for a peaceful victim would run past the bottom.
  player.align = 12;
  Creature& other = place_group(5, 52, 50, 15, 0, 14);
  dead_monster(other, 'N', 52, 50);
  EXPECT_EQ(stats.hard_kills, 1);  // 14 is within reach of level 5 + 9
  EXPECT_EQ(player.align, 0);      // never below 0
}

TEST_F(MonsterDeathTest, AFloorCellGetsAnItemGoldOrATorch) {
  int items = 0, gold = 0, torches = 0, bare = 0;
  for (int i = 0; i < 300; ++i) {
    Creature& rat = place_group(1, 51, 50, 0, 0);
    dead_monster(rat, 'Y', 51, 50);
    const int cell = player.map[51][50];
    // An item cell holds kFirstItemCell plus an index into player.floor.
    if (cell >= kFirstItemCell && cell < kFirstItemCell + 1000) {
      const Item& drop = player.floor[cell - kFirstItemCell];
      EXPECT_NE(drop.type, 0);
      EXPECT_LE(std::abs(drop.level), 1) << drop.name;  // no better than the rat's level
      ++items;
      // A type of 0 frees the slot, so the next kill again finds room for its item.
      player.floor[cell - kFirstItemCell].type = 0;
    }
    gold += cell == 79;
    torches += cell == 84;
    bare += cell == kFloorCell;
  }
  EXPECT_EQ(items + gold + torches, 300);
  EXPECT_EQ(bare, 0);
  EXPECT_GT(items, 150);   // about three in five
  EXPECT_GT(gold, 30);     // about one in five
  EXPECT_GT(torches, 30);  // about one in five
}

TEST_F(MonsterDeathTest, WithTheFloorListFullTheCellStaysBare) {
  // A nonzero type marks a slot as taken, so no item can be laid down.
  for (int k = 1; k < 1000; ++k) player.floor[k].type = 7;
  int bare = 0;
  for (int i = 0; i < 100; ++i) {
    Creature& rat = place_group(1, 51, 50, 0, 0);
    dead_monster(rat, 'Y', 51, 50);
    bare += player.map[51][50] == kFloorCell;
    EXPECT_LT(player.map[51][50], kFirstItemCell);
  }
  EXPECT_GT(bare, 40);
}

TEST_F(MonsterDeathTest, EshtersFallAloneWinsTheGame) {
  // The victory begins with the story, which waits for a key: with none
  // typed the call stops there.
  Creature& eshter = place_group(5, 51, 50, 0, 0, 99);
  std::strncpy(eshter.name, "Eshter", sizeof eshter.name);
  EXPECT_THROW(dead_monster(eshter, 'Y', 51, 50), HeadlessTerminal::KeysExhausted);
  // The kill was counted before the story stopped the call.
  EXPECT_EQ(stats.monsters_killed, 1);

  // Only the whole name in its exact case may win: a longer, a shorter and a lower-case one die
  // without the story, which would throw for want of keys.
  for (const char* name : {"Eshterling", "Eshte", "eshter"}) {
    Creature& other = place_group(6, 52, 50, 0, 0, 99);
    std::snprintf(other.name, sizeof other.name, "%s", name);
    EXPECT_NO_THROW(dead_monster(other, 'Y', 52, 50)) << name;
  }
}

TEST(DamageStatistics, TotalsCountsAndTheHardest) {
  reset_state();
  stats_do_damage(7);
  stats_do_damage(3);
  // The largest blow sits in the middle, so a record that kept the first or the latest value would
  // fail.
  stats_take_damage(4);
  stats_take_damage(9);
  stats_take_damage(2);
  EXPECT_EQ(stats.damage_dealt, 10);
  EXPECT_EQ(stats.total_hits, 2);
  EXPECT_EQ(stats.hardest_hit, 7);
  EXPECT_EQ(stats.damage_taken, 15);
  EXPECT_EQ(stats.hardest_taken, 9);
}

}  // namespace
