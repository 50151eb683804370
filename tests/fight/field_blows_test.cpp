/*
 * Lets monsters, party members and the character strike each other on the battlefield and checks
 * who is hit, who is paid and what the fallen leave behind. Codes on player.map tie cells to
 * records: 400 + k is member k of the group being fought, 300 + n is party member n. Tests
 * therefore call on_field, create the records and then write the codes by hand. Whether a blow
 * lands is a matter of chance, so most tests repeat it.
 */
#include "fight/field_blows.h"

#include "fight/opponents_round.h"
#include "../combat/combat_fixture.h"

namespace {

using FieldBlowsTest = CombatTest;

TEST_F(FieldBlowsTest, AMonsterStrikesTheFirstNeighbourInColumnOrder) {
  on_field(4, 20, 20);
  Creature& ogre = member(4, 1, 50, 30);  // far above: every blow lands
  ogre.damage = 10;
  Creature& squire = companion(1, 400);
  player.map[19][20] = 301;  // column x - 1 comes before the character's
  player.map[20][19] = 401;  // the ogre above the character
  // Counts only blows that cost hit points. About 16 of 20 land, so asking for more than 8 leaves
  // room for bad luck and for blows of 0.
  int hits = 0;
  for (int i = 0; i < 20; ++i) {
    const int before = squire.hp;
    enemy_attack(20, 19, kFloorCell);
    hits += squire.hp < before;
  }
  EXPECT_GT(hits, 8);  // four in five land, and a blow may do 0
  EXPECT_EQ(player.hp, 40);  // the character was never the target
}

TEST_F(FieldBlowsTest, APartyMemberSlainByAMonsterLeavesTheArenaKind) {
  on_field(4, 30, 30);
  member(4, 1, 50, 30).damage = 100;
  Creature& squire = companion(2, 1);
  player.map[20][20] = 401;
  player.map[21][21] = 302;
  // The last argument is the arena's ground, which replaces the fallen member's code. The loop
  // stops at the kill.
  for (int i = 0; i < 50 && squire.hp > 0; ++i) enemy_attack(20, 20, 1);
  EXPECT_EQ(squire.hp, 0);
  EXPECT_EQ(player.map[21][21], 1);
}

TEST_F(FieldBlowsTest, APeacefulMonsterStrikesNoBlow) {
  on_field(4, 20, 20);
  // Kind 12 is above 9 and therefore peaceful.
  member(4, 1, 50, 30).attack_kind = 12;
  player.map[20][19] = 401;
  for (int i = 0; i < 20; ++i) enemy_attack(20, 19, kFloorCell);
  EXPECT_EQ(player.hp, 40);
}

TEST_F(FieldBlowsTest, TheSleepOfAMonstersBlowWorksOnTheFieldAfterItHasMoved) {
  // In the round a monster has acted (its kind carries the mark) when it strikes.
  on_field(4, 20, 20);
  Creature& spider = member(4, 1, 50, 30);
  // The mark adds 100 to the kind, so 102 is kind 2 after its move, and the blow must still work
  // as kind 2.
  spider.attack_kind = 100 + 2;
  spider.damage = 1;
  player.map[20][19] = 401;
  player.hp = player.max_hp = 1000;
  for (int i = 0; i < 50 && player.effect[kSleep] == 0; ++i) enemy_attack(20, 19, kFloorCell);
  EXPECT_GT(player.effect[kSleep], 0);
}

TEST_F(FieldBlowsTest, TheCharactersKillOnTheFieldIsCountedAndPaid) {
  on_field(4, 20, 20);
  hold_sure_weapon();
  Creature& goblin = member(4, 2, 1);
  player.map[21][20] = 402;
  player.pos_x = 21;  // the caller puts him on the target's cell
  field::hit_enemy();
  EXPECT_EQ(goblin.hp <= 0, true);
  EXPECT_EQ(stats.monsters_killed, 1);
  EXPECT_GT(player.exp, 0);
  // Only the code 402 is ruled out, since the character's kill may leave a drop in the cell.
  EXPECT_NE(player.map[21][20], 402);
}

TEST_F(FieldBlowsTest, AMonsterKilledByAPartyMembersBlowIsNotCountedAndDropsNothing) {
  on_field(4, 40, 40);
  Creature& squire = companion(1, 20, 30);
  squire.damage = 100;
  Creature& goblin = member(4, 1, 1);
  player.map[20][20] = 301;
  player.map[21][20] = 401;
  for (int i = 0; i < 30 && goblin.hp > 0; ++i) party_blow(20, 20, 1);
  EXPECT_EQ(goblin.hp, 0);
  EXPECT_EQ(player.map[21][20], 1);
  // The experience goes to the squire who struck, not into the character's count of kills.
  EXPECT_EQ(stats.monsters_killed, 0);
  EXPECT_GT(squire.exp, 0);
}

TEST_F(FieldBlowsTest, APoisonedMonsterDiesOnceOfIt) {
  on_field(4, 40, 40);
  Creature& goblin = member(4, 1, 3);
  goblin.poison = 10;
  goblin.under = kDownStairsCell;  // no drop can replace it
  player.map[20][20] = 401;
  // The first round takes 2 of the 3 hit points and the second kills. The third must pass over the
  // dead monster, so poison stops at 10 - 2 = 8 and the kill is counted once.
  opponents_round(kFloorCell);
  EXPECT_EQ(goblin.hp, 1);
  opponents_round(kFloorCell);
  opponents_round(kFloorCell);
  EXPECT_LE(goblin.hp, 0);
  EXPECT_EQ(stats.monsters_killed, 1);
  EXPECT_EQ(goblin.poison, 8);
}

TEST_F(FieldBlowsTest, TheRoundTakesEveryActedMarkOff) {
  on_field(4, 40, 40);
  // A hostile monster, a peaceful one and a party member each get the mark during the round. One
  // left behind would make its bearer seem to have acted already in the next.
  member(4, 1, 10).attack_kind = 3;
  member(4, 2, 10).attack_kind = 12;
  companion(1, 10).attack_kind = 20;
  player.map[20][20] = 401;
  player.map[24][24] = 402;
  player.map[12][12] = 301;
  opponents_round(kFloorCell);
  EXPECT_EQ(player.map_mon[1][4].attack_kind, 3);
  EXPECT_EQ(player.map_mon[2][4].attack_kind, 12);
  EXPECT_EQ(player.party[1].attack_kind, 20);
}

}  // namespace
