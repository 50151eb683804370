// The inventory screen driven by keys on the headless terminal: taking items
// up, moving them between the hands, the slots, the spare and the pack, the
// curse on exchange, and what the screen hands back.
#include "items/inventory.h"

#include <gtest/gtest.h>

#include <string>

#include "character/attributes.h"
#include "data/globals.h"
#include "item_fixture.h"
#include "items/equipment.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "ui/prompts.h"

namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;

using InventoryScreen = ItemScreenTest;

TEST_F(InventoryScreen, DrawsHelpLabelsNamesAndPackCount) {
  player.inv[1] = make_item("Dagger", kDaggerType);
  player.pack[4] = make_item("Rope", kMiscellaneous);
  player.pack[30] = make_item("Lamp", kMiscellaneous);
  keys("Q");
  inventory(nullptr, chosen);
  EXPECT_EQ(term.row_text(0).substr(0, 64),
            "<ESC>quit, <P>ack, <T>ake from pack, e<X>change, <ENTER> select ");
  EXPECT_EQ(screen[0][0].color, 6);  // the brackets and words; the keys stand out
  EXPECT_EQ(screen[1][0].color, 14);
  EXPECT_EQ(screen[5][0].color, 6);
  EXPECT_EQ(term.row_text(2).substr(0, 23), "->     Up in air      :");
  EXPECT_EQ(term.row_text(3).substr(0, 30), "    a) Left Hand      : Dagger");
  EXPECT_EQ(term.row_text(21).substr(0, 23), "    s) Helm           :");
  EXPECT_EQ(term.color_at(4, 21), 2);
  EXPECT_EQ(term.row_text(23).substr(0, 24), "    Pack holds 2 items  ");
}

TEST_F(InventoryScreen, CommonItemIsCountedAndKnownOnceOnly) {
  Item torch = make_item("Torch", kMiscellaneous, 3000);
  keys(std::string(1, kEnter));
  Item* got = inventory(&torch, chosen);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(inv_item, 0);
  EXPECT_EQ(got->level, -3);
  EXPECT_EQ(got->rarity, -3000);
  EXPECT_EQ(stats.picked_up[0], 1);

  const Item again = *got;
  keys(std::string(1, kEnter));
  got = inventory(&again, chosen);
  EXPECT_EQ(got->rarity, -3000);
  EXPECT_EQ(stats.picked_up[0], 1);
}

TEST_F(InventoryScreen, EnterOnHeldRowOnPlainFloorLaysTheItemDown) {
  player.map[50][50] = 7;
  player.floor[1] = make_item("Stone", kMiscellaneous);  // place 1 taken
  Item found = make_item("Shovel", kMiscellaneous, 3000);
  keys(std::string(1, kEnter));
  Item* got = inventory(&found, chosen);
  ASSERT_EQ(got, &player.floor[2]);
  EXPECT_STREQ(player.floor[2].name, "Shovel");
  EXPECT_EQ(player.map[50][50], 1002);
}

TEST_F(InventoryScreen, ResultOutlivesTheScreenOffFloor) {
  Item found = make_item("Shovel", kMiscellaneous);
  keys(std::string(1, kEnter));
  Item* got = inventory(&found, chosen);
  ASSERT_NE(got, nullptr);
  EXPECT_STREQ(got->name, "Shovel");
  EXPECT_EQ(player.map[50][50], 1);
  got->charges = 4;  // the caller may change it right after the call
  EXPECT_EQ(got->charges, 4);
}

TEST_F(InventoryScreen, EscAndQuitLeaveWithoutAResult) {
  player.map[50][50] = 7;
  Item found = make_item("Shovel", kMiscellaneous);
  keys(std::string(1, kEsc));
  EXPECT_EQ(inventory(&found, chosen), nullptr);
  EXPECT_EQ(player.map[50][50], 1001);  // ESC keeps the held item on the floor
  player.map[50][50] = 7;
  keys("Q");
  EXPECT_EQ(inventory(&found, chosen), nullptr);
  EXPECT_EQ(player.map[50][50], 7);  // Q discards it
  EXPECT_EQ(player.floor[2].type, 0);
}

