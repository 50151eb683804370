/*
 * Checks the door commands and the traps by setting up the global player, running one command or
 * trap, and reading back the map, the effects, the hit points and the messages. Door tests put a
 * cell code next to the character and queue the direction key before the call, because the command
 * reads it from the terminal. Trap tests call a trap directly or through spring_trap, which picks
 * it by cell code. Since traps draw random numbers, most results are checked as ranges, some of
 * them over many seeds.
 */
#include "dungeon/doors_and_traps.h"

#include <gtest/gtest.h>

#include "data/state.h"
#include "data/cell_codes.h"
#include "frame/random.h"
#include "../maploop/map_commands_fixture.h"

namespace {

// The code that lock_door leaves in place of a closed door.
constexpr int kJammedDoor = 33;
constexpr int kFoundTrap = 40;
// Class ids count from 1.
constexpr int kAssassin = 8;

class DoorsTest : public MapCommandsTest {
 protected:
  // Marks the cell as explored too, so that a test can tell when a command resets the mark to 0.
  // The tests rely on the character standing at (50, 50): key '2' reaches (50, 51), '6' reaches
  // (51, 50) and '4' reaches (49, 50).
  void door_at(int x, int y, int code) {
    player.map[x][y] = code;
    player.seen[x][y] = 1;
  }
};

TEST_F(DoorsTest, EachCommandChangesOnlyItsOwnKindOfDoor) {
  struct Case {
    void (*command)();
    int before, after;
  };
  // A pair with equal codes is a command that must do nothing: closing leaves a jammed door
  // jammed, and an open door cannot be locked without closing it first.
  const Case cases[] = {
      {open_door, kClosedDoorCell, kOpenDoorCell}, {open_door, kJammedDoor, kOpenDoorCell},
      {open_door, kOpenDoorCell, kOpenDoorCell},   {open_door, kWallCell, kWallCell},
      {close_door, kOpenDoorCell, kClosedDoorCell}, {close_door, kJammedDoor, kJammedDoor},
      {lock_door, kClosedDoorCell, kJammedDoor},   {lock_door, kOpenDoorCell, kOpenDoorCell},
      {lock_door, kFloorCell, kFloorCell},
  };
  for (const Case& k : cases) {
    door_at(50, 51, k.before);
    term.push_key('2');
    k.command();
    EXPECT_EQ(player.map[50][51], k.after) << k.before;
    // The explored mark is cleared exactly when the code changed. Opening a closed door leaves 0,
    // while trying the same on a wall leaves the 1 from door_at.
    EXPECT_EQ(player.seen[50][51], k.before == k.after ? 1 : 0) << k.before;
  }
}

TEST_F(DoorsTest, OnlyTheFourStraightDirectionsAreTaken) {
  door_at(51, 50, kClosedDoorCell);
  door_at(51, 51, kClosedDoorCell);
  door_at(49, 50, kClosedDoorCell);
  // The first four keys are passed over and '6' is the one that counts. The closed door at (51,
  // 51), diagonally next to the character, shows that '3' was not taken as a direction.
  term.push_keys({'3', '5', 'x', '9', '6'});
  open_door();
  EXPECT_EQ(player.map[51][50], kOpenDoorCell);
  EXPECT_EQ(player.map[51][51], kClosedDoorCell);
  EXPECT_EQ(term.keys_left(), 0u);
  term.push_key('4');
  open_door();
  EXPECT_EQ(player.map[49][50], kOpenDoorCell);
  EXPECT_TRUE(ever_said("Dir ?"));
}

// Escape leaves the question: no door around is touched, and the key after
// it is not read.
TEST_F(DoorsTest, EscapeLeavesTheDirectionQuestion) {
  door_at(51, 50, kClosedDoorCell);
  term.push_keys({27, '6'});
  open_door();
  EXPECT_EQ(player.map[51][50], kClosedDoorCell);
  EXPECT_EQ(term.keys_left(), 1u);
}

TEST_F(DoorsTest, DoorsAtTheEdgeOfTheMap) {
  // From column 2 the key '4' reaches column 1, the first one of the playable map.
  player.pos_x = 2;
  door_at(1, 50, kOpenDoorCell);
  term.push_key('4');
  close_door();
  EXPECT_EQ(player.map[1][50], kClosedDoorCell);

  // From the last column there is nothing further east; nothing is touched.
  player.pos_x = 100;
  // A door in column 0 would give away a step east from column 100 that wrapped round to the other
  // side.
  player.map[0][50] = kClosedDoorCell;
  term.push_key('6');
  open_door();
  EXPECT_EQ(player.map[0][50], kClosedDoorCell);
}

TEST_F(DoorsTest, AJammedDoorBarsTheWayUntilOpened) {
  door_at(50, 51, kClosedDoorCell);
  term.push_key('2');
  lock_door();
  // Stops here if the lock failed, since the rest would then only prove that a closed door can be
  // opened.
  ASSERT_EQ(player.map[50][51], kJammedDoor);
  term.push_key('2');
  open_door();
  EXPECT_EQ(player.map[50][51], kOpenDoorCell) << "'o' opens a jammed door at once";
}

class TrapsTest : public MapCommandsTest {};

TEST_F(TrapsTest, SleepTrapPutsTheCharacterToSleepForAWhile) {
  player.dlevel = 6;
  player.difficulty = 2;
  for (unsigned seed = 1; seed <= 50; ++seed) {
    set_random_seed(seed);
    sleep_trap();
    // The effect is not reset between seeds, yet it stays within 6 to 9, so a new sleep does not
    // add to the one still running.
    EXPECT_GE(player.effect[kSleep], 6);
    EXPECT_LE(player.effect[kSleep], 6 + 3);
  }
  EXPECT_TRUE(said("Slept!!"));
}

TEST_F(TrapsTest, SleepImmunityKeepsHimAwake) {
  grant_intrinsic(1);
  sleep_trap();
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_FALSE(ever_said("Slept!!"));
}

TEST_F(TrapsTest, PoisonTrapAddsToThePoison) {
  player.dlevel = 6;
  player.difficulty = 2;  // p = 12: 12 to 23 more turns
  // Starting from 5 tells adding from replacing: the total must lie between 17 and 28.
  player.effect[kPoison] = 5;
  poison_trap();
  EXPECT_GE(player.effect[kPoison], 5 + 12);
  EXPECT_LE(player.effect[kPoison], 5 + 23);
  EXPECT_EQ(stats.times_poisoned, 1);
  EXPECT_TRUE(said("Poisoned!!"));
}

TEST_F(TrapsTest, PoisonTrapSparesTheAssassinAndTheImmune) {
  player.class_id = kAssassin;
  poison_trap();
  // Back to an ordinary class, so that the second trap is stopped by the immunity alone.
  player.class_id = 1;
  grant_intrinsic(2);
  poison_trap();
  EXPECT_EQ(player.effect[kPoison], 0);
  EXPECT_EQ(stats.times_poisoned, 0);
  EXPECT_FALSE(ever_said("Poisoned!!"));
}

TEST_F(TrapsTest, DartTrapOnASecondLevelOfTheEasiestDungeon) {
  player.dlevel = 2;
  player.difficulty = 1;
  // The least loss starts at 99, more than the 40 hit points that can be lost, so the first dart
  // replaces it.
  int worst = 0, least = 99, total = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    set_random_seed(seed);
    // Restored for each seed, so each loss is measured from 40, while the damage in the statistics
    // goes on adding up and must match the total.
    player.hp = 40;
    dart_trap();
    worst = std::max(worst, 40 - player.hp);
    least = std::min(least, 40 - player.hp);
    total += 40 - player.hp;
    ASSERT_TRUE(said("Hit by a dart!")) << "shown even for no damage";
  }
  EXPECT_EQ(least, 0);
  EXPECT_EQ(worst, 4);
  EXPECT_EQ(stats.damage_taken, total);
}

