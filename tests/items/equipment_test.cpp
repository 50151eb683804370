// Which slot takes which item, the curse that holds a worn item, the base
// weapon and armour values, and legacy items growing with the character.
#include "items/equipment.h"

#include <gtest/gtest.h>

#include "character/attributes.h"
#include "item_fixture.h"
#include "items/item_record.h"

namespace {

// Pairs each item type with a slot it fits and a slot it doesn't. Slots 5 and 6 want a necklace,
// 11 a shield, 12 armour, 13 and 16 a ring, 17 a robe, 18 boots and 19 a helm, while 0, 1, 2, 4, 7
// and 10 accept whatever is tried there.
TEST(SlotRules, EachRestrictedSlotTakesOnlyItsType) {
  struct Case {
    int type, slot;
    bool fits;
  };
  const Case cases[] = {
      {kNecklace, 5, true}, {kNecklace, 6, true},  {kRing, 5, false},     {kNecklace, 11, false},
      {kShield, 11, true},  {kArmour, 11, false},  {kArmour, 12, true},   {kRobe, 12, false},
      {kRing, 13, true},    {kRing, 16, true},     {kNecklace, 14, false}, {kRobe, 17, true},
      {kBoots, 18, true},   {kHelm, 18, false},    {kHelm, 19, true},     {kBoots, 19, false},
      {kShield, 1, true},   {kPotion, 2, true},    {kArmour, 4, true},    {kRing, 7, true},
      {kHelm, 10, true},    {kFood, 0, true},      {kPotion, 12, false},
  };
  for (const Case& c : cases) {
    const Item item = make_item("Thing", c.type);
    EXPECT_EQ(inv_valid(&item, c.slot), c.fits ? 'Y' : ' ') << "type " << c.type << " slot " << c.slot;
  }
  // A zeroed record and a null pointer both mean "no item" and must fit every slot, restricted
  // ones included.
  const Item empty{};
  for (int slot = 0; slot <= kBodySlots; ++slot) {
    EXPECT_EQ(inv_valid(&empty, slot), 'Y') << slot;
    EXPECT_EQ(inv_valid(nullptr, slot), 'Y') << slot;
  }
}

TEST(Curse, HoldsCursedWeaponsInHandAndCursedWornItems) {
  // The player is global and these tests have no fixture, so each resets the state before and
  // after itself.
  reset_game_state();
  struct Case {
    int slot, type, plus;
    bool held;
  };
  // A negative plus holds an item only where it is in use: armour in hand 2 is merely carried, so
  // its -1 doesn't bind, while a sword with -1 there does.
  const Case cases[] = {
      {2, kEdgeWeapon, -1, true}, {2, kBluntWeapon, -3, true}, {2, kArmour, -1, false},
      {2, kEdgeWeapon, 0, false}, {1, kEdgeWeapon, -1, false}, {3, kRing, -2, false},
      {7, kNecklace, -1, false},  {5, kNecklace, -1, true},    {6, kNecklace, 1, false},
      {11, kShield, -1, true},    {13, kRing, -1, true},       {19, kHelm, -2, true},
  };
  for (const Case& c : cases) {
    player.inv[c.slot] = make_item("Thing", c.type);
    player.inv[c.slot].plus = c.plus;
    EXPECT_EQ(held_by_curse(c.slot), c.held) << "slot " << c.slot << " type " << c.type;
    player.inv[c.slot] = Item{};
  }
  reset_game_state();
}

TEST(BaseValues, WornPiecesAndRingsMakeArmourAndWeapon) {
  reset_game_state();
  auto wear = [](int slot, int type, int power, int plus) {
    player.inv[slot] = make_item("Piece", type);
    player.inv[slot].power = power;
    player.inv[slot].plus = plus;
  };
  wear(11, kShield, 4, 1);     // 3 x 1 + 4
  wear(12, kArmour, 10, 2);    // 5 x 2 + 10
  wear(17, kRobe, 1, 1);       // 2 x 1 + 1
  wear(18, kBoots, 2, -1);     // 2 x -1 + 2
  wear(19, kHelm, 3, 0);       // 3
  wear(1, kArmour, 50, 5);     // a hand adds nothing to the armour
  wear(2, kEdgeWeapon, 6, 2);  // 5 x 2 + 6
  wear(13, kRing, 2, 0);
  wear(16, kRing, 1, 0);
  // The call returns the weapon value, 5 x 2 + 6 = 16 plus rings 2 + 1, and stores both totals in
  // the player.
  EXPECT_EQ(player_attack_defense(), 16 + 3);
  EXPECT_EQ(player.weapon, 19);
  EXPECT_EQ(player.armour, 7 + 20 + 3 + 0 + 3);

  wear(2, kArmour, 30, 3);  // armour in the right hand: no weapon, no armour
  wear(12, kHelm, 9, 9);    // a helm in the armour slot counts nowhere
  // With no weapon in hand only the two rings still worn count. Both totals are rebuilt on each
  // call, so nothing of the earlier 19 remains.
  EXPECT_EQ(player_attack_defense(), 3);
  EXPECT_EQ(player.armour, 7 + 3 + 0 + 3);
  reset_game_state();
}

TEST(Legacy, WornLegacyPiecesGrowButCarriedOnesDoNot) {
  reset_game_state();
  player.level = 4;
  Item legacy = make_item("Heirloom", kArmour);
  legacy.effect_class = kLegacyItem;
  legacy.level = -1;
  player.inv[12] = legacy;
  player.inv[3] = legacy;                   // on a shoulder: carried, not worn
  Item blade = legacy;
  blade.type = kEdgeWeapon;
  player.inv[2] = blade;
  check_level_legacy();
  // The size of the level follows the character's 4 while its minus sign is kept: -1 becomes -4.
  EXPECT_EQ(player.inv[12].level, -4);
  EXPECT_EQ(player.inv[2].level, -4);
  EXPECT_EQ(player.inv[3].level, -1);
  reset_game_state();
}

}  // namespace
