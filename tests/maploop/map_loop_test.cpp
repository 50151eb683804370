/*
 * Drives the map loop at several depths: do_command carries out one key, play_turn plays a whole
 * turn, and cave runs a visit from entry to exit. The tests lay out cells around the character by
 * hand, then check his position, the cells, the level or exitf. do_command is given its key as an
 * argument, so only answers to its questions are queued on the terminal, while play_turn and cave
 * also read the command key from there. A wish to leave travels in exitf, and mode_for_exit turns
 * it into the next mode.
 */
#include "maploop/map_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "maploop/map_upkeep.h"
#include "dungeon/stocking.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "../maploop/map_loop_fixture.h"

namespace {

using MapLoop = MapLoopTest;

constexpr int kOnFootPicture = 35;  // the character walking

TEST_F(MapLoop, ACharacterOnFootStepsOnlyWhereTheWayIsOpen) {
  struct Case {
    int code;
    bool enters;
  } cases[] = {{kFloorCell, true},       {kOpenDoorCell, true},   {kDownStairsCell, true},
               {kFirstTrapCell, true},   {kForceFieldCell, true}, {kFirstItemCell, true},
               {4, false} /* water */,   {kWallCell, false},      {kClosedDoorCell, false},
               {30, false} /* town wall */, {33, false} /* jammed */, {3, false} /* mountain */};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // He is put back each round, because an open cell leaves him at x = 51.
    player.pos_x = player.pos_y = 50;
    player.map[51][50] = c.code;
    // The digits are directions as on a keypad: 6 is right, 4 left, 8 up and 2 down, with y
    // growing downward.
    do_command('6');
    EXPECT_EQ(player.pos_x, c.enters ? 51 : 50);
  }
}

TEST_F(MapLoop, AboardTheShipOnlyWaterMayBeEntered) {
  player.on_ship = '*';
  player.map[51][50] = kFloorCell;
  // Cell 4 is water, which keeps a walker out in the table above but is the way that is open to a
  // ship.
  player.map[50][51] = 4;
  do_command('6');
  EXPECT_EQ(player.pos_x, 50);
  do_command('2');
  EXPECT_EQ(player.pos_y, 51);
}

TEST_F(MapLoop, TheGridsEdgeHoldsTheCharacterInAndEveryStepCounts) {
  player.pos_x = 100;
  player.map[100][50] = kFloorCell;
  do_command('6');
  EXPECT_EQ(player.pos_x, 100);
  do_command('4');
  EXPECT_EQ(player.pos_x, 99);
  // The step refused at x = 100 is counted too, hence 2 and not 1.
  EXPECT_EQ(stats.steps_taken, 2);
}

TEST_F(MapLoop, APeacefulGroupSharesItsCellAHostileOneIsFoughtFromHere) {
  // The fourth argument is the attack kind: 10 makes a peaceful group, while 0 below makes a
  // hostile one.
  put_group(1, 51, 50, 10);
  do_command('6');
  EXPECT_EQ(player.pos_x, 51);

  player.pos_x = 50;
  // The 500 hit points are there to outlast a single blow, so that the cell still holds -2
  // afterwards.
  Creature& foe = put_group(2, 50, 49, 0, 500);
  do_command('8');
  EXPECT_EQ(player.pos_y, 50);
  EXPECT_EQ(player.map[50][49], -2);
  // The blow was struck: a hit took hit points or a miss was counted.
  EXPECT_TRUE(foe.hp < 500 || stats.total_misses == 1);
}

TEST_F(MapLoop, AFightWithoutAStepTakesNoStepBack) {
  put_group(1, 50, 50, 0, 500);  // a creature he angered while sharing its cell
  // The wall stops the step to the left, so there is none to undo after the fight. Undoing one all
  // the same would push him to x = 51.
  player.map[49][50] = kWallCell;
  do_command('4');
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.pos_y, 50);
}

TEST_F(MapLoop, DownTheStairsAFreshLevelWithTheWayBackUnderfoot) {
  player.map[50][50] = kDownStairsCell;
  player.difficulty = 2;
  do_command('>');
  EXPECT_EQ(player.dlevel, 2);
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kUpStairsCell);
  EXPECT_GE(player.view_x, 1);
  EXPECT_LE(player.view_x, 45);

  // Not on stairs: nothing happens.
  player.map[player.pos_x][player.pos_y] = kFloorCell;
  do_command('>');
  EXPECT_EQ(player.dlevel, 2);
}

TEST_F(MapLoop, UpTheStairsOfLevelOneIsTheWayOut) {
  player.dlevel = 2;
  player.map[50][50] = kUpStairsCell;
  do_command('<');
  EXPECT_EQ(player.dlevel, 1);
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kDownStairsCell);

  // The climb left him on stairs down, so his cell is changed to stairs up for a second climb,
  // this time out of level 1.
  player.map[player.pos_x][player.pos_y] = kUpStairsCell;
  MapVisit visit;
  term.push_key('<');
  play_turn(visit);
  EXPECT_EQ(player.dlevel, 0);
  EXPECT_EQ(exitf, 2);
  EXPECT_EQ(mode_for_exit(exitf), kModeOverland);
}

TEST_F(MapLoop, InTheGatewayTheStairsLeaveNoWayBack) {
  // The quest state and the place number set up the gateway. The descent to level 2 works as
  // elsewhere, but no stairs up may lie under him.
  player.quest_state = '*';
  player.cur_link = 99;
  player.difficulty = 20;
  player.map[50][50] = kDownStairsCell;
  do_command('>');
  EXPECT_EQ(player.dlevel, 2);
  EXPECT_NE(player.map[player.pos_x][player.pos_y], kUpStairsCell);
}

