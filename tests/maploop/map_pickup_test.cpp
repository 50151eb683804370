/*
 * Exercises the commands for things underfoot or in hand: getting, using and lighting. A floor
 * item lives in two places, a record in player.floor and a cell holding kFirstItemCell plus the
 * record's number, so the tests check both the cell and the number of records in use. Keys for the
 * inventory screen are queued before the command that reads them. An item put back down may get
 * another record, so it is looked up through its cell.
 */
#include "../maploop/map_commands_fixture.h"

#include "data/records.h"
#include "data/tables.h"
#include "maploop/map_commands.h"
#include "frame/key_decoding.h"

namespace {

class MapPickupTest : public MapCommandsTest {
 protected:
  // Item template t lying on the character's cell as floor record k.
  static void lay_here(int t, int k) {
    player.floor[k] = objects[t];
    player.map[player.pos_x][player.pos_y] = kFirstItemCell + k;
  }
  static int floor_items() {
    int n = 0;
    // A record of type 0 is free, so the sum counts the records in use.
    for (const Item& it : player.floor) n += it.type != 0;
    return n;
  }
  int& here() { return player.map[player.pos_x][player.pos_y]; }
};

TEST_F(MapPickupTest, ATorchOrAChestIsTakenAndTheFloorIsBare) {
  // A torch is a plain cell code with no floor record behind it, and so is the chest, 79, below.
  here() = 84;
  get_command();
  EXPECT_EQ(player.torches, 1);
  EXPECT_EQ(here(), kFloorCell);

  here() = 79;
  get_command();
  EXPECT_GE(player.gold, 1);
  EXPECT_LE(player.gold, 3 + 10);  // dlevel 3, difficulty 1
  EXPECT_EQ(stats.gold_looted, static_cast<int>(player.gold));
  // The amount is random, so the expected message is built from the counter.
  EXPECT_TRUE(said("Found " + std::to_string(stats.gold_looted) + " Gold Pieces"));
  EXPECT_EQ(here(), kFloorCell);
}

TEST_F(MapPickupTest, AFoundDaggerGoesIntoAnEmptyHand) {
  lay_here(1, 7);
  term.push_keys({'a', 'X', keys::kEscape});  // to the left hand, exchange, leave
  get_command();
  EXPECT_STREQ(player.inv[1].name, "Dagger");
  EXPECT_EQ(here(), kFloorCell);
  EXPECT_EQ(floor_items(), 0);
}

TEST_F(MapPickupTest, AnItemNotTakenIsPutBackDownEvenOnAFullFloor) {
  for (int slot = 1; slot <= 19; ++slot) player.inv[slot] = objects[8];  // hands full
  for (int k = 1; k < 1000; ++k) player.floor[k] = objects[2];          // no record free
  // The dagger takes over record 500, so 999 records are in use. Once it is taken up, its own
  // record is the only one from 1 to 999 that can be free for laying it down again.
  lay_here(1, 500);
  term.push_key(keys::kEscape);
  get_command();
  ASSERT_GE(here(), kFirstItemCell);
  EXPECT_STREQ(player.floor[here() - kFirstItemCell].name, "Dagger");
  EXPECT_EQ(floor_items(), 999);
}

TEST_F(MapPickupTest, ALoreBookIsReadWhereItLiesAndDoesThePlacesQuest) {
  int r = 0;
  while (r < lore_records && lore[r].number != 1003) ++r;
  // Makes sure the search stopped at a real record before r is used as an index.
  ASSERT_LT(r, lore_records);
  player.cur_link = 5;
  player.quest[5] = 'N';
  // The cell code of a book is its lore number plus 1000, so 1003 lies on the map as 2003.
  here() = 2003;
  count_world_tables();
  term.push_key(' ');  // the scroll waits for a key
  get_command();
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(player.lore_seen[r], 255);
  EXPECT_EQ(player.quest[5], 'Y');
  EXPECT_EQ(here(), 2003);  // the book stays
}

TEST_F(MapPickupTest, TheBookOfADungeonClearsItOnceHoweverOftenItIsRead) {
  int place = 0;
  while (place < links_records && links[place].quest_item != 1003) ++place;
  ASSERT_LT(place, links_records);
  ASSERT_EQ(links[place].kind, kPlaceDungeon);
  player.cur_link = place;
  player.quest[place] = 'N';
  here() = 2003;
  count_world_tables();
  // The second reading starts with the quest already at 'Y' and must not raise the counter again.
  for (int reading = 0; reading < 2; ++reading) {
    term.push_key(' ');
    get_command();
    EXPECT_EQ(player.quest[place], 'Y');
    EXPECT_EQ(stats.dungeons_cleared, 1) << "reading " << reading + 1;
  }
}

TEST_F(MapPickupTest, UsingThePotionUnderfootSpendsOneDrinkAndLeavesTheRest) {
  player.hp = 10;
  lay_here(8, 3);  // Potion of Healing, three drinks
  term.push_key(keys::kEnter);  // use the item taken up
  use_command();
  EXPECT_GT(player.hp, 10);
  ASSERT_GE(here(), kFirstItemCell);  // put back down where it lay
  const Item& potion = player.floor[here() - kFirstItemCell];
  EXPECT_EQ(potion.charges, 2);
  // One record in use means that the potion was put back once, with no second copy left behind.
  EXPECT_EQ(floor_items(), 1);
}

TEST_F(MapPickupTest, TheLastDrinkLeavesBareFloor) {
  lay_here(8, 3);
  // With one charge left the drink uses the potion up, so both its cell and its record must be
  // cleared.
  player.floor[3].charges = 1;
  term.push_key(keys::kEnter);
  use_command();
  EXPECT_EQ(here(), kFloorCell);
  EXPECT_EQ(floor_items(), 0);
}

TEST_F(MapPickupTest, ADrinkFromAHeldPotionIsSpent) {
  player.inv[3] = objects[8];
  player.hp = 10;
  // Letters pick inventory slots counted from 'a', so 'c' is slot 3.
  term.push_keys({'c', keys::kEnter});
  use_command();
  EXPECT_EQ(player.inv[3].charges, 2);
  EXPECT_GT(player.hp, 10);
}

TEST_F(MapPickupTest, LightingATorch) {
  // A new torch sets the light to 2000 and does not add to it: 35 becomes 2000, not 2035. Where
  // the old light is kept, no torch is spent either.
  const struct { int torches, light, torches_after, light_after; } cases[] = {
      {2, 0, 1, 2000},
      {1, 35, 0, 2000},       // a dying torch is replaced
      {0, 0, 0, 0},           // none to light
      {3, 20000, 3, 20000},   // a runestone's long light is kept
      {3, -1, 3, -1},         // so is a light that never goes out
  };
  for (const auto& c : cases) {
    player.torches = c.torches;
    player.effect[kLight] = c.light;
    light_command();
    EXPECT_EQ(player.torches, c.torches_after);
    EXPECT_EQ(player.effect[kLight], c.light_after);
  }
}

}  // namespace
