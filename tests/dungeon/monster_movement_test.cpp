/*
 * Moves groups around the character at (50, 50) and checks where they end, what they leave behind
 * and what the way costs them. A group is on the map as the negative of its number, while its
 * leader keeps the covered cell code in under, so the tests check both halves after a move. Some
 * tests call the single-cell check directly, others go through move_enemy, which spends the
 * leader's speed in steps. Chance is handled by choosing seeds or by counting over many tries.
 */
#include "dungeon/monster_movement.h"

#include <gtest/gtest.h>

#include "data/state.h"
#include "data/cell_codes.h"
#include "view/map_display.h"
#include "frame/random.h"
#include "../maploop/map_commands_fixture.h"

namespace {

constexpr int kJammedDoor = 33;

class MonsterMovementTest : public MapCommandsTest {
 protected:
  static bool group_on(int g, int x, int y) { return player.map[x][y] == -g; }

  // A seed whose first u_random(9) is `draw`, for a wanderer's direction.
  static unsigned seed_drawing_nine(int draw) {
    // Tries seeds in turn until one gives the wanted draw. The generator is left freshly seeded,
    // which is what the callers use; they ignore the returned number.
    for (unsigned s = 1; s < 10000; ++s) {
      set_random_seed(s);
      if (u_random(9) == draw) {
        // The trial draw has advanced the generator, so it is seeded again to make the same draw
        // come first in the move.
        set_random_seed(s);
        return s;
      }
    }
    // This records a failure but does not stop the test, hence the fallback value after it.
    ADD_FAILURE() << "no seed draws " << draw;
    return 1;
  }
};

TEST_F(MonsterMovementTest, NeighboursStayPutAndAreMarkedMoved) {
  const int around[8][2] = {{49, 49}, {50, 49}, {51, 49}, {49, 50}, {51, 50}, {49, 51}, {50, 51}, {51, 51}};
  for (const auto& c : around) {
    Creature& leader = place_group(3, c[0], c[1], 1);
    // Three steps are available, so staying put is a decision and not a lack of speed.
    leader.speed = 3;
    move_enemy(c[0], c[1]);
    EXPECT_TRUE(group_on(3, c[0], c[1])) << c[0] << "," << c[1];
    // A moved group is marked by adding 100 to its kind: 1 becomes 101.
    EXPECT_EQ(leader.attack_kind, 101);
    EXPECT_EQ(leader.under, kFloorCell);
    player.map[c[0]][c[1]] = kFloorCell;
  }
}

TEST_F(MonsterMovementTest, HostileGroupTakesItsStepsAndStopsNextToTheCharacter) {
  Creature& fast = place_group(1, 46, 46, 1);
  // Two steps along the diagonal: (46, 46), (47, 47), (48, 48).
  fast.speed = 2;
  move_enemy(46, 46);
  EXPECT_TRUE(group_on(1, 48, 48));
  EXPECT_EQ(player.map[46][46], kFloorCell);

  Creature& faster = place_group(2, 50, 46, 1);
  faster.speed = 4;
  move_enemy(50, 46);
  EXPECT_TRUE(group_on(2, 50, 49)) << "three steps bring it next to him; the fourth is spent";
}

TEST_F(MonsterMovementTest, TheCodeUnderAGroupTravelsWithIt) {
  player.map[46][46] = kFirstItemCell + 5;
  player.map[47][47] = kFirstTrapCell + 2;
  Creature& leader = place_group(1, 46, 46, 1);
  // The group's number has replaced the item code on the map, so the leader must be given that
  // code for the group to put it back on leaving.
  leader.under = kFirstItemCell + 5;
  move_enemy(46, 46);
  EXPECT_EQ(player.map[46][46], kFirstItemCell + 5);
  EXPECT_TRUE(group_on(1, 47, 47));
  EXPECT_EQ(leader.under, kFirstTrapCell + 2) << "a hidden trap does not go off for monsters";
}

// Towards the character straight below: the cell ahead, then the two
// diagonals ahead. With all three barred the group stays.
TEST_F(MonsterMovementTest, ForbiddenCellsAreNeverEntered) {
  // The last code, -9, is another group: groups do not enter each other's cells.
  for (int code : std::initializer_list<int>{kWallCell, 4, kForceFieldCell, kFireWallCell, kWaterWallCell, 3, -9}) {
    for (int x : {49, 50, 51}) player.map[x][46] = code;
    place_group(1, 50, 45, 1);
    move_enemy(50, 45);
    EXPECT_TRUE(group_on(1, 50, 45)) << "code " << code;
    player.map[50][45] = kFloorCell;
  }
}

TEST_F(MonsterMovementTest, BlockedWayTriesTheFallbacksInOrder) {
  player.map[50][46] = kWallCell;
  place_group(1, 50, 45, 1);
  move_enemy(50, 45);
  EXPECT_TRUE(group_on(1, 51, 46)) << "dx = 0: (x + 1, y + dy) comes first";

  player.map[51][46] = kFloorCell;
  // From (45, 45) the way is dx = 1, dy = 1, so these walls bar (46, 46) and (46, 45) and leave
  // (45, 46) as the next choice.
  player.map[46][46] = player.map[46][45] = kWallCell;
  place_group(2, 45, 45, 1);
  move_enemy(45, 45);
  EXPECT_TRUE(group_on(2, 45, 46)) << "the diagonal and (x + dx, y) barred: (x, y + dy)";
}

TEST_F(MonsterMovementTest, EnterableScenery) {
  for (int code : std::initializer_list<int>{kOpenDoorCell, kUpStairsCell, kAltarCell, kFirstRunestoneCell, 30, 42, 650, kFirstLoreBookCell}) {
    player.map[50][46] = code;
    place_group(1, 50, 45, 1);
    // Plenty of hit points, so that a cell which hurts whoever enters it cannot remove the group
    // before the checks.
    player.map_mon[1][1].hp = 1000;
    move_enemy(50, 45);
    EXPECT_TRUE(group_on(1, 50, 46)) << "code " << code;
    EXPECT_EQ(player.map_mon[1][1].under, code);
    player.map[50][45] = player.map[50][46] = kFloorCell;
  }
}

TEST_F(MonsterMovementTest, ValidOnTheCharactersCellAndTheBorder) {
  EXPECT_EQ(monster_step::valid(50, 50), ' ');
  // Columns and rows 0, 1, 99 and 100 are refused, which leaves 2..98 for groups; (2, 98) below is
  // a corner of that range.
  for (const auto& [x, y] : {std::pair{0, 50}, {1, 50}, {99, 50}, {100, 50}, {50, 1}, {50, 99}})
    EXPECT_EQ(monster_step::valid(x, y), ' ') << x << "," << y;
  EXPECT_EQ(monster_step::valid(2, 98), '*');
}

// Doors give way with a chance each try: most closed doors at once, jammed
// ones only now and then.
TEST_F(MonsterMovementTest, DoorsOpenWithTheirChance) {
  struct Case {
    int door;
    int low, high;  // opened out of 1000 tries
  };
  // At three chances in four, about 750 closed doors open, with a standard deviation near 14, so
  // 700 to 800 leaves more than three deviations on each side.
  for (const Case k : {Case{kClosedDoorCell, 700, 800}, Case{kJammedDoor, 70, 130}}) {
    int opened = 0;
    for (int i = 0; i < 1000; ++i) {
      // The check opens the door on the map itself, so it must be shut again before each try.
      player.map[60][60] = k.door;
      const char answer = monster_step::valid(60, 60);
      const bool open = player.map[60][60] == kOpenDoorCell;
      EXPECT_EQ(answer == '*', open);
      opened += open ? 1 : 0;
    }
    EXPECT_GE(opened, k.low) << k.door;
    EXPECT_LE(opened, k.high) << k.door;
  }
}

TEST_F(MonsterMovementTest, ADoorOnTheBorderIsOpenedButNotEntered) {
  bool opened = false;
  for (int i = 0; i < 200 && !opened; ++i) {
    player.map[99][60] = kClosedDoorCell;
    // The refusal holds on the try that opens the door as well: opening and entering are separate
    // results.
    EXPECT_EQ(monster_step::valid(99, 60), ' ');
    opened = player.map[99][60] == kOpenDoorCell;
  }
  EXPECT_TRUE(opened);
}

// Straight towards the character the door is both the first and the third
// cell tried, so it gets two chances in one step: 1 - 0.25^2, about 94%.
TEST_F(MonsterMovementTest, AGroupBehindADoorComesThrough) {
  player.map[50][46] = kClosedDoorCell;
  player.map[49][46] = player.map[51][46] = kWallCell;
  int through = 0;
  // Fixed seeds make the count the same on every run.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    set_random_seed(seed);
    player.map[50][46] = kClosedDoorCell;
    place_group(1, 50, 45, 1);
    move_enemy(50, 45);
    if (group_on(1, 50, 46)) {
      ++through;
      EXPECT_EQ(player.map_mon[1][1].under, kOpenDoorCell);
      player.map[50][46] = kOpenDoorCell;
    } else {
      EXPECT_EQ(player.map[50][46], kClosedDoorCell);
    }
    player.map[50][45] = kFloorCell;
  }
  // Two chances give about 187 of 200. A single chance would give about 150 and fail here, while a
  // door that opened each time would reach 200 and fail the upper limit.
  EXPECT_GT(through, 175);
  EXPECT_LT(through, 197);
}

