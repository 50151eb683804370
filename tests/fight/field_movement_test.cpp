#include "fight/field_movement.h"

#include "../combat/combat_fixture.h"

namespace {

using FieldMovementTest = CombatTest;

TEST_F(FieldMovementTest, AMonsterWalksAtTheNearerOfTheCharacterAndThePartyAndStopsBesideIt) {
  on_field(4);
  Creature& goblin = member(4, 1, 10);
  goblin.speed = 3;
  player.map[18][15] = 401;
  arena_move_enemy(18, 15);
  EXPECT_EQ(player.map[18][15], kFloorCell);
  EXPECT_EQ(player.map[18][18], 401);  // three steps straight down
  EXPECT_EQ(goblin.attack_kind, 100);  // it has acted

  goblin.attack_kind = 0;
  companion(1, 10);
  player.map[21][18] = 301;  // one nearer than the character (at 18, 22)
  arena_move_enemy(18, 18);
  EXPECT_EQ(player.map[20][18], 401);  // one step, then beside the squire
}

TEST_F(FieldMovementTest, AtEqualDistanceTheCharacterIsTheTarget) {
  on_field(4);
  member(4, 1, 10);
  companion(1, 10);
  player.map[18][18] = 401;
  player.map[18][14] = 301;  // 4 above, the character 4 below
  arena_move_enemy(18, 18);
  EXPECT_EQ(player.map[18][19], 401);
}

TEST_F(FieldMovementTest, ABlockedStepTriesTheStraightStepsThenTheSides) {
  on_field(4);
  Creature& goblin = member(4, 1, 10);
  player.map[18][15] = 401;
  player.map[18][16] = 20;  // a tree straight below
  arena_move_enemy(18, 15);
  EXPECT_EQ(player.map[19][16], 401);  // the first side step, x + 1
  EXPECT_EQ(goblin.under, kFloorCell);

  goblin.attack_kind = 0;
  player.map[19][16] = kFloorCell;
  player.map[18][15] = 401;
  player.map[19][16] = 18;
  player.map[17][16] = 143;  // rock and snake on both sides as well
  arena_move_enemy(18, 15);
  EXPECT_EQ(player.map[18][15], 401);  // stays
}

TEST_F(FieldMovementTest, ItemsNeverBlockAndComeBackWhenLeft) {
  on_field(4);
  Creature& goblin = member(4, 1, 10);
  goblin.speed = 2;
  player.map[18][15] = 401;
  player.map[18][16] = 1005;
  arena_move_enemy(18, 15);
  EXPECT_EQ(player.map[18][16], 1005);
  EXPECT_EQ(player.map[18][17], 401);
}

TEST_F(FieldMovementTest, APartyMemberGoesForTheNearestMonsterAndStaysInsideTheField) {
  on_field(4);
  Creature& squire = companion(1, 10);
  squire.speed = 20;
  member(4, 1, 10);
  player.map[15][23] = 301;
  player.map[15][12] = 401;
  arena_move_party(15, 23);
  EXPECT_EQ(player.map[15][13], 301);  // beside the goblin

  squire.attack_kind = 0;
  player.map[15][12] = kFloorCell;
  player.map[15][13] = kFloorCell;
  player.map[12][12] = 301;
  player.pos_x = 11;
  player.pos_y = 26;  // below the field: the member stops at its edge
  arena_move_party(12, 12);
  int px = 0, py = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y)
      if (player.map[x][y] == 301) px = x, py = y;
  EXPECT_EQ(px, 11);
  EXPECT_EQ(py, 25);
}

TEST_F(FieldMovementTest, AConfusedMonsterWandersByItsDraw) {
  on_field(4);
  Creature& goblin = member(4, 1, 10);
  goblin.confused = 5;
  int stayed = 0, moved = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    set_random_seed(seed);
    fill_map(kFloorCell, 1);
    player.map[30][30] = 401;
    goblin.attack_kind = 0;
    goblin.under = kFloorCell;
    arena_move_enemy(30, 30);
    (player.map[30][30] == 401 ? stayed : moved) += 1;
  }
  EXPECT_GT(stayed, 0);  // draw 8, or a draw that keeps it pointed at nothing
  EXPECT_GT(moved, 30);
}

TEST_F(FieldMovementTest, ASnakeCrawlsTowardsTheNearestMonsterAndIsMarked) {
  on_field(4);
  member(4, 1, 10);
  player.map[12][12] = kSnakeCell;
  player.map[16][16] = 401;
  move_snake(12, 12, kFloorCell);
  EXPECT_EQ(player.map[12][12], kFloorCell);
  EXPECT_EQ(player.map[13][13], kMovedSnakeCell);
}

}  // namespace
