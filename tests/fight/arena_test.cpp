#include "fight/arena.h"

#include "../combat/combat_fixture.h"

namespace {

class ArenaTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    player.map[50][50] = -4;
    player.next_exp = 1e9;  // no level is gained in these fights
  }
  static void full_group(int hp = 20) {
    for (int k = 1; k <= 5; ++k) member(4, k, hp).speed = 0;  // they stand still
  }
};

TEST_F(ArenaTest, FleeingByTheEdgeLeavesTheWholeGroupAndTheMapAsTheyWere) {
  full_group();
  const Player before = player;
  term.push_text("222");  // from row 22 onto the exit line 25
  arena(4, kFloorCell);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(in_arena, 'N');
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.pos_y, 50);
  EXPECT_EQ(std::memcmp(player.map, before.map, sizeof player.map), 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(player.map_mon[k][4].hp, 20) << k;
  EXPECT_EQ(stats.steps_taken, 3);
}

TEST_F(ArenaTest, ASleepingCharacterReadsNoKeyUntilHeWakes) {
  full_group();
  player.effect[kSleep] = 4;
  term.push_text("222");
  arena(4, kFloorCell);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(stats.steps_taken, 3);
}

TEST_F(ArenaTest, ASleepFromADamagedSaveEndsWithinTheLongestSleep) {
  full_group();
  player.effect[kSleep] = 2000000000;
  term.push_text("222");
  arena(4, kFloorCell);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(stats.steps_taken, 3);
}

TEST_F(ArenaTest, TheUnlistedColonKeyFillsTheMana) {
  full_group();
  player.max_mana = 30;
  player.mana = 2;
  term.push_text(":222");
  arena(4, kFloorCell);
  EXPECT_EQ(player.mana, 30);
}

TEST_F(ArenaTest, EveryKeyIsAnActionTheMonstersAnswer) {
  full_group();
  player.map_mon[1][4].fear = 10;  // counts down once a round
  term.push_text("xV");  // a key without a command, and the sound switch
  term.push_text("222");
  arena(4, kFloorCell);
  EXPECT_EQ(player.map_mon[1][4].fear, 5);
  EXPECT_EQ(soundon, 'N');
}

TEST_F(ArenaTest, DeathEndsTheFightAndTheCallersRequestStands) {
  for (int k = 1; k <= 5; ++k) {
    Creature& giant = member(4, k, 500, 60);
    giant.damage = 500;
    giant.speed = 4;
  }
  player.hp = 5;
  exitf = 4;  // a save-and-quit asked for on the turn the group was met
  term.push_text(std::string(200, 'x'));
  arena(4, kFloorCell);
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(in_arena, 'N');
  EXPECT_EQ(exitf, 4);
  EXPECT_GT(term.keys_left(), 0u);
}

TEST_F(ArenaTest, ADamagedGroupIsRefusedWithoutAField) {
  full_group();
  player.map_mon[2][4].speed = -2000000000;
  term.push_text("z");
  arena(4, kFloorCell);
  EXPECT_EQ(term.keys_left(), 1u);
  EXPECT_EQ(in_arena, 'N');
}

TEST_F(ArenaTest, AKillOnTheFieldIsCountedAndTheLoneSurvivorLeadsTheGroupAfter) {
  hold_sure_weapon();
  full_group(1);
  player.map_mon[3][4].hp = 40;
  // Member 1 stands at (18, 13), nine rows up: walk up and strike it.
  term.push_text("88888888");
  term.push_text("8888");
  term.push_text("222222222222222");
  try {
    arena(4, kFloorCell);
  } catch (const HeadlessTerminal::KeysExhausted&) {
    FAIL() << "the fight did not end";
  }
  EXPECT_GE(stats.monsters_killed, 1);
  EXPECT_GT(player.map_mon[1][4].hp, 0);
  EXPECT_EQ(player.map[50][50], -4);  // survivors keep the group on the map
}

}  // namespace