// A wanderer whose drawn way is (0, 0) still moves: the first sideways
// fallback, (x + 1, y).
TEST_F(MonsterMovementTest, PeacefulAndConfusedGroupsWander) {
  place_group(1, 20, 20, 12);
  // A draw of 8 is the one that stands for the way (0, 0).
  seed_drawing_nine(8);
  move_enemy(20, 20);
  EXPECT_TRUE(group_on(1, 21, 20));
  EXPECT_EQ(player.map_mon[1][1].attack_kind, 112);

  Creature& dazed = place_group(2, 70, 70, 1);
  dazed.confused = 3;
  seed_drawing_nine(8);
  move_enemy(70, 70);
  // The character is up and to the left of (70, 70), so a step to the right leads away from him.
  EXPECT_TRUE(group_on(2, 71, 70)) << "a confused hostile group does not head for him";
}

TEST_F(MonsterMovementTest, WanderersStayOnTheMapAndOffForbiddenGround) {
  // A pocket of floor at (10..12, 10..12) in water, ringed by wall.
  fill_map(4, 1);
  for (int x = 10; x <= 12; ++x)
    for (int y = 10; y <= 12; ++y) player.map[x][y] = kFloorCell;
  // One corner of the pocket becomes wall, so eight cells remain to wander in.
  player.map[12][12] = kWallCell;
  place_group(1, 11, 11, 15);
  int x = 11, y = 11;
  for (int turn = 0; turn < 300; ++turn) {
    // The last move added its mark of 100 to the kind; without putting 15 back, the next turn
    // would not start with a peaceful group.
    player.map_mon[1][1].attack_kind = 15;
    move_enemy(x, y);
    int found = 0;
    for (int i = 10; i <= 12; ++i)
      for (int j = 10; j <= 12; ++j)
        if (group_on(1, i, j)) {
          x = i;
          y = j;
          ++found;
        }
    // Exactly one cell must hold the group: 0 would mean that it left the pocket or vanished, 2
    // that its old cell was not restored.
    ASSERT_EQ(found, 1) << "turn " << turn;
    ASSERT_NE(player.map[12][12], -1);
  }
}

