/*
 * Casts spells at placed creatures and checks who is hit, how often, and how a kill is rewarded. A
 * direction key is queued in term before each spell that asks for one; the spell runs along that
 * line, and the tests read the creature, the messages and the shared player and stats. Since a
 * cast can fail by chance, it is repeated until it lands or counted over many tries.
 */
#include "combat/monster_spells.h"

#include "combat_fixture.h"

namespace {

using MonsterSpellsTest = CombatTest;

TEST_F(MonsterSpellsTest, ALineStopsAtAWallWithoutAWordAndPassesThePartyToTheMonsterBehind) {
  player.map[50][48] = kWallCell;
  Creature& rat = place_group(3, 50, 47, 0, 10, 1);
  term.push_key('8');
  blind();
  EXPECT_EQ(rat.damage, 3);
  EXPECT_FALSE(ever_said("Fizzle. . . "));

  player.map[50][48] = 301;
  player.level = 30;  // the chance is 5 x the gap + 50: certain
  // Level 30 against level 1 gives 5 x 29 + 50 = 195, well over 100.
  term.push_key('8');
  blind();
  EXPECT_EQ(rat.damage, 1);
  EXPECT_EQ(rat.defence, 0);
}

TEST_F(MonsterSpellsTest, OnTheMapOnlyTheLeaderIsTouched) {
  player.level = 30;
  Creature& leader = place_group(3, 51, 50, 0, 10, 1);
  Creature& second = player.map_mon[2][3];
  // As a copy of the leader it is just as easy to put to sleep, so only its being out of reach
  // keeps it awake.
  second = leader;
  term.push_key('6');
  do_sleep();
  EXPECT_GT(leader.sleep, 0);
  EXPECT_EQ(second.sleep, 0);
}

TEST_F(MonsterSpellsTest, TheLineChanceFollowsTheLevelGap) {
  // Level 10 against level 14: 30 in 100; against level 20 never.
  player.level = 10;
  int scared = 0;
  for (int i = 0; i < 400; ++i) {
    place_group(3, 51, 50, 0, 10, 14);
    term.push_key('6');
    fear();
    scared += said("SCARED !!!");
  }
  // 30 in 100 over 400 casts is about 120, with 40 allowed either way.
  EXPECT_GT(scared, 80);
  EXPECT_LT(scared, 160);
  for (int i = 0; i < 50; ++i) {
    place_group(3, 51, 50, 0, 10, 20);
    term.push_key('6');
    fear();
    EXPECT_TRUE(said("Fizzle. . . "));
  }
}

TEST_F(MonsterSpellsTest, AttackKindOneResistsAllButTheCharm) {
  player.level = 30;
  Creature& golem = place_group(3, 51, 50, 1, 100, 1);
  for (int i = 0; i < 20; ++i) {
    // Four keys serve the four line spells; super asks for no direction.
    for (const char* key : {"6", "6", "6", "6"}) term.push_text(key);
    blind();
    drain(50);
    touch(50);
    do_sleep();
    super(50);
  }
  EXPECT_EQ(golem.hp, 100);
  EXPECT_EQ(golem.damage, 3);
  EXPECT_EQ(golem.sleep, 0);
  term.push_key('6');
  charmmonster();
  EXPECT_EQ(golem.attack_kind, 11);
  EXPECT_TRUE(said("Charmed"));
  term.push_key('6');
  charmmonster();  // already peaceful
  EXPECT_TRUE(said("Fizzle"));
  term.push_key('4');
  charmmonster();  // nobody there
  EXPECT_TRUE(said("Fizzle"));
}

TEST_F(MonsterSpellsTest, DrainAtFullHealthStillHurtsAndADrainKillIsPaidToTheCharacterAlone) {
  Creature& rat = place_group(3, 51, 50, 0, 200, 1);
  for (int i = 0; i < 10; ++i) {
    term.push_key('6');
    drain(10);
  }
  EXPECT_LT(rat.hp, 200);
  EXPECT_EQ(player.hp, player.max_hp);
  rat.hp = 1;
  for (int i = 0; i < 10 && rat.hp > 0; ++i) {
    term.push_key('6');
    drain(10);
  }
  ASSERT_LE(rat.hp, 0);
  EXPECT_DOUBLE_EQ(player.exp, 40);
  // A drain kill pays experience but skips the kill count, unlike a touch kill on the map.
  EXPECT_EQ(stats.monsters_killed, 0);
}

TEST_F(MonsterSpellsTest, ATouchKillOnTheMapIsCountedAndMayDrop) {
  Creature& rat = place_group(3, 51, 50, 0, 1, 1);
  for (int i = 0; i < 10 && rat.hp > 0; ++i) {
    term.push_key('6');
    touch(10);
  }
  ASSERT_LE(rat.hp, 0);
  EXPECT_EQ(stats.monsters_killed, 1);
  // A drop is left to chance, so only the removal of the group's mark is certain.
  EXPECT_NE(player.map[51][50], -3);
}

TEST_F(MonsterSpellsTest, TheGreatBurstNearACornerCoversAShiftedSquare) {
  player.pos_x = 2;
  player.pos_y = 3;
  Creature& inside = place_group(3, 19, 19, 0, 1, 1);  // within 1..19 on both axes
  Creature& outside = place_group(4, 20, 19, 0, 1, 1);
  for (int i = 0; i < 10 && inside.hp > 0; ++i) super(50);
  EXPECT_LE(inside.hp, 0);
  EXPECT_EQ(outside.hp, 1);
  EXPECT_EQ(player.hp, 40);
}

TEST_F(MonsterSpellsTest, OnTheFieldAMemberIsStruckThroughItsCode) {
  on_field(4, 20, 20);
  Creature& goblin = member(4, 3, 1);
  // A field cell names one member: group 4, member 3 is 4 x 100 + 3 = 403.
  player.map[21][20] = 403;
  for (int i = 0; i < 10 && goblin.hp > 0; ++i) {
    term.push_key('6');
    touch(10);
  }
  ASSERT_LE(goblin.hp, 0);
  EXPECT_EQ(player.map[21][20], kFloorCell);
  EXPECT_EQ(stats.monsters_killed, 0);  // a fight's spell kill is paid, not counted
  EXPECT_GT(player.exp, 0);
}

}  // namespace
