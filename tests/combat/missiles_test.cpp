/*
 * Checks where bolts, shots, thrown items and area attacks end, whom they strike and what is
 * counted afterwards. The tests put walls, doors and groups around the character at (50, 50),
 * queue '8' for the attacks that ask for a direction, and then read the global player and stats.
 * Hits depend on rolls, so many tests repeat an attack up to a limit and judge the outcome, not a
 * single try.
 */
#include "combat/missiles.h"

#include "combat_fixture.h"
#include "data/tables.h"

namespace {

class MissilesTest : public CombatTest {
 protected:
  // A group leader far below the character: every roll against it lands.
  static Creature& weak_group(int g, int x, int y, int hp = 5) {
    // The reference points at the stored leader, so tests see damage through it without a lookup.
    Creature& c = place_group(g, x, y, 0, hp, 1);
    return c;
  }
};

// Flying up from (50, 50), the bolt crosses the three obstacles at y 49 to 47 and ends on the wall
// cell itself, at y 45. The group right behind it is not even rolled against, so hits and misses
// both stay 0.
TEST_F(MissilesTest, ABoltPassesDoorsAndThePartyAndStopsAtTheFirstWall) {
  player.map[50][49] = kClosedDoorCell;
  player.map[50][48] = 33;  // jammed
  player.map[50][47] = 301;
  player.map[50][45] = kWallCell;
  Creature& beyond = weak_group(3, 50, 44);
  const Flight f = fly_bolt(0, -1, kBoltPicture, false);
  EXPECT_EQ(f.x, 50);
  EXPECT_EQ(f.y, 45);
  EXPECT_FALSE(f.on_target);
  term.push_key('8');
  missile(10);
  EXPECT_EQ(beyond.hp, 5);
  EXPECT_EQ(stats.total_hits + stats.total_misses, 0);
}

TEST_F(MissilesTest, ABoltStopsAtTheEdgeOfTheGrid) {
  fill_map(kFloorCell, 1);
  player.pos_x = 98;
  const Flight f = fly_bolt(1, 0, kBoltPicture, true);
  EXPECT_TRUE(f.left_map);
  // The flight reports the first column outside the grid, 100, and not the last one inside.
  EXPECT_EQ(f.x, 100);
}

TEST_F(MissilesTest, AStruckPeacefulGroupTurnsHostileAndAKillOnTheMapIsCounted) {
  Creature& rat = place_group(3, 50, 47, 12, 1, 1);
  player.align = 100;
  int tries = 0;
  while (rat.hp > 0 && tries++ < 20) {
    term.push_key('8');
    missile(30);
  }
  ASSERT_LE(rat.hp, 0);
  EXPECT_EQ(rat.attack_kind, 2);
  // The loss of 20 is taken once, however many tries the kill needs, because the group is hostile
  // after the first blow.
  EXPECT_EQ(player.align, 80);
  EXPECT_EQ(stats.monsters_killed, 1);
  // A group's cell holds its number negated, so -3 has to be gone once its leader is dead.
  EXPECT_NE(player.map[50][47], -3);
}

TEST_F(MissilesTest, AMonsterProofAgainstMagicShrugsOffSpellsButNotShots) {
  Creature& golem = place_group(3, 50, 48, 1, 50, 1);
  for (int i = 0; i < 20; ++i) {
    term.push_key('8');
    missile(30);
  }
  area25(30);
  EXPECT_EQ(golem.hp, 50);
  // Each spell that the golem shrugs off counts as a miss: twenty bolts and one area attack.
  EXPECT_EQ(stats.total_misses, 21);
  player.attr[2] = 99;  // a steady hand for the shots
  for (int i = 0; i < 20; ++i) {
    term.push_key('8');
    fire(10, nullptr);
  }
  EXPECT_LT(golem.hp, 50);
  EXPECT_EQ(stats.arrows_fired, 20);
}

// The burst centres on the wall cell (50, 49) and covers one cell each way. The two near groups
// stand on opposite corners of that square, and the far one is two rows beyond it.
TEST_F(MissilesTest, ABurstAtAWallBesideTheCharacterStillStrikesAroundIt) {
  player.map[50][49] = kWallCell;
  Creature& a = weak_group(3, 49, 48, 1);
  Creature& b = weak_group(4, 51, 50, 1);
  Creature& far = weak_group(5, 50, 46, 1);
  for (int i = 0; i < 10 && (a.hp > 0 || b.hp > 0); ++i) {
    term.push_key('8');
    missile9(30);
  }
  EXPECT_LE(a.hp, 0);
  EXPECT_LE(b.hp, 0);
  EXPECT_EQ(far.hp, 1);
}

// The five-by-five square is moved inwards, not cut off. Centred on x = 1 it would span -1 to 3,
// so it shifts to 0 to 4, which reaches the first group and misses the second.
TEST_F(MissilesTest, AnAreaAttackIsHeldInsideTheGrid) {
  player.pos_x = 1;
  player.pos_y = 50;
  Creature& edge = weak_group(3, 4, 52, 1);
  Creature& out = weak_group(4, 5, 50, 1);
  for (int i = 0; i < 10 && edge.hp > 0; ++i) area25(30);
  EXPECT_LE(edge.hp, 0);  // the square is x 0..4
  EXPECT_EQ(out.hp, 1);
}

TEST_F(MissilesTest, TheGreatAreaPaysTheWholeWorthDirectly) {
  Creature& rat = weak_group(3, 52, 52, 1);
  for (int i = 0; i < 10 && rat.hp > 0; ++i) area49(30);
  ASSERT_LE(rat.hp, 0);
  EXPECT_DOUBLE_EQ(player.exp, 40);
  // Unlike a kill by a bolt, this one is left out of the count of monsters killed, though the
  // group still leaves the map.
  EXPECT_EQ(stats.monsters_killed, 0);
  EXPECT_EQ(player.map[52][52], kFloorCell);
}

TEST_F(MissilesTest, AThrowAtAWallBesideTheCharacterLandsOnHisOwnCell) {
  player.map[50][49] = kWallCell;
  player.map[50][50] = kUpStairsCell;
  term.push_key('8');
  fire(8, &objects[1]);
  // An item on the ground is stored as kFirstItemCell plus its place in player.floor. The
  // assertion guards the subtraction, which would give a negative index for any lower cell.
  const int cell = player.map[50][50];
  ASSERT_GE(cell, kFirstItemCell);
  EXPECT_STREQ(player.floor[cell - kFirstItemCell].name, objects[1].name);
}

TEST_F(MissilesTest, AThrownSleepPotionPutsTheMonsterToSleep) {
  Item potion = Item{};
  potion.type = kPotion;
  potion.effect_class = kSpecialEffect;
  potion.effect_number = 60;
  potion.charges = 1;
  // Enough hit points to live through every throw, so that sleep is what ends the loop.
  Creature& rat = weak_group(3, 50, 48, 500);
  player.attr[2] = 99;
  for (int i = 0; i < 20 && rat.sleep == 0; ++i) {
    term.push_key('8');
    fire(1, &potion);
  }
  EXPECT_GT(rat.sleep, 0);
}

TEST_F(MissilesTest, AGroupsBoltStrikesTheCharacterThroughAJammedDoorButNotAClosedOne) {
  Creature& mage = place_group(3, 50, 44, 0, 10, 3);
  mage.missile = 40;
  player.map[50][47] = 33;
  int hurt = 0;
  for (int i = 0; i < 20; ++i) {
    const int before = player.hp;
    // Refilled before each bolt, so that every hit is counted separately and the damage cannot add
    // up to a death.
    player.hp = 40;
    enemy_missile(50, 44);
    hurt += player.hp < 40;
    (void)before;
  }
  EXPECT_GT(hurt, 5);
  EXPECT_GT(stats.damage_taken, 0);

  // A closed door stops a group's bolt, although the character's own bolts pass through one. The
  // damage count is cleared so that the final 0 speaks for these twenty bolts alone.
  player.map[50][47] = kClosedDoorCell;
  stats.damage_taken = 0;
  for (int i = 0; i < 20; ++i) enemy_missile(50, 44);
  EXPECT_EQ(stats.damage_taken, 0);
}

TEST_F(MissilesTest, AReflectionItemTurnsTheBoltBack) {
  Creature& mage = place_group(3, 50, 44, 0, 10, 1);
  mage.missile = 40;
  player.inv[kRing1].type = kRing;
  player.inv[kRing1].effect_class = kIntrinsic;
  player.inv[kRing1].effect_number = 9;
  player.ability[kAbilityMagic] = 20;  // a steady mind keeps the ring whole
  for (int i = 0; i < 30; ++i) enemy_missile(50, 44);
  EXPECT_EQ(player.hp, 40);
  EXPECT_EQ(stats.damage_taken, 0);
}

}  // namespace

namespace {

TEST_F(MissilesTest, AThrowLandingOnAGroupsCellLiesUnderTheGroup) {
  // A peaceful group shares the character's cell; the wall is next to him.
  Creature& pilgrim = place_group(6, 50, 50, 15, 10, 1);
  player.map[50][49] = kWallCell;
  term.push_key('8');
  fire(8, &objects[1]);
  // The cell has to keep the group's number or the group would be lost from the map, so the item
  // goes into the leader's under field, coded the same way as on open ground.
  EXPECT_EQ(player.map[50][50], -6);
  ASSERT_GE(pilgrim.under, kFirstItemCell);
  EXPECT_STREQ(player.floor[pilgrim.under - kFirstItemCell].name, objects[1].name);
}

}  // namespace