TEST_F(InventoryScreen, EnterOnASlotReturnsThatSlotAndDropsTheHeldItem) {
  player.inv[5] = make_item("Amulet", kNecklace);
  player.map[50][50] = 7;
  Item found = make_item("Shovel", kMiscellaneous);
  keys(std::string("e") + kEnter);
  EXPECT_EQ(inventory(&found, chosen), &player.inv[5]);
  EXPECT_EQ(inv_item, 5);
  EXPECT_EQ(player.map[50][50], 7);
}

// An item that cannot lie where the screen is left is gone, and the log
// says so: off plain floor with ESC, and when ENTER on a slot lets it go.
TEST_F(InventoryScreen, AFoundItemThatCannotStayIsToldLeftBehind) {
  const struct {
    int cell;
    std::string keys;
    bool told;
  } cases[] = {
      {1, std::string(1, kEsc), true},          // the plains of the overland
      {7, std::string(1, kEsc), false},         // it lies on the floor instead
      {7, std::string("e") + kEnter, true},     // a slot chosen, the held item let go
      {1, "Q", false},                          // thrown away on purpose
  };
  for (const auto& c : cases) {
    reset_messages();
    player.map[50][50] = c.cell;
    for (Item& f : player.floor) f = Item{};
    Item found = make_item("Shovel", kMiscellaneous);
    keys(c.keys);
    inventory(&found, chosen);
    EXPECT_EQ(std::string(messages[kMessageLines - 1]) == "Left behind: Shovel", c.told)
        << c.cell << " " << c.keys << ": " << messages[kMessageLines - 1];
  }
}

TEST_F(InventoryScreen, CursorKeysWrapAroundTheRows) {
  player.inv[19] = make_item("Helm", kHelm);
  player.inv[1] = make_item("Club", kBluntWeapon);
  keys(std::string(",") + kEnter);  // up from the held row: the helm
  EXPECT_EQ(inventory(nullptr, chosen), &player.inv[19]);
  keys(std::string("s.") + kEnter);  // down from the helm: the held row
  Item* got = inventory(nullptr, chosen);
  EXPECT_EQ(inv_item, 0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->type, 0);  // nothing held: an empty record
  keys(std::string("22") + kEnter);  // keypad down twice: slot b
  EXPECT_EQ(inventory(nullptr, chosen), &player.inv[2]);
}

TEST_F(InventoryScreen, ExchangeOnHeldRowSwapsWithSpareAndBack) {
  player.inv[0] = make_item("Spare Cloak", kRobe);
  Item found = make_item("Shovel", kMiscellaneous);
  keys(std::string("X") + kEnter);
  Item* got = inventory(&found, chosen);
  EXPECT_STREQ(got->name, "Spare Cloak");
  EXPECT_STREQ(player.inv[0].name, "Shovel");
  keys(std::string("XX") + kEnter);
  got = inventory(&found, chosen);
  EXPECT_STREQ(got->name, "Shovel");
  EXPECT_STREQ(player.inv[0].name, "Shovel");  // swapped there and back: the old spare
}

TEST_F(InventoryScreen, ExchangeFollowsTheSlotRules) {
  Item necklace = make_item("Amulet", kNecklace);
  keys(std::string("kXeX") + kEnter);
  inventory(&necklace, chosen);
  EXPECT_EQ(player.inv[11].type, 0);  // a shield slot refuses a necklace
  EXPECT_STREQ(player.inv[5].name, "Amulet");

  // An empty hand exchanged with a slot takes the slot's item up.
  keys(std::string("eX,,,,,") + kEnter);
  Item* got = inventory(nullptr, chosen);
  EXPECT_EQ(player.inv[5].type, 0);
  EXPECT_STREQ(got->name, "Amulet");
}

