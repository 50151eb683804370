/*
 * Checks throwing: the damage bound of a missile, the hand a key picks, and where a thrown weapon
 * comes to rest.
 */
#include "../maploop/map_commands_fixture.h"

#include "data/tables.h"
#include "maploop/map_commands.h"

namespace {

using MapMissilesTest = MapCommandsTest;

TEST_F(MapMissilesTest, ADaggerIsThrownForFourTimesTheDaggersDamageAnythingElseForEight) {
  EXPECT_EQ(objects[1].power, 4);
  // The Dagger's power of 4 times four gives 16.
  EXPECT_EQ(throw_bound(objects[1]), 16);    // the Dagger
  EXPECT_EQ(throw_bound(objects[113]), 16);  // any dagger: the bound is the Dagger's
  EXPECT_EQ(throw_bound(objects[2]), 8);     // a short sword
  EXPECT_EQ(throw_bound(objects[8]), 8);     // a potion
}

TEST_F(MapMissilesTest, TheHandKeys) {
  // Slot 1 is the left hand and 2 the right; 0 means that the key, Escape (27) included, picks no
  // hand.
  const struct { int key, slot; } cases[] = {
      {'L', 1}, {'l', 1}, {'R', 2}, {'r', 2}, {'x', 0}, {27, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(throw_hand(c.key), c.slot) << c.key;
}

TEST_F(MapMissilesTest, AThrownDaggerThatMeetsAWallLiesBeforeItAndTheHandIsEmpty) {
  player.inv[2] = objects[1];
  player.weapon = 4;
  player.map[50][46] = kWallCell;
  // The keys pick the right hand, then the direction up. The wall at y = 46 stops the dagger one
  // cell short, at 47.
  term.push_text("r8");
  throw_command();
  EXPECT_EQ(player.inv[2].type, 0);
  EXPECT_EQ(player.weapon, 0);
  const int cell = player.map[50][47];
  ASSERT_GE(cell, kFirstItemCell);
  EXPECT_STREQ(player.floor[cell - kFirstItemCell].name, "Dagger");
}

TEST_F(MapMissilesTest, AnotherKeyThrowsNothing) {
  player.inv[1] = objects[1];
  term.push_text("x");
  throw_command();
  EXPECT_EQ(player.inv[1].type, objects[1].type);
}

}  // namespace
