/*
 * Drives the overland commands directly and checks the global player afterwards: steps over
 * terrain and region edges, boarding a ship, entering places, hunting, eating and using items. A
 * step asks terrain_passes, which looks at worn intrinsics, the mount and whether the character is
 * aboard. Commands that open a screen read their keys from the headless terminal, so those keys
 * are pushed before the call.
 */
#include "overland/overland_commands.h"

#include "data/tables.h"
#include "overland/regions.h"
#include "overland_fixture.h"

namespace {

class CommandTest : public OverlandTest {
 protected:
  // A private patch of terrain around (50, 50) of region 9.
  void SetUp() override {
    OverlandTest::SetUp();
    place_in(9, 50, 50);
    // Written after place_in, which loads the region's map over player.map. The tables in maps
    // stay as they are.
    for (int x = 45; x <= 55; ++x)
      for (int y = 45; y <= 55; ++y) player.map[x][y] = 1;
  }
  // Offsets count from (50, 50), not from where the character has walked to since.
  void set_cell(int dx, int dy, int code) { player.map[50 + dx][50 + dy] = code; }
  bool at(int x, int y) const { return player.pos_x == x && player.pos_y == y; }
};

// On foot, intrinsic 33 opens water (4) alone, while 34 or a winged mount opens mountains (3) as
// well. Aboard, water is open and land is closed; 34 still opens land there, but the winged mount
// does not help.
TEST_F(CommandTest, TerrainRulesOnFootAndAboard) {
  struct Case {
    int code;
    bool aboard;
    int intrinsic;  // 0 none
    bool winged;
    bool passes;
  };
  const Case cases[] = {
      {1, false, 0, false, true},   {2, false, 0, false, true},   {9, false, 0, false, true},
      {12, false, 0, false, true},  {3, false, 0, false, false},  {4, false, 0, false, false},
      {3, false, 33, false, false}, {4, false, 33, false, true},  {3, false, 34, false, true},
      {4, false, 34, false, true},  {3, false, 0, true, true},    {4, false, 0, true, true},
      {4, true, 0, false, true},    {1, true, 0, false, false},   {3, true, 0, false, false},
      {1, true, 0, true, false},    {1, true, 34, false, true},   {1, true, 33, false, false},
  };
  for (const Case& c : cases) {
    // Takes off the amulet of the case before, as a case with intrinsic 0 puts none on.
    player.inv[kNeck1] = {};
    if (c.intrinsic != 0) grant_intrinsic(c.intrinsic);
    player.winged = c.winged ? 1 : 0;
    EXPECT_EQ(terrain_passes(c.code, c.aboard), c.passes)
        << "code " << c.code << " aboard " << c.aboard << " intrinsic " << c.intrinsic
        << " winged " << c.winged;
  }
}

TEST_F(CommandTest, ARefusedStepStaysButCounts) {
  set_cell(0, -1, 3);
  move_land(0, -1);
  EXPECT_TRUE(at(50, 50));
  EXPECT_EQ(stats.steps_taken, 1);
  move_land(1, 0);
  EXPECT_TRUE(at(51, 50));
  EXPECT_EQ(stats.steps_taken, 2);
}

TEST_F(CommandTest, WaterTrainsBoatingByBoatAndAboard) {
  set_cell(1, 0, 4);
  set_cell(2, 0, 4);
  grant_intrinsic(33);
  move_land(1, 0);
  EXPECT_TRUE(at(51, 50));
  EXPECT_EQ(player.skill[12], 5000);  // one practice of a skill at level 0
  // Without the amulet, the next practice can only come from being aboard.
  player.inv[kNeck1] = {};
  player.on_ship = '*';
  move_land(1, 0);
  EXPECT_TRUE(at(52, 50));
  EXPECT_EQ(player.skill[12], 10000);
  move_land(1, 0);  // the ship stays on the water
  EXPECT_TRUE(at(52, 50));
  EXPECT_EQ(player.skill[12], 10000);
}

// terrain_passes is more than a question: a call that lets the character over water by boat also
// adds 5000 to skill 12. Calling it twice for one step would count the practice twice.
TEST_F(CommandTest, TheFoldingBoatIsPractisedEvenWithFlightButNotOnAFlyingMount) {
  grant_intrinsic(33);
  grant_intrinsic(34, kNeck2);
  EXPECT_TRUE(terrain_passes(4, false));
  EXPECT_EQ(player.skill[12], 5000);
  player.winged = 1;
  EXPECT_TRUE(terrain_passes(4, false));
  EXPECT_EQ(player.skill[12], 5000);
}

TEST_F(CommandTest, TheShipIsBoardedLeftAtSeaAndBoardedAgain) {
  set_cell(1, 0, 4);
  set_cell(2, 0, 4);
  toggle_ship();  // no ship here
  EXPECT_EQ(player.on_ship, ' ');
  set_cell(0, 0, 12);
  toggle_ship();
  EXPECT_EQ(player.on_ship, '*');
  // Boarding takes the ship off the map and leaves water in its cell. Leaving it writes code 12
  // under the character and records the position and region.
  EXPECT_EQ(player.map[50][50], 4);
  move_land(1, 0);
  toggle_ship();  // left on open water
  EXPECT_EQ(player.on_ship, ' ');
  EXPECT_EQ(player.map[51][50], 12);
  EXPECT_EQ(player.ship_x, 51);
  EXPECT_EQ(player.ship_y, 50);
  EXPECT_EQ(player.ship_map, 9);
  // The step is refused, so he still stands on the ship's cell and can board again.
  move_land(1, 0);  // water on foot
  EXPECT_TRUE(at(51, 50));
  toggle_ship();
  EXPECT_EQ(player.on_ship, '*');
  move_land(1, 0);
  EXPECT_TRUE(at(52, 50));
}

TEST_F(CommandTest, ARefusedStepAcrossAnEdgeGoesBackToItsOwnRegion) {
  // Region 6's west edge at y = 43 is hills; region 5's east edge there is a
  // mountain.
  ASSERT_EQ(maps[5][43][100], 3);
  place_in(6, 1, 43);
  // Marks the cells around him as explored in region 6, so that there is something to bring back
  // after the refused step.
  land_discover();
  move_land(-1, 0);
  EXPECT_EQ(player.land_map, 6);
  EXPECT_TRUE(at(1, 43));
  // player.map is indexed by x then y, the maps table by region, y, x.
  EXPECT_EQ(player.map[1][43], maps[6][43][1]);
  EXPECT_EQ(player.seen[1][43], 1);  // its own explored cells came back
  EXPECT_EQ(place_name(), "The Kobold Mountains");
  EXPECT_EQ(stats.steps_taken, 1);
}

// The index found is what enter_place stores in cur_link. A record with region 99 ends the list
// before links_records does.
int link_of_kind(int kind) {
  for (int i = 0; i < links_records && links[i].region != 99; ++i)
    if (links[i].kind == kind) return i;
  return -1;
}

TEST_F(CommandTest, EnteringTownsAndDungeons) {
  const int town = link_of_kind(5);
  ASSERT_GE(town, 0);
  place_in(links[town].region, links[town].x, links[town].y);
  ASSERT_EQ(player.map[player.pos_x][player.pos_y], 5);
  EXPECT_EQ(enter_place(), 5);
  EXPECT_EQ(player.cur_link, town);
  EXPECT_EQ(player.in_place, 'Y');
  EXPECT_EQ(player.place_map, links[town].map_or_difficulty);
  EXPECT_EQ(place_name(), links[town].name);

  const int dungeon = link_of_kind(11);
  ASSERT_GE(dungeon, 0);
  place_in(links[dungeon].region, links[dungeon].x, links[dungeon].y);
  // Set to the town's value so that the 'N' below must come from entering the dungeon.
  player.in_place = 'Y';
  for (int level : {1, 40, 99}) {
    player.level = static_cast<unsigned short>(level);
    EXPECT_EQ(enter_place(), 2);
    EXPECT_EQ(player.cur_link, dungeon);
    EXPECT_EQ(player.in_place, 'N');
    // level / 4 gives 0, 10 and 24 here, and the record's own difficulty is the floor.
    EXPECT_EQ(player.difficulty, std::max(links[dungeon].map_or_difficulty, level / 4)) << level;
  }
}

TEST_F(CommandTest, TheVillageTheGatewayAndCellsThatAreNoPlace) {
  set_cell(0, 0, 17);
  EXPECT_EQ(enter_place(), 5);
  EXPECT_EQ(player.cur_link, -1);
  EXPECT_EQ(player.place_map, 15);
  EXPECT_EQ(place_name(), "Village");
  set_cell(0, 0, 31);
  EXPECT_EQ(enter_place(), 2);
  EXPECT_EQ(player.cur_link, 99);
  EXPECT_EQ(player.difficulty, 20);
  EXPECT_EQ(player.quest_state, '*');
  EXPECT_EQ(place_name(), "The Gateway");
  // A marker value: a refused entry must leave the link as it was.
  player.cur_link = 7;
  for (int code : {1, 32, 12, 5, 11}) {  // a city or dungeon cell with no record here
    set_cell(0, 0, code);
    EXPECT_EQ(enter_place(), 0) << code;
  }
  EXPECT_EQ(player.cur_link, 7);
}

// The terrain's base is multiplied by 1 + level / 5, up to 4 times: forest gives 25 at level 0, 50
// at 5 and 9, and 100 at 15. Code 9 at level 20 gives 17 * 4 = 68, not 85. Water stays at 0
// whatever the skill.
TEST_F(CommandTest, HuntingChanceByTerrainAndSkill) {
  struct Case {
    int code, level, chance;
  };
  const Case cases[] = {{2, 0, 25},  {3, 4, 20},   {4, 15, 0},  {5, 0, 10}, {6, 0, 5},
                        {7, 0, 10},  {8, 0, 5},    {9, 0, 17},  {1, 0, 10}, {177, 0, 10},
                        {2, 5, 50},  {2, 9, 50},   {2, 10, 75}, {2, 14, 75}, {2, 15, 100},
                        {9, 20, 68}};
  for (const Case& c : cases)
    EXPECT_EQ(hunting_chance(c.code, c.level), c.chance) << c.code << " " << c.level;
}

TEST_F(CommandTest, TooFullToEat) {
  player.health = 101;
  eat_food();
  // The message panel keeps as much of the line as its width holds.
  EXPECT_EQ(std::string(messages[kMessageLines - 1]).rfind("Too full to eat", 0), 0u);
  EXPECT_EQ(term.keys_read(), 0);  // no inventory screen opened
}

TEST_F(CommandTest, EatingSpendsACharge) {
  struct Case {
    int type, charges;
    int charges_after, type_after;
    bool nourishes;
  };
  const Case cases[] = {
      {kFood, 3, 2, kFood, true},   // one ration of three
      {kFood, 1, 0, 0, true},       // the last one is used up
      {kFood, -1, -1, kFood, true}, // never runs out
      {kPotion, 3, 3, kPotion, false},  // only food is eaten
  };
  for (const Case& c : cases) {
    Item& food = player.inv[3];
    food = {};
    food.type = c.type;
    food.charges = c.charges;
    food.nourish = -20;  // exactly 20 points
    player.health = 60;
    // The letter c picks slot 3, and Enter confirms it.
    term.push_text("c\r");
    eat_food();
    EXPECT_EQ(food.charges, c.charges_after) << c.type << " " << c.charges;
    EXPECT_EQ(food.type, c.type_after) << c.type << " " << c.charges;
    EXPECT_EQ(player.health, c.nourishes ? 80 : 60) << c.type << " " << c.charges;
    // The chosen slot is remembered even when the item was no food and nothing was eaten.
    EXPECT_EQ(inv_item, 3);
  }
  player.health = 100;  // not yet too full: the inventory opens
  term.push_key(27);
  eat_food();
  // The pushed key was read, which shows that the inventory opened at 100, one below the refusal
  // above.
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(CommandTest, UsingAnItemSpendsAChargeOfAnyType) {
  Item& potion = player.inv[4];
  potion.type = kPotion;
  potion.charges = 2;
  // A negative amount is an exact one, as with nourish: -3 heals 3, from 4 to 7.
  potion.heal = -3;
  player.hp = 4;
  term.push_text("d\r");
  use_item();
  EXPECT_EQ(potion.charges, 1);
  EXPECT_EQ(player.hp, 7);
  term.push_key(27);  // leaving the screen without a choice uses nothing
  use_item();
  EXPECT_EQ(potion.charges, 1);
  EXPECT_EQ(player.hp, 7);
}

}  // namespace
