// The numbered effects, from one table: each row a small state before, the
// effect by its number, and the fields it must have changed; then the
// effects on the level, the conditions and the party.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "character/experience.h"
#include "data/creature_states.h"
#include "data/table_counts.h"
#include "effects_fixture.h"

namespace {

// Checks the numbered effects by setting a small state, calling special() with a number and
// looking at what changed. Effects that touch only a few fields are rows of a table, each with a
// step before and a check after; those acting on the map, the party or the fight's field have
// tests of their own. All lean on the fixture's state: the player stands at 50, 50 on level 3,
// outside a fight. A direction is a digit queued before the call, with 4 left, 6 right, 8 up and 2
// down.
struct Row {
  const char* what;
  int code;
  std::function<void()> before;
  std::function<void()> check;
};

TEST_F(Effects, EachEffectChangesWhatItNames) {
  // The expected values follow from the fixture: mana 15 of 20 becomes 30 by a charge, 20 by
  // restoring and 40 by the reserve, which doubles the maximum and fills it. Experience of 1000
  // becomes 1050 or 1150, and an attribute of 12 becomes 13.
  const std::vector<Row> rows = {
      {"a code acts as its low byte", 256 + 25, [] { player.effect[kPoison] = 9; },
       [] { EXPECT_EQ(player.effect[kPoison], 0); }},
      {"haste is a boost", 3, [] {},
       [] { EXPECT_GE(player.effect[kHaste], 25); EXPECT_LE(player.effect[kHaste], 35); }},
      {"giant strength is a boost", 4, [] { player.effect[kGiantStrength] = 100; },
       [] {
         // A boost adds 25 to 35 turns to those left, here 100, and does not start again from
         // zero.
         EXPECT_GE(player.effect[kGiantStrength], 125);
         EXPECT_LE(player.effect[kGiantStrength], 135);
       }},
      {"ethereal stops at 100", 5, [] { player.effect[kEthereal] = 95; },
       [] { EXPECT_EQ(player.effect[kEthereal], 100); }},
      {"light adds 5000", 6, [] { player.effect[kLight] = 100; },
       [] { EXPECT_EQ(player.effect[kLight], 5100); }},
      {"light stops at 10000", 6, [] { player.effect[kLight] = 9000; },
       [] { EXPECT_EQ(player.effect[kLight], 10000); }},
      {"protection", 13, [] {},
       [] {
         EXPECT_EQ(player.effect[kProtectAmount], 10);
         EXPECT_GE(player.effect[kProtectTurns], 25);
         EXPECT_LE(player.effect[kProtectTurns], 35);
       }},
      {"recall to the surface", 15, [] {}, [] { EXPECT_EQ(player.dlevel, 0); }},
      {"recall fails in the Gateway", 15, [] { player.quest_state = '*'; },
       [] { EXPECT_EQ(player.dlevel, 3); }},
      {"strength", 16, [] {}, [] { EXPECT_EQ(player.attr[1], 13); }},
      {"strength stops at 99", 16, [] { player.attr[1] = 99; },
       [] { EXPECT_EQ(player.attr[1], 99); }},
      {"dexterity", 17, [] {}, [] { EXPECT_EQ(player.attr[2], 13); }},
      {"intelligence", 18, [] { player.attr[4] = 7; }, [] { EXPECT_EQ(player.attr[4], 8); }},
      {"mana charge goes past the maximum", 19, [] {}, [] { EXPECT_EQ(player.mana, 30); }},
      {"read languages", 21, [] {}, [] { EXPECT_EQ(player.effect[kReadLanguages], 20); }},
      {"slow poison halves", 24, [] { player.effect[kPoison] = 7; },
       [] { EXPECT_EQ(player.effect[kPoison], 3); }},
      {"illumination is permanent", 26, [] {}, [] { EXPECT_EQ(player.effect[kLight], -1); }},
      {"read lore", 28, [] {}, [] { EXPECT_EQ(player.effect[kReadLore], 20); }},
      {"nothing on the map: 31", 31, [] {}, [] { EXPECT_EQ(player.mana, 15); }},
      {"nothing on the map: 41", 41, [] {}, [] { EXPECT_EQ(player.map[55][55], kFloorCell); }},
      {"remove fear", 36, [] { player.effect[kFear] = 40; },
       [] { EXPECT_EQ(player.effect[kFear], 0); }},
      {"restore mana", 54, [] {}, [] { EXPECT_EQ(player.mana, 20); }},
      {"mana reserve", 55, [] {},
       [] { EXPECT_EQ(player.max_mana, 40); EXPECT_EQ(player.mana, 40); }},
      {"experience 5 in 100", 56, [] {}, [] { EXPECT_DOUBLE_EQ(player.exp, 1050); }},
      {"experience 15 in 100", 59, [] {}, [] { EXPECT_DOUBLE_EQ(player.exp, 1150); }},
      {"cure confusion", 64, [] { player.effect[kConfused] = 30; },
       [] { EXPECT_EQ(player.effect[kConfused], 0); }},
      {"cure blindness", 66, [] { player.effect[kBlind] = 30; },
       [] { EXPECT_EQ(player.effect[kBlind], 0); }},
      {"cure all", 67,
       [] {
         for (int s : {kConfused, kFear, kPoison, kBlind}) player.effect[s] = 9;
         // Sleep is set along with the four conditions to show that curing all of them leaves it
         // alone.
         player.effect[kSleep] = 9;
       },
       [] {
         for (int s : {kConfused, kFear, kPoison, kBlind}) EXPECT_EQ(player.effect[s], 0);
         EXPECT_EQ(player.effect[kSleep], 9);
       }},
      {"torches", 75, [] { player.torches = 2; }, [] { EXPECT_EQ(player.torches, 12); }},
      {"levitation is a boost", 76, [] {},
       [] { EXPECT_GE(player.effect[kLevitation], 25); EXPECT_LE(player.effect[kLevitation], 35); }},
      {"opposition", 77, [] {}, [] { EXPECT_EQ(player.sex, 'F'); }},
      {"opposition back", 77, [] { player.sex = 'F'; }, [] { EXPECT_EQ(player.sex, 'M'); }},
      {"intoxication", 78, [] {},
       [] {
         EXPECT_GE(player.effect[kConfused], 5);
         EXPECT_LE(player.effect[kConfused], 29);
         EXPECT_EQ(stats.alcohol_consumed, 1);
       }},
      {"0 does nothing", 0, [] {}, [] { EXPECT_EQ(player.mana, 15); }},
      {"87 does nothing", 87, [] { player.effect[kPoison] = 4; },
       [] { EXPECT_EQ(player.effect[kPoison], 4); }},
  };
  for (const Row& row : rows) {
    // Rows must not see each other's changes, so the whole state is built anew before each one.
    SetUp();
    row.before();
    special(row.code);
    SCOPED_TRACE(row.what);
    row.check();
  }
}

TEST_F(Effects, DuringAFightOnlyTheFightEffectsAct) {
  const std::vector<Row> rows = {
      {"haste works", 3, [] {}, [] { EXPECT_GE(player.effect[kHaste], 25); }},
      {"ethereal does not", 5, [] {}, [] { EXPECT_EQ(player.effect[kEthereal], 0); }},
      {"light does not", 6, [] {}, [] { EXPECT_EQ(player.effect[kLight], 100); }},
      {"recall does not", 15, [] {}, [] { EXPECT_EQ(player.dlevel, 3); }},
      {"mapping does not", 14, [] {}, [] { EXPECT_EQ(seen_count(), 0); }},
      {"a recipe read in a fight confuses", 79, [] {},
       [] {
         // During a fight 79 acts as 78 does elsewhere: it confuses and counts a drink, and no
         // recipe is shown.
         EXPECT_GE(player.effect[kConfused], 5);
         EXPECT_EQ(stats.alcohol_consumed, 1);
       }},
  };
  for (const Row& row : rows) {
    SetUp();
    // The mapping row expects no cell at all, so marks left by the setup have to go first.
    clear_seen();
    // This must follow SetUp, which sets the flag back to 'N'.
    in_arena = 'Y';
    row.before();
    special(row.code);
    SCOPED_TRACE(row.what);
    row.check();
  }
}

TEST_F(Effects, MapsAndSensesMarkTheRightCells) {
  clear_seen();
  special(2);  // 20 cells each way
  // From 50 the 20 cells reach 30 on one side and 70 on the other, both included; 29 and 71 stay
  // dark.
  EXPECT_EQ(player.seen[30][50], 1);
  EXPECT_EQ(player.seen[29][50], 0);
  EXPECT_EQ(player.seen[70][70], 1);
  EXPECT_EQ(player.seen[71][50], 0);
  clear_seen();
  // In this state neither mapping effect marks anything.
  player.quest_state = '*';
  special(2);
  special(14);
  EXPECT_EQ(seen_count(), 0);
  player.quest_state = ' ';
  special(48);  // not the deepest level
  EXPECT_EQ(seen_count(), 0);
  // Effect 48 acts on the deepest level only, and there it shows all 100 x 100 cells.
  player.dlevel = static_cast<byte>(bottom);
  special(48);
  EXPECT_EQ(seen_count(), 100 * 100);
}

TEST_F(Effects, TrapsAreFoundAllOverTheLevel) {
  clear_seen();
  // The codes 802 and 899 are both taken for traps and 900 is the first beyond them. The cells lie
  // far from the player to show that distance does not matter.
  player.map[3][97] = 802;
  player.map[90][4] = 899;
  player.map[10][10] = 900;  // not a trap
  special(37);
  EXPECT_EQ(player.map[3][97], kDisarmedTrapCell);
  EXPECT_EQ(player.map[90][4], kDisarmedTrapCell);
  EXPECT_EQ(player.seen[3][97], 1);
  EXPECT_EQ(player.map[10][10], 900);
}

TEST_F(Effects, ObjectsAndMonstersAreLocated) {
  clear_seen();
  player.map[5][5] = kDownStairsCell;
  player.map[6][6] = 1088;  // an object
  player.map[7][7] = 1100;  // a magic item, not an object
  place_group(4, 35, 45, 1);   // inside the sensing square at 30, 40
  place_group(5, 46, 45, 1);   // outside it
  // Effect 8 marks stairs and objects, and 9 the creature groups; using 9 also trains the oracle
  // skill.
  special(8);
  EXPECT_EQ(player.seen[5][5], 1);
  EXPECT_EQ(player.seen[6][6], 1);
  EXPECT_EQ(player.seen[7][7], 0);
  special(9);
  EXPECT_EQ(player.seen[35][45], 1);
  EXPECT_EQ(player.seen[46][45], 0);
  EXPECT_GT(player.skill[kSkillOracle], 0);
}

TEST_F(Effects, DispelClearsOnlyTheFieldsAround) {
  // The first field touches the player's cell at a corner and is removed; the second is two cells
  // away and stays.
  player.map[49][51] = kForceFieldCell;
  player.map[52][50] = kForceFieldCell;
  special(29);
  EXPECT_EQ(player.map[49][51], kFloorCell);
  EXPECT_EQ(player.map[52][50], kForceFieldCell);
}

TEST_F(Effects, ForceFieldAndPhaseDoorFollowADirection) {
  keys("6");
  special(30);
  EXPECT_EQ(player.map[51][50], 600 + 5);
  // A force field needs a floor cell, so the wall must be left as it was and the player told.
  player.map[50][51] = kWallCell;  // down: not floor
  keys("2");
  special(30);
  EXPECT_EQ(player.map[50][51], kWallCell);
  EXPECT_TRUE(term.screen_text().find("Fizzle. . .") != std::string::npos);

  // The wall is ten cells thick. All ten become phase doors, up to the floor at 39, and the timer
  // is set to 5.
  for (int x = 40; x <= 49; ++x) player.map[x][50] = kWallCell;
  player.map[39][50] = kFloorCell;
  keys("4");
  special(34);
  for (int x = 40; x <= 49; ++x) EXPECT_EQ(player.map[x][50], kPhaseDoorCell) << x;
  EXPECT_EQ(player.phase_timer, 5);
}

TEST_F(Effects, APhaseDoorStopsShortOfTheBorder) {
  player.pos_x = 5;
  for (int x = 1; x <= 4; ++x) player.map[x][50] = kWallCell;
  keys("4");
  special(34);
  EXPECT_EQ(player.map[4][50], kPhaseDoorCell);
  EXPECT_EQ(player.map[3][50], kPhaseDoorCell);
  EXPECT_EQ(player.map[2][50], kPhaseDoorCell);
  // Column 1 is a wall like the others but belongs to the border, so the doors end at 2.
  EXPECT_EQ(player.map[1][50], kWallCell);
}

TEST_F(Effects, IdentifyMonsterNamesTheFirstCreatureAlongTheLine) {
  place_group(3, 53, 50, 1);
  keys("6");
  special(23);
  EXPECT_TRUE(term.screen_text().find("Cellar Rat") != std::string::npos);
  // The wall at 47 stands between the player at 50 and the group at 45, so the look upward finds
  // no one.
  player.map[50][47] = kWallCell;
  place_group(4, 50, 45, 1);  // behind the wall
  keys("8");
  special(23);
  EXPECT_TRUE(term.screen_text().find("Fizzle. . .") != std::string::npos);
}

TEST_F(Effects, WeaponAndArmourGlowOrCorrode) {
  player.inv[2].type = 1;
  player.weapon = 6;
  special(68);
  EXPECT_EQ(player.inv[2].plus, 1);
  // One plus is worth five points of the weapon value: 6 becomes 11.
  EXPECT_EQ(player.weapon, 11);
  EXPECT_TRUE(said("Your weapon glows briefly"));
  special(70);
  special(70);
  // Two corrosions take the plus from 1 through 0 to -1, and the value from 11 through 6 to 1.
  EXPECT_EQ(player.inv[2].plus, -1);
  EXPECT_EQ(player.weapon, 1);
  // Slot 12 alone is not enough: the item's type must be 2 before the effect touches it.
  player.inv[12].type = 1;  // not armour
  special(69);
  EXPECT_EQ(player.inv[12].plus, 0);
  player.inv[12].type = 2;
  special(71);
  EXPECT_EQ(player.inv[12].plus, -1);
  // Armour uses the same five points for each plus, and the total may fall below zero.
  EXPECT_EQ(player.armour, -5);
  EXPECT_TRUE(said("Your armour turns black"));
}

TEST_F(Effects, BlessingEverythingLiftsOnlyCurses) {
  player.inv[3].type = 4;
  player.inv[3].plus = -2;
  player.inv[4].type = 4;
  player.inv[4].plus = 3;
  player.pack[32].type = 9;
  player.pack[32].plus = -1;
  // No type is set here, so the place counts as empty and keeps its -4.
  player.pack[5].plus = -4;  // an empty place
  special(74);
  EXPECT_EQ(player.inv[3].plus, 0);
  EXPECT_EQ(player.inv[4].plus, 3);
  EXPECT_EQ(player.pack[32].plus, 0);
  EXPECT_EQ(player.pack[5].plus, -4);
}

TEST_F(Effects, ConditionsWithTheirWords) {
  special(62);
  EXPECT_GE(player.effect[kBlind], 0);
  EXPECT_TRUE(said("Hmmmm, who turned off the lights?"));
  special(63);
  EXPECT_TRUE(said("A fog clouds your mind"));
  special(65);
  EXPECT_TRUE(said("You seem much braver"));
  // Fear comes after the cure, so its turns are still there to be checked.
  special(61);
  EXPECT_TRUE(said("You feel fearful"));
  EXPECT_LT(player.effect[kFear], 1024);
}

TEST_F(Effects, KnowledgeMarksEveryTextRead) {
  special(53);
  // 255 is the read mark for both kinds of text.
  for (int r = 0; r < NO_OF_LORE; ++r) ASSERT_EQ(player.lore_seen[r], 255) << r;
  for (int r = 0; r < NO_OF_GENS; ++r) ASSERT_EQ(player.gen_seen[r], 255) << r;
  EXPECT_TRUE(said("You feel enlightened"));
}

TEST_F(Effects, SummonsFillTheFirstFreePartySlot) {
  // Hit points above zero make a slot taken, so the first summoned creature goes to slot 2 and the
  // next to slot 3.
  player.party[1].hp = 5;
  special(42);  // template 1, no message
  EXPECT_EQ(player.party[2].hp >= 1 && player.party[2].hp <= monsters[1].hp, true);
  EXPECT_EQ(std::string(player.party[2].name, 3), std::string(monsters[1].name, 3));
  // The new member starts with ten times the experience needed for its level; its hit points lie
  // between 1 and the template's.
  EXPECT_EQ(player.party[2].exp, 10 * needed(monsters[1].level));
  EXPECT_GE(player.party[2].service, 1);
  EXPECT_LE(player.party[2].service, 25);
  special(27);  // by level 5: levels 1 to 5
  EXPECT_GE(player.party[3].level, 1);
  EXPECT_LE(player.party[3].level, 5);
  EXPECT_TRUE(term.screen_text().find("Called a ") != std::string::npos);
}

TEST_F(Effects, AFullPartyTakesNoOneAndSaysNothing) {
  for (int m = 1; m <= 5; ++m) player.party[m].hp = 3;
  const std::string before = term.screen_text();
  special(33);
  special(44);
  // The five members must keep their own 3 hit points, as no slot may be overwritten when all are
  // taken.
  for (int m = 1; m <= 5; ++m) EXPECT_EQ(player.party[m].hp, 3);
  EXPECT_EQ(term.screen_text().find("Called a "), std::string::npos);
}

// Counts the cells with this code in the square from low to high on both axes, ends included.
int cells_holding(int code, int low, int high) {
  int n = 0;
  for (int x = low; x <= high; ++x)
    for (int y = low; y <= high; ++y) n += player.map[x][y] == code;
  return n;
}

TEST_F(Effects, OnTheFieldSnakesRiseAndTheSummonedTakeAPlace) {
  in_arena = 'Y';
  snakes = 0;
  special(41);
  EXPECT_EQ(cells_holding(143, 10, 24), 5);
  // Counting the whole map as well proves that no snake rose outside the square.
  EXPECT_EQ(cells_holding(143, 1, 100), 5);
  EXPECT_EQ(snakes, 5);
  special(42);
  EXPECT_GT(player.party[1].hp, 0);
  // A party member stands on the field as 300 plus its slot, so the first is 301 and the second
  // would be 302.
  EXPECT_EQ(cells_holding(301, 11, 24), 1);
  EXPECT_EQ(cells_holding(301, 1, 100), 1);
  special(27);  // summoned by level: not placed on a running fight's field
  EXPECT_GT(player.party[2].hp, 0);
  EXPECT_EQ(cells_holding(302, 1, 100), 0);
}

TEST_F(Effects, AFieldWithoutRoomTakesNoSnakes) {
  in_arena = 'Y';
  snakes = 0;
  // With no floor left on the map, the search for a place must give up and leave every cell as it
  // was.
  fill_map(500, 1);
  special(41);
  special(44);
  EXPECT_EQ(snakes, 0);
  EXPECT_EQ(cells_holding(500, 1, 100), 100 * 100);
  EXPECT_GT(player.party[1].hp, 0);  // in the party all the same
}

TEST_F(Effects, TheAltarsGiftOfGrowth) {
  special31(-1);  // nothing can be drawn: a fizzle, not a hang
  EXPECT_TRUE(term.screen_text().find("Fizzle...") != std::string::npos);
  special31(0);
  // The gift adds two points, from 12 to 14.
  EXPECT_EQ(player.attr[1], 14);
  EXPECT_TRUE(term.screen_text().find("STR increased") != std::string::npos);
  player.attr[1] = 99;
  special31(0);
  // At 99 the gift has no effect.
  EXPECT_EQ(player.attr[1], 99);
}

}  // namespace

TEST_F(Effects, TheCharmMakesAHostileNeighbourPeaceful) {
  Creature& wolf = player.map_mon[1][3];
  wolf.hp = 10;
  wolf.attack_kind = 0;
  // The creature is put into group 3 by hand, and this cell places that group next to the player,
  // where the direction 6 will find it.
  player.map[51][50] = group_cell(3);
  keys("6");
  special(86);
  EXPECT_TRUE(is_peaceful(wolf));
  // The charm makes peace without marking the creature as spoken to; the two states are kept
  // apart.
  EXPECT_FALSE(was_spoken_to(wolf));
}