TEST_F(TrapsTest, DartsNeverTakeHitPointsBelowNothing) {
  player.dlevel = 30;
  player.difficulty = 9;
  player.hp = 1;
  for (int i = 0; i < 20; ++i) dart_trap();
  EXPECT_EQ(player.hp, 0);
}

TEST_F(TrapsTest, TeleportTrapLandsOnFloorAndRedraws) {
  fill_map(kWallCell, 1);
  // The only floor on the map, so the landing place is certain. Column 90 lies just outside the 10
  // to 89 square that random_floor_cell draws from, so the trap has to find floor beyond that
  // square.
  player.map[90][10] = kFloorCell;
  spring_trap(kFirstTrapCell + 3);
  EXPECT_EQ(player.pos_x, 90);
  EXPECT_EQ(player.pos_y, 10);
  EXPECT_EQ(cell(90, 10), picture(35)) << "the character is drawn where he landed";
}

TEST_F(TrapsTest, SpringTrapRunsTheTrapOfItsCode) {
  spring_trap(kFirstTrapCell);
  EXPECT_GT(player.effect[kSleep], 0);
  spring_trap(kFirstTrapCell + 1);
  EXPECT_GT(player.effect[kPoison], 0);
  player.hp = 40;
  player.dlevel = 30;
  // A single dart may do no damage, so several are sprung before a loss is expected.
  for (int i = 0; i < 5; ++i) spring_trap(kFirstTrapCell + 2);
  EXPECT_LT(player.hp, 40);
}

// A found trap is harmless, and so is every other code.
TEST_F(TrapsTest, AFoundTrapDoesNothing) {
  const Player before = player;
  // 800 and 805 are the neighbours of the trap codes 801 to 804 and catch a range that is one too
  // wide.
  for (int code : {kFoundTrap, int{kFloorCell}, 800, 805}) spring_trap(code);
  EXPECT_EQ(player.hp, before.hp);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(player.effect[kPoison], 0);
  EXPECT_EQ(player.pos_x, before.pos_x);
  EXPECT_EQ(player.pos_y, before.pos_y);
}

}  // namespace