TEST_F(InventoryScreen, CursedSwordCannotBeExchangedButCanBePacked) {
  Item sword = make_item("Sword", kEdgeWeapon);
  sword.plus = -1;
  sword.power = 8;
  player.inv[2] = sword;
  player.weapon = 3;
  keys("bXQ");
  inventory(nullptr, chosen);
  EXPECT_STREQ(player.inv[2].name, "Sword");

  player.weapon = 3;
  Item* packed_into = &player.pack[1];
  keys("bPQ");
  inventory(nullptr, chosen);
  EXPECT_EQ(player.inv[2].type, 0);
  EXPECT_STREQ(packed_into->name, "Sword");
  EXPECT_EQ(player.weapon, 0);
}

TEST_F(InventoryScreen, FullPackRefusesAndSaysSo) {
  for (int place = 1; place <= kPackPlaces; ++place) player.pack[place] = make_item("Rock", 7);
  player.inv[1] = make_item("Club", kBluntWeapon);
  keys("aP");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_TRUE(screen_has("Pack full!!!"));
    keys("Q");
  });
  inventory(nullptr, chosen);
  EXPECT_STREQ(player.inv[1].name, "Club");
  EXPECT_EQ(pack_count(), kPackPlaces);
}

TEST_F(InventoryScreen, PackingShowsPackedAndTheNewCount) {
  player.inv[1] = make_item("Club", kBluntWeapon);
  keys("aP");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_TRUE(screen_has("Packed"));
    EXPECT_TRUE(screen_has("Pack holds 1 items"));
    keys("Q");
  });
  inventory(nullptr, chosen);
  EXPECT_STREQ(player.pack[1].name, "Club");
}

// What the row held changes places with the packed item: nothing is lost.
TEST_F(InventoryScreen, TakeFromPackSwapsWithTheSlotOrStaysWhenRefused) {
  player.inv[5] = make_item("Old Amulet", kNecklace);
  player.pack[3] = make_item("New Amulet", kNecklace);
  player.pack[4] = make_item("Potion", kPotion);
  // Down to pack place 3, take it into slot e.
  keys(std::string("eT22") + kEnter + "Q");
  inventory(nullptr, chosen);
  EXPECT_STREQ(player.inv[5].name, "New Amulet");
  EXPECT_STREQ(player.pack[3].name, "Old Amulet");
  // A potion does not go round the neck: it stays packed.
  keys(std::string("fT222") + kEnter + "Q");
  inventory(nullptr, chosen);
  EXPECT_EQ(player.inv[6].type, 0);
  EXPECT_STREQ(player.pack[4].name, "Potion");
  // Onto the held row anything goes.
  keys(std::string("T222") + kEnter + kEnter);
  EXPECT_STREQ(inventory(nullptr, chosen)->name, "Potion");
  EXPECT_EQ(player.pack[4].type, 0);
}

TEST_F(InventoryScreen, LeavingRecomputesWeaponAndArmour) {
  Item blade = make_item("Blade", kEdgeWeapon);
  blade.power = 6;
  blade.plus = 1;
  keys("bXQ");
  inventory(&blade, chosen);
  EXPECT_EQ(player.weapon, 11);
  Item mail = make_item("Mail", kArmour);
  mail.power = 7;
  keys("lXQ");
  inventory(&mail, chosen);
  EXPECT_EQ(player.armour, 7);
}

TEST_F(InventoryScreen, RolledItemTakesItsLevelFromTheDungeon) {
  player.difficulty = 4;
  player.dlevel = 7;
  Item odd = make_item("Odd Blade", kEdgeWeapon, 3000);
  odd.effect_class = kRolledItem;
  keys(std::string(1, kEnter));
  Item* got = inventory(&odd, chosen);
  EXPECT_EQ(got->level, 6);  // 4 + 7 / 3, and not identified
  EXPECT_EQ(got->rarity, -3000);
}

// A dungeon whose quest item is a template of the table.
int quest_dungeon() {
  for (int i = 0; i < links_records && links[i].region != 99; ++i)
    if (links[i].quest_item > 0 && links[i].quest_item < 1000 &&
        find_linked_item(links[i].quest_item) != nullptr)
      return i;
  return -1;
}