TEST_F(MapLoop, AKeyThatMeansNothingStillCostsATurn) {
  MapVisit visit;
  const int minute = player.minute;
  term.push_key('%');
  play_turn(visit);
  EXPECT_EQ(player.minute, minute + 1);
  EXPECT_EQ(exitf, 0);
}

TEST_F(MapLoop, TheCharacterStaysInSightWhenHisOwnCellIsFirstExplored) {
  fill_map(kFloorCell, 0);  // a dark level, nothing explored yet
  player.effect[kLight] = 100;
  MapVisit visit;
  term.push_key(' ');
  play_turn(visit);
  EXPECT_EQ(player.seen[50][50], 1);
  // His figure has to be what ends up on the screen, not the floor that was just revealed beneath
  // him.
  EXPECT_EQ(cell(50, 50), picture(kOnFootPicture));
}

TEST_F(MapLoop, DoorsAreOpenedJammedAndClosedByTheirKeys) {
  player.map[51][50] = kClosedDoorCell;
  // The door commands ask for a direction, so the answer must be queued before the command runs.
  term.push_text("6");
  do_command('J');
  EXPECT_EQ(player.map[51][50], 33);
  do_command('6');
  EXPECT_EQ(player.pos_x, 50);  // a jammed door keeps him out
  term.push_text("6");
  do_command('o');
  EXPECT_EQ(player.map[51][50], kOpenDoorCell);
  do_command('6');
  EXPECT_EQ(player.pos_x, 51);
  // He steps back out of the doorway first, so that the door is again on his right and not under
  // him.
  do_command('4');
  term.push_text("6");
  do_command('c');
  EXPECT_EQ(player.map[51][50], kClosedDoorCell);
}

TEST_F(MapLoop, ASleeperReadsNoKeysUntilHeWakes) {
  MapVisit visit;
  // Each sleeping turn takes one off the count and reads no key, so three turns bring 3 down to 0
  // and the fourth reads the '4'.
  player.effect[kSleep] = 3;
  for (int i = 0; i < 3; ++i) play_turn(visit);
  EXPECT_EQ(term.keys_read(), 0);
  EXPECT_EQ(player.effect[kSleep], 0);
  term.push_key('4');
  play_turn(visit);
  EXPECT_EQ(player.pos_x, 49);

  player.effect[kSleep] = -5;  // a count gone wrong is no sleep
  term.push_key('4');
  play_turn(visit);
  EXPECT_EQ(player.pos_x, 48);
}

TEST_F(MapLoop, ConfusionSendsTheCharacterSomewhereElse) {
  MapVisit visit;
  // A count of 100 outlasts the 40 turns of the loop.
  player.effect[kConfused] = 100;
  int elsewhere = 0;
  for (int i = 0; i < 40; ++i) {
    player.pos_x = player.pos_y = 50;
    term.push_key('6');
    play_turn(visit);
    if (player.pos_x != 51 || player.pos_y != 50) ++elsewhere;
  }
  // On average 40 * 7 / 8 = 35 steps go astray, so a bound of 25 leaves ample room for chance.
  EXPECT_GT(elsewhere, 25);  // seven of eight directions are wrong
}

TEST_F(MapLoop, TheExitKeysEndTheVisitWithTheirModes) {
  struct Case {
    int key;
    int exit_request;
    int mode;
  } cases[] = {{'Q', 1, kModeQuit}, {'S', 4, kModeSaveQuit}, {'X', 4, kModeSaveQuit}};
  for (const Case& c : cases) {
    // A request left over from the case before would otherwise still stand in exitf.
    exitf = 0;
    // The 'y' is queued behind the pause because keys typed ahead of the question do not answer
    // it.
    if (c.key == 'Q') term.push_keys({keys::kPause, 'y'});  // "Really give up your quest ?"
    do_command(c.key);
    EXPECT_EQ(exitf, c.exit_request);
    EXPECT_EQ(mode_for_exit(exitf), c.mode);
  }
  EXPECT_EQ(mode_for_exit(6), kModeDead);
}

// A stray 'Q' loses nothing: only 'y' answers the question with a yes, and
// a 'y' typed before it was asked does not count.
TEST_F(MapLoop, GivingUpIsAskedAndOnlyYesGivesUp) {
  const struct {
    std::vector<int> keys;
    int exit_request;
  } cases[] = {
      {{keys::kPause, 'y'}, 1},   {{keys::kPause, 'n'}, 0},
      {{keys::kPause, 'Y'}, 0},   {{keys::kPause, keys::kEnter}, 0},
      {{keys::kPause, 'Q'}, 0},   {{'y', keys::kPause, 'n'}, 0},
  };
  for (const auto& c : cases) {
    exitf = 0;
    term.push_keys(c.keys);
    do_command('Q');
    EXPECT_EQ(exitf, c.exit_request) << c.keys.size() << " keys, last " << c.keys.back();
    // Every key must be used up, even one typed too early, or it would spill into the next case.
    EXPECT_EQ(term.keys_left(), 0u);
  }
  EXPECT_STREQ(messages[kMessageLines - 1], "Really give up your quest ?");
}

TEST_F(MapLoop, AVisitToADungeonRunsUntilTheCharacterLeaves) {
  mod_exit = kModeDungeon;
  player.dlevel = 0;
  // Here cave reads the command itself, so the 'Q' comes first and the pause stands between it and
  // the answer.
  term.push_keys({'Q', keys::kPause, 'y'});
  cave();
  EXPECT_EQ(mod_exit, kModeQuit);
  // Level 1 instead of the 0 set above shows that cave made the entry before it read any key.
  EXPECT_EQ(player.dlevel, 1);
}

}  // namespace
