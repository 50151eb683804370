/*
 * Plays single turns through turn_upkeep on a prepared map and checks what they did to the
 * character, the creatures, the clock and the message log. A test sets fields of the global
 * player, calls turn() and reads the same globals back, with the character at (50, 50) unless it
 * moves him. A creature group stands on the map as the negative of its number, so a cell of -1
 * holds group 1. State carries over between the turns of one test, which is why several tests set
 * a field again before the next call.
 */
#include "maploop/map_upkeep.h"

#include <gtest/gtest.h>

#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "maploop/map_loop.h"
#include "dungeon/stocking.h"
#include "ui/prompts.h"
#include "../maploop/map_loop_fixture.h"

namespace {

class Upkeep : public MapLoopTest {
 protected:
  void turn() { turn_upkeep(haste_, true); }
  // Whether the message log holds the text (its lines are padded).
  static bool logged(const std::string& text) {
    for (const auto& line : messages)
      if (std::string(line).rfind(text, 0) == 0) return true;
    return false;
  }
  // A character of a high level is announced his trophies on the way.
  void close_announcements() {
    // Enter answers a prompt once the scripted keys run out, so a test need not know how many
    // announcements come.
    term.set_exhaustion_handler([](HeadlessTerminal& t) { t.push_key(13); });
  }
  char haste_ = ' ';
};

TEST_F(Upkeep, ForceFieldsAndWallsOfFireAndWaterHalveTheHitPoints) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {{kForceFieldCell, "ZZZZAAAAPPPP!!!!!"},
               {kFireWallCell, "SIZZLE!!!!!"},
               {kWaterWallCell, "GLUB GLUB!!!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // An odd number pins the rounding: 41 / 2 gives 20, not 21.
    player.hp = 41;
    player.hp_regen = 100;  // no regeneration in between
    player.map[50][50] = c.code;
    turn();
    EXPECT_EQ(player.hp, 20);
    EXPECT_TRUE(logged(c.text));
    EXPECT_EQ(stats.damage_taken > 0, true);
  }
}

TEST_F(Upkeep, TheFieldWardIntrinsicWalksThroughForceFieldsOnly) {
  grant_intrinsic(35);
  player.hp_regen = 100;
  player.map[50][50] = kForceFieldCell;
  turn();
  // The ward keeps the starting 40 hit points; the wall of fire below then halves them to 20.
  EXPECT_EQ(player.hp, 40);
  player.map[50][50] = kFireWallCell;
  turn();
  EXPECT_EQ(player.hp, 20);
}

TEST_F(Upkeep, HiddenTrapsFireUnderfootButNotUnderALevitatingCharacter) {
  player.difficulty = 3;
  player.map[50][50] = kFirstTrapCell + 2;  // darts
  player.hp_regen = 100;
  int hurt = 0;
  for (int i = 0; i < 10; ++i) {
    player.hp = 40;
    turn();
    hurt += player.hp < 40;
  }
  EXPECT_GT(hurt, 5);  // it stays and fires again every turn

  player.map[50][50] = kFirstTrapCell;  // sleep
  turn();
  EXPECT_GT(player.effect[kSleep], 0);

  // The trap above put the character to sleep, and the checks for 0 in the loop would see what is
  // left of it.
  player.effect[kSleep] = 0;
  player.effect[kLevitation] = 50;
  for (int code = kFirstTrapCell; code < kFirstTrapCell + 4; ++code) {
    player.map[50][50] = code;
    player.hp = 40;
    turn();
    EXPECT_EQ(player.effect[kSleep], 0);
    EXPECT_EQ(player.effect[kPoison], 0);
    EXPECT_EQ(player.hp, 40);
    EXPECT_EQ(player.pos_x, 50);
  }
}

TEST_F(Upkeep, AGroupWakesToTheCharacterOnlyWhenItSeesHim) {
  Creature& seen = put_group(1, 60, 50, 0);
  seen.speed = -1;
  Creature& hidden = put_group(2, 50, 60, 0);
  hidden.speed = -1;
  // Walls from y = 52 to 58 stand between the character and group 2 at (50, 60), with one more
  // cell on either side at y = 55. Group 1 at (60, 50) has an open row to him.
  for (int y = 52; y <= 58; ++y) player.map[50][y] = kWallCell;
  player.map[49][55] = player.map[51][55] = kWallCell;
  turn();
  EXPECT_EQ(seen.speed, 1);
  EXPECT_EQ(player.map[59][50], -1);  // and it came a step closer
  EXPECT_EQ(hidden.speed, -1);
  EXPECT_EQ(player.map[50][60], -2);
  EXPECT_LT(seen.attack_kind, 100);  // the phase takes its mark off again
}

TEST_F(Upkeep, AHalvingToNothingIsDeathAtTheEndOfTheTurn) {
  player.hp = 1;
  player.map[50][50] = kFireWallCell;
  turn();
  EXPECT_EQ(exitf, 6);
}

TEST_F(Upkeep, StarvationIsDeathAndTheHourCostsNourishment) {
  // One minute before the hour, so this single turn takes the hour's nourishment, from 1 to 0.
  player.minute = 59;
  player.health = 1;
  turn();
  EXPECT_EQ(player.minute, 0);
  EXPECT_EQ(player.hour, 1);
  EXPECT_EQ(player.health, 0);
  EXPECT_EQ(exitf, 6);
}

TEST_F(Upkeep, TheClockRollsOverIntoANewDayAndMonth) {
  player.minute = 59;
  player.hour = 23;
  player.day = 31;
  player.month = 3;
  turn();
  EXPECT_EQ(player.hour, 0);
  EXPECT_EQ(player.day, 1);
  EXPECT_EQ(player.month, 4);
}

TEST_F(Upkeep, WithHasteTheMonstersActEverySecondTurnAndTheClockEveryTurn) {
  grant_intrinsic(7);
  Creature& foe = put_group(1, 51, 50, 0);
  // The sleep counter shows how often the monsters acted: it falls by 2 in four turns while the
  // clock gains 4 minutes.
  foe.sleep = 10;
  for (int i = 0; i < 4; ++i) turn();
  EXPECT_EQ(foe.sleep, 8);
  EXPECT_EQ(player.minute, 4);
}

TEST_F(Upkeep, AClearedLevelCountsInEveryPhaseButATownNever) {
  put_group(1, 70, 70, 10);  // peaceful creatures do not keep a level uncleared
  player.dlevel = 3;
  turn();
  turn();
  EXPECT_EQ(stats.levels_cleared, 2);
  // Level 3 owns bit 2 of the mask. The second turn raised the count again but left the mask as it
  // was.
  EXPECT_EQ(stats.cleared_mask, 1 << 2);

  put_group(2, 80, 80, 0);
  turn();
  EXPECT_EQ(stats.levels_cleared, 2);

  // map_mon is indexed by member, then group. With the hostile leader gone, being in a town is
  // what holds the count at 2.
  player.map_mon[1][2].hp = 0;
  player.in_place = 'Y';
  turn();
  EXPECT_EQ(stats.levels_cleared, 2);
}

TEST_F(Upkeep, OnlyHostileNeighboursStrikeAndEachOnce) {
  put_group(1, 51, 51, 0);   // diagonal neighbour
  put_group(2, 49, 50, 10);  // peaceful
  put_group(3, 52, 50, 0).sleep = 5;  // two cells away, asleep where it stands
  turn();
  int blows = 0;
  for (const auto& line : messages) {
    const std::string text(line);
    // A blow logs a hit or a miss, so counting both makes the result independent of the dice.
    if (text.rfind("OUCH! for", 0) == 0 || text.rfind("Missed . . .", 0) == 0) ++blows;
  }
  EXPECT_EQ(blows, 1);
}

TEST_F(Upkeep, APoisonedLeaderWastesAwayAndDiesOffTheMap) {
  Creature& foe = put_group(4, 70, 70, 0, 3);
  foe.poison = 5;
  foe.sleep = 50;
  turn();
  EXPECT_EQ(foe.hp, 1);
  EXPECT_EQ(foe.poison, 4);
  turn();
  EXPECT_LE(foe.hp, 0);
  EXPECT_NE(player.map[70][70], -4);
  EXPECT_EQ(stats.monsters_killed, 1);
}

TEST_F(Upkeep, TheCharactersTimersRunDownWithTheirSigns) {
  player.effect[kConfused] = 1;
  player.effect[kLight] = 1;
  player.effect[kSleep] = 1;
  napping = '*';
  player.effect[kPoison] = 2;
  player.effect[kLevitation] = 3;
  // Counters at 1 end in this turn and show what their end undoes: here the cell of code 42
  // becomes a wall again. Poison also costs a hit point, 40 to 39.
  player.phase_timer = 1;
  player.map[60][60] = 42;
  turn();
  EXPECT_EQ(player.effect[kConfused], 0);
  EXPECT_EQ(player.effect[kLight], 0);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(napping, ' ');
  EXPECT_EQ(player.effect[kPoison], 1);
  EXPECT_EQ(player.effect[kLevitation], 2);
  EXPECT_EQ(player.hp, 39);
  EXPECT_EQ(player.map[60][60], kWallCell);
  EXPECT_TRUE(logged("Your head clears"));
}

TEST_F(Upkeep, APermanentLightNeverRunsOut) {
  player.effect[kLight] = -1;
  turn();
  EXPECT_EQ(player.effect[kLight], -1);
}

TEST_F(Upkeep, TheSlowTimersTickByTheCharactersLevel) {
  close_announcements();
  player.level = 12;  // after a tick, the next comes in 12 / 6 + 1 = 3 turns
  // Ticks fall on the first and fourth turn: protection stands at 1, 1, 1, 0 after the four turns,
  // and giant strength loses 2 of its 5.
  player.effect[kProtectTurns] = 2;
  player.effect[kGiantStrength] = 5;
  turn();
  EXPECT_EQ(player.effect[kProtectTurns], 1);
  turn();
  turn();
  EXPECT_EQ(player.effect[kProtectTurns], 1);
  turn();
  EXPECT_EQ(player.effect[kProtectTurns], 0);
  EXPECT_EQ(player.effect[kGiantStrength], 3);
  EXPECT_TRUE(logged("Protection fades"));
}

TEST_F(Upkeep, HiredMembersLeaveWhenTheirServiceEnds) {
  player.party[1].hp = 10;
  player.party[1].service = 1;
  player.party[2].hp = 10;
  player.party[2].service = 255;
  player.party[3].hp = 10;
  // A service already at 0 does not end again, so this member keeps his hit points.
  player.party[3].service = 0;
  turn();
  EXPECT_EQ(player.party[1].hp, 0);
  EXPECT_EQ(player.party[2].hp, 10);
  EXPECT_EQ(player.party[3].hp, 10);
}

TEST_F(Upkeep, AMonkShakesOffFearAndSleepAsHeGrows) {
  close_announcements();
  ready_character(7);
  player.level = 17;
  player.effect[kFear] = 30;
  // A countdown by one would leave 29, so the 0 below shows that his level ended it at once.
  player.effect[kSleep] = 30;
  turn();
  EXPECT_EQ(player.effect[kFear], 0);
  EXPECT_EQ(player.effect[kSleep], 0);
  EXPECT_EQ(player.effect[kHaste], 0);  // haste comes at level 23
}

TEST_F(Upkeep, AnEvilCharacterIsTakenIntoTheGuild) {
  player.align = 0;
  turn();
  EXPECT_EQ(player.class_id, 8);
}

TEST_F(Upkeep, SteppingOnTheEdgeOfATownLeavesItWithItsExploredCells) {
  player.in_place = 'Y';
  player.place_map = 14;
  player.pos_x = 100;
  player.seen[37][41] = 1;
  turn();
  EXPECT_EQ(exitf, 2);
  // Zeroed first, so the 1 checked below must have come from swap slot 14, which has the number of
  // the town's map.
  SeenGrid stored{};
  ASSERT_TRUE(read_swap_slot(14, stored).ok);
  EXPECT_EQ(stored[37][41], 1);
}

TEST_F(Upkeep, TheStairsSensePointsAtTheNearestStairsOfItsKind) {
  struct Case {
    int intrinsic, stairs, x, y, picture;
  } cases[] = {
      {22, kDownStairsCell, 50, 60, 92},  // straight below
      {22, kDownStairsCell, 52, 40, 91},  // above, within three columns
      {21, kUpStairsCell, 70, 52, 93},    // right, within three rows
      {21, kUpStairsCell, 70, 70, 97},    // right and below
      {21, kUpStairsCell, 20, 30, 96},    // left and above
      {22, kDownStairsCell, 50, 50, 10},  // standing on them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    fill_map(kFloorCell, 1);
    walls_round_the_edge();
    player.inv[kNeck1] = Item{};
    grant_intrinsic(c.intrinsic);
    player.map[c.x][c.y] = c.stairs;
    // Stairs of the other kind are a decoy. In the last case they lie below to the right, yet the
    // picture must be 10 and not an arrow.
    player.map[90][90] = c.stairs == kUpStairsCell ? kDownStairsCell : kUpStairsCell;
    turn();
    EXPECT_EQ(term.char_at(14, 23), picture(c.picture));
  }
}

}  // namespace

TEST_F(Upkeep, EachTurnTheRegenerationCountFallsByTheClassBonusAndTheAmount) {
  const int bonus = classes[player.class_id - 1].regen_bonus;
  player.hp_regen = 100;
  player.hp = 10;
  turn();
  EXPECT_EQ(player.hp_regen, 100 - bonus - 1) << "awake, nothing worn: an amount of 1";
  EXPECT_EQ(player.hp, 10);
  // Falling by bonus + 1 brings the count to exactly 0, which gives one hit point and restarts it
  // at 20.
  player.hp_regen = 1 + bonus;  // the next tick reaches the bottom
  turn();
  EXPECT_EQ(player.hp, 11);
  EXPECT_EQ(player.hp_regen, 20);
}