TEST_F(InventoryScreen, QuestItemCompletesItsPlaceOnlyAtTheDeepestLevel) {
  const int place = quest_dungeon();
  if (place < 0) GTEST_SKIP() << "no dungeon with a quest item in the tables";
  Item quest = *find_linked_item(links[place].quest_item);
  quest.level = 0;
  player.cur_link = place;
  player.quest[place] = 'N';
  bottom = 10;
  player.dlevel = 9;
  keys(std::string(1, kEnter));
  EXPECT_EQ(inventory(&quest, chosen)->level, 0);
  EXPECT_EQ(player.quest[place], 'N');

  player.dlevel = 10;
  keys(std::string(1, kEnter));
  EXPECT_EQ(inventory(&quest, chosen)->level, -1);
  EXPECT_EQ(player.quest[place], 'Y');
  EXPECT_EQ(stats.dungeons_cleared, 1);
  // Found again (dropped and taken up), the dungeon is not cleared twice.
  quest.level = 0;
  keys(std::string(1, kEnter));
  inventory(&quest, chosen);
  EXPECT_EQ(stats.dungeons_cleared, 1);

  // Any other item, even a copy of its template with another name, does not.
  player.quest[place] = 'N';
  Item other = quest;
  other.name[0] = '#';
  keys(std::string(1, kEnter));
  inventory(&other, chosen);
  EXPECT_EQ(player.quest[place], 'N');
}

TEST_F(InventoryScreen, TownsAndTheOverlandHaveNoQuestItem) {
  // A town's quest-item field is 0, the link most templates carry; outside a
  // dungeon dlevel and bottom are both 0. Neither may complete a quest.
  const Item* plain = find_linked_item(0);
  ASSERT_NE(plain, nullptr);
  Item copy = *plain;
  copy.level = 2;
  player.cur_link = 0;
  player.quest[0] = 'N';
  bottom = 0;
  player.dlevel = 0;
  keys(std::string(1, kEnter));
  EXPECT_NE(inventory(&copy, chosen)->level, -1);
  EXPECT_EQ(player.quest[0], 'N');
  EXPECT_EQ(stats.dungeons_cleared, 0);
}

TEST_F(InventoryScreen, WearingAWholeSetCountsOnLeaving) {
  const Trophy* set = first_trophy(34);
  if (set == nullptr) GTEST_SKIP() << "no worn-set trophy in the tables";
  const int slots[] = {5, 6, 7, 11, 12, 13, 14, 17, 18, 19};  // a belt place counts too
  int next = 0;
  for (int p = 0; p < 7; ++p) {
    if (set->p[p] <= 0) continue;
    ASSERT_LT(next, 10);
    const int slot = slots[next++];
    player.inv[slot] = make_item("Regalia", kMiscellaneous);
    player.inv[slot].link = set->p[p];
  }
  keys("Q");
  inventory(nullptr, chosen);
  EXPECT_EQ(stat_counter(stats, set->p[7]), 1);

  // The same piece on a right-hand ring finger does not complete it.
  player.inv[15] = player.inv[5];
  player.inv[5] = Item{};
  keys("Q");
  inventory(nullptr, chosen);
  EXPECT_EQ(stat_counter(stats, set->p[7]), 1);
}

}  // namespace

TEST_F(InventoryScreen, EachCallerKeepsItsOwnAnswerThroughLaterScreens) {
  const Item first = make_item("Rope", kMiscellaneous);
  const Item second = make_item("Lamp", kMiscellaneous);
  const Item third = make_item("Flute", kMiscellaneous);
  Item a{}, b{}, c{};
  keys(std::string(1, kEnter));
  Item* got_a = inventory(&first, a);
  keys(std::string(1, kEnter));
  inventory(&second, b);
  keys(std::string(1, kEnter));
  inventory(&third, c);
  ASSERT_EQ(got_a, &a);
  EXPECT_STREQ(got_a->name, "Rope") << "two more screens left the first answer alone";
}