TEST_F(MonsterMovementTest, MagicBarrierBurnsEveryStepEvenInPlace) {
  Creature& leader = place_group(1, 50, 49, 1, 100, 1);
  leader.speed = 2;
  // The barrier lies under the group, not on the map, so only the leader's record shows that it is
  // standing in one.
  leader.under = 605;
  move_enemy(50, 49);
  EXPECT_EQ(leader.hp, 60) << "two steps spent in place, 20 each";
  EXPECT_TRUE(group_on(1, 50, 49));
}

TEST_F(MonsterMovementTest, AGroupKilledByABarrierLeavesTheMap) {
  player.exp = 100;
  Creature& weak = place_group(1, 50, 49, 1, 30, 1);
  weak.speed = 3;
  // 30 hit points last one step at 20 each; the second would take them below zero, and they end at
  // exactly 0.
  weak.under = 605;
  move_enemy(50, 49);
  EXPECT_EQ(weak.hp, 0);
  // The character gains experience for the death, though he struck no blow.
  EXPECT_DOUBLE_EQ(player.exp, 140);
  EXPECT_EQ(player.map[50][49], 605) << "a weak group leaves the barrier standing";

  Creature& strong = place_group(2, 49, 49, 1, 10, 99);
  strong.under = 610;
  move_enemy(49, 49);
  EXPECT_EQ(strong.hp, 0);
  EXPECT_EQ(player.map[49][49], kFloorCell) << "a strong one wears it away";
}

TEST_F(MonsterMovementTest, AMoveInSightIsRedrawn) {
  place_group(1, 46, 46, 1);
  show_map();
  // The picture is read from the drawn screen, so the test does not depend on which one the group
  // has.
  const char group_picture = cell(46, 46);
  move_enemy(46, 46);
  EXPECT_EQ(cell(47, 47), group_picture);
  EXPECT_EQ(cell(46, 46), picture(kFloorCell));
}

// A townsperson the character has walked onto shares his cell; its turn in
// the monsters' phase must not draw it over him.
TEST_F(MonsterMovementTest, TheCharacterStaysDrawnOverAPeacefulGroupOnHisCell) {
  place_group(2, 50, 50, 15).under = kFloorCell;
  show_map();
  // Drawn after the map, so that the character covers the group on the shared cell.
  show_player();
  // Makes sure the character is what is visible before the move; otherwise the last check would
  // prove nothing.
  ASSERT_EQ(cell(50, 50), picture(35));
  move_enemy(50, 50);
  EXPECT_TRUE(group_on(2, 50, 50));
  EXPECT_EQ(cell(50, 50), picture(35));
}

}  // namespace
