/*
 * Fights groups on the map, either by queuing a direction key for attack_command or by calling
 * hit_enemy on a group that shares the player's cell at 50, 50. The Creature reference from
 * place_group points into player.map_mon, so hit points, poison and mood can be read through it
 * after the blows. The counters in stats give a second account of the same blows, against which
 * the damage is checked.
 */
#include "../maploop/map_commands_fixture.h"

#include "character/experience.h"
#include "maploop/map_commands.h"

namespace {

using MapAttackTest = MapCommandsTest;

TEST_F(MapAttackTest, KeypadKeysGiveTheirSteps) {
  // y grows downwards, so 8 has dy -1 and 2 has dy 1. The 5 and a letter such as x give no step.
  const struct { int key, dx, dy; } cases[] = {
      {'1', -1, 1}, {'2', 0, 1}, {'3', 1, 1},  {'4', -1, 0}, {'6', 1, 0},
      {'7', -1, -1}, {'8', 0, -1}, {'9', 1, -1}, {'5', 0, 0},  {'x', 0, 0},
  };
  for (const auto& c : cases) {
    const KeypadStep s = keypad_step(c.key);
    EXPECT_EQ(s.dx, c.dx) << char(c.key);
    EXPECT_EQ(s.dy, c.dy) << char(c.key);
  }
}

TEST_F(MapAttackTest, AttackingALoneMonsterKillsItFromItsCellAndComesBack) {
  hold_sure_weapon();
  Creature& rat = place_group(2, 51, 50, 0, 1);
  // A group hides what its cell held; this is the code that goes back on the map when the lone rat
  // dies.
  rat.under = kOpenDoorCell;
  term.push_key('6');
  attack_command();
  EXPECT_EQ(rat.hp <= 0, true);
  EXPECT_EQ(player.map[51][50], kOpenDoorCell);
  EXPECT_EQ(stats.monsters_killed, 1);
  EXPECT_EQ(stats.total_hits, 1);
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.pos_y, 50);
  EXPECT_GE(player.skill[kSkillEdge], 1);  // a sword's blow trains Edge Weapons
}

TEST_F(MapAttackTest, AttackingAPeacefulCreatureMakesItHostileAndCostsAlignment) {
  hold_sure_weapon();
  // Alignment starts at 50 in both rows: 50 - 20 = 30, and 50 - 20 - 5 = 25. With 1000 hit points
  // the ogre outlives the blow and stays on the map as -4, its group number negated.
  const struct { int kind_before, kind_after, align_after; } cases[] = {
      {12, 2, 30},   // not yet spoken to: turns hostile, 20 off
      {22, 12, 25},  // spoken to: still peaceful after, 5 more off for the blow
  };
  for (const auto& c : cases) {
    player.align = 50;
    Creature& ogre = place_group(4, 50, 51, c.kind_before, 1000);
    term.push_key('2');
    attack_command();
    EXPECT_EQ(ogre.attack_kind, c.kind_after);
    EXPECT_EQ(player.align, c.align_after);
    EXPECT_LT(ogre.hp, 1000);
    EXPECT_EQ(player.map[50][51], -4);
  }
}

TEST_F(MapAttackTest, AnAttackAtNothingOrAtWallsEndsTheCommand) {
  hold_sure_weapon();
  player.map[49][50] = kWallCell;
  // The 4 leads into the wall, the 5 is no step and q is no direction; none of them may count as a
  // hit or a miss.
  for (int key : {'4', '5', 'q'}) {
    term.push_key(key);
    attack_command();
  }
  EXPECT_EQ(stats.total_hits + stats.total_misses, 0);
  EXPECT_EQ(player.map[49][50], kWallCell);
}

TEST_F(MapAttackTest, EveryBlowIsAHitThatDealsItsDamageOrACountedMiss) {
  player.weapon = 4;
  Creature& troll = place_group(6, 50, 50, 0, 100000, 8);
  for (int i = 0; i < 200; ++i) hit_enemy();
  EXPECT_EQ(stats.total_hits + stats.total_misses, 200);
  EXPECT_GT(stats.total_misses, 0);
  EXPECT_GT(stats.total_hits, 0);
  EXPECT_EQ(100000 - troll.hp, stats.damage_dealt);
}

TEST_F(MapAttackTest, AFeebleBlowStillDoesAPoint) {
  hold_sure_weapon();
  // Set after hold_sure_weapon so that these poor values stand during the blows. The 20 hits must
  // still add up to 20 points or more, even with a damage ability of -20.
  player.weapon = 0;
  player.attr[1] = 1;
  player.ability[kAbilityDamage] = -20;
  Creature& slime = place_group(1, 50, 50, 0, 1000);
  for (int i = 0; i < 20; ++i) hit_enemy();
  EXPECT_EQ(stats.total_hits, 20);
  EXPECT_EQ(1000 - slime.hp, stats.damage_dealt);
  EXPECT_GE(stats.damage_dealt, 20);
}

TEST_F(MapAttackTest, APoisonedBladePoisonsWhatItHits) {
  hold_sure_weapon();
  player.inv[2].effect_class = 8;
  player.inv[2].power = 6;
  Creature& rat = place_group(1, 50, 50, 0, 1000);
  hit_enemy();
  EXPECT_EQ(rat.poison, 6);
}

TEST_F(MapAttackTest, AGroupOfSeveralIsFoughtOnTheFieldAndTheMapComesBack) {
  Creature& leader = place_group(2, 51, 50, 0, 30);
  // leader is player.map_mon[1][2], so member 2 starts as a copy with the same 30 hit points.
  player.map_mon[2][2] = leader;  // a living second member
  player.map[49][50] = kOpenDoorCell;
  player.next_exp = 1e9;  // no level is gained (it would throw the typed keys away)
  // Taken after the door is set, so that the comparison covers it too.
  const Player before = player;
  // Towards the group, then straight down off the field.
  term.push_text("6222");
  attack_command();
  EXPECT_EQ(in_arena, 'N');
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.pos_y, 50);
  EXPECT_EQ(player.view_x, before.view_x);
  EXPECT_EQ(std::memcmp(player.map, before.map, sizeof player.map), 0);
  EXPECT_EQ(std::memcmp(player.seen, before.seen, sizeof player.seen), 0);
  EXPECT_EQ(player.map_mon[1][2].hp, 30);
  EXPECT_EQ(player.map_mon[2][2].hp, 30);
  EXPECT_EQ(stats.steps_taken, 3);  // counted on the field
}

}  // namespace
