// Naming, valuing and colouring items, and finding templates and floor
// slots, on small hand-made items rather than the world's tables.
#include "items/item_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"

namespace {

// Checks the text, value, colour and search functions on items built field by field. The sign of
// level decides whether a name shows its plus, charges and enchantments: a negative level means
// identified and shows them, a positive one hides them. Bonus codes are kind * 100 + amount. Names
// also depend on what the shared player wears, and colours go through the shared text_color, so
// the tests that rely on these set them first. Charges of -1, set here, mean that the item has
// none.
Item make_item(const char* name, int type, int level) {
  Item item{};
  std::strncpy(item.name, name, sizeof item.name - 1);
  item.type = type;
  item.level = level;
  item.charges = -1;
  return item;
}

// The text must be at most 30 long: beyond that the unsigned difference wraps to a huge count.
// Longer names are compared without padding.
std::string padded(const std::string& text) { return text + std::string(30 - text.size(), ' '); }

TEST(ItemName, IdentifiedWeaponShowsItsPlusPaddedToThirty) {
  Item sword = make_item("Short_Sword", kEdgeWeapon, -1);
  sword.plus = 2;
  EXPECT_EQ(get_name(sword), padded("Short Sword +2"));
  sword.plus = 0;
  EXPECT_EQ(get_name(sword), padded("Short Sword +0"));
  sword.plus = -1;
  sword.level = 3;  // not identified: no plus, and the underscore keeps the name whole
  EXPECT_EQ(get_name(sword), padded("Short Sword"));
}

TEST(ItemName, DetectCurseShowsThePlusOfAnUnidentifiedItem) {
  reset_game_state();
  Item sword = make_item("Short_Sword", kEdgeWeapon, 3);
  sword.plus = -2;
  EXPECT_EQ(get_name(sword), padded("Short Sword"));
  Item& amulet = player.inv[5];
  amulet = make_item("Amulet", kNecklace, -1);
  amulet.effect_class = kIntrinsic;
  amulet.effect_number = 18;
  // With the worn amulet's intrinsic 18 the sign of plus shows as a word, but not its size: -2
  // reads Cursed, 1 reads Blessed, and 0 adds nothing.
  EXPECT_EQ(get_name(sword), padded("Short Sword (Cursed)"));
  sword.plus = 1;
  EXPECT_EQ(get_name(sword), padded("Short Sword (Blessed)"));
  sword.plus = 0;
  EXPECT_EQ(get_name(sword), padded("Short Sword"));
  sword.plus = -2;
  sword.level = -3;  // once identified the plus itself shows
  EXPECT_EQ(get_name(sword), padded("Short Sword -2"));
  // The player is shared; an amulet left on would add these words to names in later tests.
  reset_game_state();
}

TEST(ItemName, UnidentifiedNamesStopAtTheFirstBlank) {
  Item potion = make_item("Potion of Healing", kPotion, 2);
  potion.charges = 3;
  // A blank ends an unidentified name, while an underscore turns into a blank and does not. That
  // is why "Short_Sword" stays whole and this one loses its effect.
  EXPECT_EQ(get_name(potion), padded("Potion"));
  potion.level = -2;
  EXPECT_EQ(get_name(potion), padded("Potion of Healing (3)"));
  potion.charges = 0;
  // Charges of 0 are still shown; the -1 of other items is what leaves the brackets out.
  EXPECT_EQ(get_name(potion), padded("Potion of Healing (0)"));
}

TEST(ItemName, EnchantmentsShowOnceIdentifiedSocketsAlways) {
  Item ring = make_item("Ring", kRing, -5);
  ring.enchant_count = 2;
  ring.enchantments[0] = 105;
  ring.enchantments[1] = 720;
  ring.socket_count = 1;
  EXPECT_EQ(get_name(ring), padded("Ring STR+5 Mp+20 ()"));

  ring.level = 5;
  ring.sockets[0] = 1712;
  // Level 5 hides both enchantments, yet the socket's 1712 is still spelled out as kind 17, amount
  // 12.
  EXPECT_EQ(get_name(ring), padded("Ring (Hp/Mp+12)"));

  // A code of a kind without abbreviation shows its amount alone; a code of
  // 0 leaves just the blank.
  Item charm = make_item("Charm", kNecklace, -1);
  charm.enchant_count = 2;
  // Kind 25 has no abbreviation, so 7 stands alone; the second code is 0 and adds its blank, which
  // makes two before the sockets.
  charm.enchantments[0] = 2507;
  charm.socket_count = 3;
  charm.sockets[1] = 2199;
  EXPECT_EQ(get_name(charm), padded("Charm 7  ()(DDG+99)()"));
}

TEST(ItemName, GemShowsItsBonusAndLongNamesAreNotCut) {
  Item amber = make_item("Amber_Small", kJewel, 4);
  amber.effect_class = kGem;
  amber.effect_number = 705;
  EXPECT_EQ(get_name(amber), padded("Amber Small (Mp+5)"));

  Item blade = make_item("Blade_of_the_Morning_Star", kEdgeWeapon, -9);
  blade.plus = 12;
  blade.enchant_count = 3;
  blade.enchantments[0] = blade.enchantments[1] = blade.enchantments[2] = 1499;
  blade.socket_count = 3;
  EXPECT_EQ(std::string(get_name(blade)), "Blade of the Morning Star +12 All+99 All+99 All+99 ()()()");
}

TEST(ItemName, BaseNameIsThePlainName) {
  char buffer[40];
  Item dagger = make_item("Dagger of Ice", kDaggerType, 1);
  dagger.plus = 3;
  EXPECT_STREQ(base_name(buffer, dagger), "Dagger");
  dagger.level = -1;
  EXPECT_STREQ(base_name(buffer, dagger), "Dagger of Ice");
  EXPECT_STREQ(base_name(buffer, make_item("Long_Bow", kMissile, 0)), "Long Bow");
  EXPECT_STREQ(base_name(buffer, Item{}), " ");
}

// A record whose name fills all 36 bytes (a damaged save) still fits a
// 36-byte buffer: the plain name keeps its first 35 characters.
TEST(ItemName, BaseNameOfANameWithoutItsEndFitsTheBuffer) {
  Item item = make_item("", kArmour, -1);
  std::memset(item.name, 'A', sizeof item.name);
  struct {
    char name[36];
    char guard[4];
  } out;
  // The guard follows name directly, so one byte written past the 36 would change its first G.
  std::memset(out.guard, 'G', sizeof out.guard);
  base_name(out.name, item);
  EXPECT_EQ(out.guard[0], 'G');
  EXPECT_EQ(std::string(out.name), std::string(35, 'A'));
}

TEST(ItemValue, ChargesPlusSocketsAndEnchantments) {
  struct Case {
    double cost, per_unit;
    int plus, charges, sockets, enchantments;
    double value;
  };
  // Plus and charges above zero are added up and multiplied by the unit price: 2 and 4 at 10 give
  // 50 + 60 = 110. Charges of -1 count as none, so a plus of 3 at 1000 gives 3100. One socket adds
  // 100.
  const Case cases[] = {
      {100, 1000, 3, -1, 0, 0, 3100},  {100, 1000, -3, -1, 0, 0, 100}, {50, 10, 0, 4, 0, 0, 90},
      {50, 10, 2, 4, 0, 0, 110},       {50, 10, 0, 0, 1, 0, 150},      {50, 10, 0, -1, 2, 3, 1550},
      {200, -100, 0, 5, 0, 0, 200},  // never below the base cost
  };
  for (const Case& c : cases) {
    Item item = make_item("Thing", kMiscellaneous, -1);
    item.cost = c.cost;
    item.cost_per_unit = c.per_unit;
    item.plus = c.plus;
    item.charges = c.charges;
    item.socket_count = c.sockets;
    item.enchant_count = c.enchantments;
    EXPECT_DOUBLE_EQ(item_cost(item), c.value) << c.cost << " " << c.plus << " " << c.charges;
  }
}

TEST(ItemColour, ByRarityOnceIdentifiedCyanBefore) {
  const int cases[][2] = {{2501, 7}, {-9000, 7}, {2500, 15}, {501, 15}, {500, 10}, {101, 10},
                          {100, 9},  {11, 9},    {10, 13},   {4, 13},   {3, 14},   {0, 14}};
  for (const auto& c : cases) {
    Item item = make_item("Thing", kMiscellaneous, -1);
    item.rarity = c[0];
    textcolor(0);
    itemColor(item);
    EXPECT_EQ(text_color, c[1]) << "rarity " << c[0];
    item.level = 1;
    itemColor(item);
    EXPECT_EQ(text_color, 3) << "unidentified, rarity " << c[0];
  }
  textcolor(12);
  itemColor(Item{});
  EXPECT_EQ(text_color, 12);
}

TEST(ItemWords, RarityBandsAndNamedNumbers) {
  // The edges at 2500, 500, 100 and 10 match the colour bands; the extra colour step between 4 and
  // 3 has no name of its own.
  const std::pair<int, const char*> bands[] = {{2501, "Common"},  {2500, "Uncommon"}, {501, "Uncommon"},
                                               {500, "Rare"},     {101, "Rare"},      {100, "Very Rare"},
                                               {11, "Very Rare"}, {10, "Ultra Rare"}, {1, "Ultra Rare"},
                                               {-3000, "Common"}};
  for (const auto& [rarity, word] : bands) EXPECT_STREQ(rarity_band_name(rarity), word) << rarity;

  EXPECT_STREQ(item_type_name(1), "Edge Weapon");
  EXPECT_STREQ(item_type_name(17), "");
  EXPECT_STREQ(item_type_name(25), "Wand");
  EXPECT_STREQ(item_type_name(26), "");
  EXPECT_STREQ(intrinsic_name(34), "Flight");
  EXPECT_STREQ(intrinsic_name(35), "");
  EXPECT_STREQ(bonus_abbreviation(21), "DDG+");
  EXPECT_STREQ(bonus_abbreviation(22), "");
}

TEST(LinkedItem, FirstMatchBeforeATypeAbove99) {
  Item table[6] = {make_item("Zero", 7, 0),  make_item("Five", 7, 0),  make_item("Seven", 7, 0),
                   make_item("Again", 7, 0), make_item("Wall", 150, 0), make_item("Hidden", 7, 0)};
  // Places 1 and 3 both link to 5 and the earlier wins. The type of 150 at place 4 ends the
  // search, so link 9 behind it is not found.
  table[1].link = 5;
  table[2].link = 7;
  table[3].link = 5;
  table[5].link = 9;
  EXPECT_EQ(find_linked_item(5, table, 6), &table[1]);
  EXPECT_EQ(find_linked_item(7, table, 6), &table[2]);
  EXPECT_EQ(find_linked_item(0, table, 6), &table[0]);
  EXPECT_EQ(find_linked_item(9, table, 6), nullptr);
  EXPECT_EQ(find_linked_item(11, table, 4), nullptr);  // no marker: the bound ends the search
}

TEST(FloorSlot, NeverZeroAndMinusOneWhenFull) {
  auto floor = std::make_unique<Item[]>(kFloorSlots);
  EXPECT_EQ(find_item_slot(floor.get()), 1);
  for (int k = 1; k <= 5; ++k) floor[k].type = kFood;
  floor[3].type = 0;
  EXPECT_EQ(find_item_slot(floor.get()), 3);
  // Slot 0 is left empty throughout, yet the answer is -1 once the slots from 1 up are taken.
  for (int k = 1; k < kFloorSlots; ++k) floor[k].type = kFood;
  EXPECT_EQ(find_item_slot(floor.get()), -1);
}

}  // namespace
