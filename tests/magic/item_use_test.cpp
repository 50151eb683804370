// Using items: the charge rule, healing and food by the positive/negative
// rule, Medicine practice, mana, protection, poison, harm, summoned items,
// gems and enchanting.
#include "magic/item_use.h"

#include <gtest/gtest.h>

#include <string>

#include "../items/item_fixture.h"
#include "character/experience.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"

namespace {

// Checks what using an item does to the item, the player and the counters. Most tests build an
// item by hand and pass it to perform_effect, which expects the caller to have spent the charge
// already. Items that work on another item open the inventory screen, so the keys for that choice
// are queued first, a slot being a letter counted from a = 1. An item that is used up has its type
// set to 0, while a refused one stays whole.
constexpr char kEnter = 13;

class ItemUse : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    player.max_hp = 50;
    player.hp = 20;
    player.health = 60;
    player.max_mana = 20;
    player.level = 5;
    // The fixed seed makes the random amounts the same on every run.
    set_random_seed(11);
  }
  static Item potion(int heal, int charges) {
    Item p = make_item("Potion", kPotion);
    p.heal = heal;
    p.charges = charges;
    return p;
  }
  static std::string message(int line) {
    std::string text = messages[line];
    // Message lines are padded with blanks. For a line of blanks only, the search gives npos,
    // which wraps to 0 when 1 is added, and the text becomes empty.
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};

TEST_F(ItemUse, PositiveAmountsAreRandomNegativeOnesExact) {
  for (int i = 0; i < 300; ++i) {
    // A positive amount gives half of itself up to one less than the whole, here 10 to 19. An
    // amount of 1 halves to 0, and -10 gives exactly 10.
    const int a = effect_amount(20);
    ASSERT_GE(a, 10);
    ASSERT_LE(a, 19);
  }
  EXPECT_EQ(effect_amount(-10), 10);
  EXPECT_EQ(effect_amount(0), 0);
  EXPECT_EQ(effect_amount(1), 0);
}

TEST_F(ItemUse, LastChargeIsUsedUpWithoutMedicinePractice) {
  Item last = potion(-10, 0);  // the caller has spent its only charge
  perform_effect(last);
  EXPECT_EQ(last.type, 0);
  EXPECT_EQ(player.hp, 30);  // it still heals
  EXPECT_EQ(player.skill[kSkillMedicine], 0);

  // Two charges are left, so the potion stays and this use counts as practice; hit points go from
  // 30 to 35.
  Item three = potion(-5, 2);
  perform_effect(three);
  EXPECT_EQ(three.type, kPotion);
  EXPECT_EQ(player.hp, 35);
  EXPECT_GT(player.skill[kSkillMedicine], 0);
}

TEST_F(ItemUse, HealingStopsAtMaximumAndDoesNothingAtFullHealth) {
  Item big = potion(-100, 3);
  perform_effect(big);
  // The 100 points would lead from 20 to 120, but healing ends at the maximum of 50.
  EXPECT_EQ(player.hp, 50);
  EXPECT_GT(player.skill[kSkillMedicine], 0);

  // The skill is cleared so that any practice gained from a potion drunk at full health would
  // show.
  player.skill[kSkillMedicine] = 0;
  perform_effect(big);
  EXPECT_EQ(player.hp, 50);
  EXPECT_EQ(player.skill[kSkillMedicine], 0);

  player.hp = 10;
  Item herb = make_item("Herb", kFood);  // heals, but only potions teach Medicine
  herb.heal = 20;
  perform_effect(herb);
  // From 10 hit points, a random 10 to 19 leads to 20 to 29.
  EXPECT_GE(player.hp, 20);
  EXPECT_LE(player.hp, 29);
  EXPECT_EQ(player.skill[kSkillMedicine], 0);
}

TEST_F(ItemUse, NourishmentByTheRuleAndWithinAByte) {
  struct Case {
    int health, nourish, low, high;
  };
  // A meal counts only below 100 but may then go past it: 99 and 10 give 109. 99 and 250 would
  // give 349, so the sum is held at 255, the most a byte can take.
  const Case cases[] = {
      {100, -10, 100, 100},  // full: nothing
      {99, -10, 109, 109},   // standard rations
      {99, -100, 199, 199},  // the largest meal of the data, over 100
      {99, -250, 255, 255},  // never past what a byte holds
      {40, 20, 50, 59},
      {0, -1, 1, 1},
  };
  for (const Case& c : cases) {
    player.health = static_cast<byte>(c.health);
    Item meal = make_item("Rations", kFood);
    meal.nourish = c.nourish;
    perform_effect(meal);
    EXPECT_GE(player.health, c.low) << c.health << " " << c.nourish;
    EXPECT_LE(player.health, c.high) << c.health << " " << c.nourish;
  }
}

TEST_F(ItemUse, ManaMayRiseAboveTheMaximumButNotFromFull) {
  Item draught = make_item("Draught", kPotion);
  draught.effect_class = kManaEffect;
  draught.effect_number = 20;
  // One point below the maximum is enough to drink: 19 and a random 10 to 19 give 29 to 38, above
  // the 20. The second draught then finds mana over the maximum and adds nothing.
  player.mana = 19;
  perform_effect(draught);
  EXPECT_GE(player.mana, 29);
  EXPECT_LE(player.mana, 38);
  const int now = player.mana;
  perform_effect(draught);
  EXPECT_EQ(player.mana, now);
  player.mana = 0;
  draught.effect_number = -7;
  perform_effect(draught);
  EXPECT_EQ(player.mana, 7);
}

TEST_F(ItemUse, ProtectionBlessPoisonAndHarm) {
  Item ward = make_item("Ward", kScroll);
  ward.effect_class = kArmourEffect;
  ward.effect_number = 3;
  perform_effect(ward);
  EXPECT_EQ(player.effect[1], 40);  // 8 x the character's level
  EXPECT_EQ(player.effect[2], 3);

  Item bless = make_item("Blessing", kScroll);
  bless.effect_class = kBless;
  bless.effect_number = 4;
  perform_effect(bless);
  // The blessing replaces the ward and is not added to it: the turns fall from 40 to 32 while the
  // amount rises from 3 to 4.
  EXPECT_EQ(player.effect[1], 32);
  EXPECT_EQ(player.effect[2], 4);

  player.difficulty = 2;
  player.dlevel = 6;
  Item venom = make_item("Venom", kPotion);
  venom.effect_class = kPoisonEffect;
  for (int i = 0; i < 20; ++i) perform_effect(venom);
  EXPECT_EQ(stats.times_poisoned, 20);
  EXPECT_GT(player.effect[0], 0);
  // A dose stays below 5 x 2 + 6 / 3 = 12, so twenty doses give at most 20 x 11 = 220.
  EXPECT_LE(player.effect[0], 20 * 11);  // each dose under 5 x 2 + 6 / 3

  Item curse = make_item("Curse", kScroll);
  curse.effect_class = kHarm;
  curse.effect_number = 15;
  player.hp = 40;
  perform_effect(curse);
  const int d = 40 - player.hp;
  // The damage is drawn from 0 to 14, so the message and both counters are compared with the hit
  // points really lost.
  EXPECT_GE(d, 0);
  EXPECT_LT(d, 15);
  EXPECT_EQ(message(kMessageLines - 1), "Took " + std::to_string(d) + " damage");
  EXPECT_EQ(stats.damage_taken, d);
  EXPECT_EQ(stats.hardest_taken, d);
}

TEST_F(ItemUse, TeleportationLandsOnAFloorCellWithTheWindowAroundIt) {
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) player.map[x][y] = 21;
  // This is the only cell on which the player may land, so the random choice has a single possible
  // result.
  player.map[70][60] = 7;
  player.pos_x = 5;
  player.pos_y = 5;
  Item scroll = make_item("Scroll", kScroll);
  scroll.effect_class = kTeleportation;
  perform_effect(scroll);
  EXPECT_EQ(player.pos_x, 70);
  EXPECT_EQ(player.pos_y, 60);
  // The window starts 27 columns and 11 rows before the player: 70 - 27 = 43 and 60 - 11 = 49.
  EXPECT_EQ(player.view_x, 43);
  EXPECT_EQ(player.view_y, 49);
}

TEST_F(ItemUse, UseTrophyCountersByTypeAndLink) {
  const Trophy* by_type = nullptr;
  const Trophy* by_link = nullptr;
  // The table ends at the first kind above 998. The rows are searched for, not fixed, and the test
  // is skipped if either kind is absent.
  for (int i = 0; i < trophies_records && trophies[i].kind <= 998; ++i) {
    if (trophies[i].kind == 8 && by_type == nullptr) by_type = &trophies[i];
    if (trophies[i].kind == 9 && trophies[i].p[3] > 0 && by_link == nullptr) by_link = &trophies[i];
  }
  if (by_type == nullptr || by_link == nullptr) GTEST_SKIP() << "no use trophies in the tables";
  Item item = make_item("Thing", by_type->p[0]);
  perform_effect(item);
  EXPECT_EQ(stat_counter(stats, by_type->p[2]), 1);

  item = make_item("Thing", 7);
  item.link = by_link->p[0];
  perform_effect(item);
  // A row of kind 9 holds two links with a counter each: p[0] counts in p[2] and p[3] in p[5]. One
  // use of the first and two of the second must stay apart.
  item.link = by_link->p[3];
  perform_effect(item);
  perform_effect(item);
  EXPECT_EQ(stat_counter(stats, by_link->p[2]), 1);
  EXPECT_EQ(stat_counter(stats, by_link->p[5]), 2);
}

TEST_F(ItemUse, SummonedItemIsOfferedToTheInventory) {
  const Item* gift = nullptr;
  for (int i = 0; i < objects_records && objects[i].type <= 99; ++i)
    if (objects[i].link > 0 && objects[i].type != 0) {
      gift = &objects[i];
      break;
    }
  ASSERT_NE(gift, nullptr);
  Item horn = make_item("Horn", kMiscellaneous);
  horn.effect_class = kSummonItem;
  horn.effect_number = gift->link;
  keys("aXQ");  // put it into the left hand
  perform_effect(horn);
  // The name is compared with what the lookup by link returns, as several objects could share a
  // link.
  EXPECT_STREQ(player.inv[1].name, find_linked_item(gift->link)->name);
  EXPECT_LT(player.inv[1].rarity, 1);  // taken up: counted
}

TEST_F(ItemUse, GemsFillTheHighestEmptySocketFirst) {
  Item shield = make_item("Shield", kShield);
  shield.socket_count = 2;
  player.inv[11] = shield;
  auto gem = [](int code) {
    Item g = make_item("Gem", kJewel);
    g.effect_class = kGem;
    g.effect_number = code;
    return g;
  };
  Item first = gem(105), second = gem(203), third = gem(302);
  // Each gem asks for its own setting, so three answers for slot 11 are queued at once.
  keys(std::string("k") + kEnter + "k" + kEnter + "k" + kEnter);
  perform_effect(first);
  perform_effect(second);
  perform_effect(third);
  // With two sockets the first gem goes to index 1 and the second to index 0.
  EXPECT_EQ(player.inv[11].sockets[1], 105);
  EXPECT_EQ(player.inv[11].sockets[0], 203);
  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(second.type, 0);
  EXPECT_EQ(third.type, kJewel);  // no empty socket: the gem remains
}

TEST_F(ItemUse, GemHeldInTheHandsSurvivesTheScreenThatChoosesItsSetting) {
  Item shield = make_item("Shield", kShield);
  shield.socket_count = 1;
  shield.sockets[0] = 301;  // no empty socket: the gem is refused
  player.inv[11] = shield;
  player.inv[12] = make_item("Mail", kArmour);
  player.inv[12].socket_count = 1;
  Item found = make_item("Gem", kJewel);
  found.effect_class = kGem;
  found.effect_number = 105;
  keys(std::string(1, kEnter) + "k" + kEnter);  // take it up and use it; pick the shield
  // The gem used below is the one this screen handed out, and using it opens the same screen again
  // to choose a setting. The item behind the pointer must survive that second visit.
  Item* gem = inventory(&found, chosen);
  ASSERT_NE(gem, nullptr);
  perform_effect(*gem);
  EXPECT_EQ(gem->type, kJewel);  // still in the caller's hands, whole
  EXPECT_EQ(gem->effect_number, 105);

  // The mail in slot 12 has an empty socket, so this time the gem is set and used up.
  keys(std::string("l") + kEnter);  // the same gem, now into the mail
  perform_effect(*gem);
  EXPECT_EQ(player.inv[12].sockets[0], 105);
  EXPECT_EQ(gem->type, 0);
}

TEST_F(ItemUse, GemRefusedByLegacyAndSocketlessItems) {
  Item heirloom = make_item("Heirloom", kHelm);
  heirloom.socket_count = 3;
  heirloom.effect_class = kLegacyItem;
  player.inv[19] = heirloom;
  player.inv[12] = make_item("Mail", kArmour);
  Item g = make_item("Gem", kJewel);
  g.effect_class = kGem;
  g.effect_number = 105;
  // The three answers are the legacy helm in slot 19, the mail without sockets in slot 12, and
  // leaving without a choice.
  keys(std::string("s") + kEnter + "l" + kEnter + "Q");
  socket_item(g);
  socket_item(g);
  socket_item(g);  // nothing chosen
  EXPECT_EQ(g.type, kJewel);
  // Index 2 is the socket that would have been filled first had the helm accepted the gem.
  EXPECT_EQ(player.inv[19].sockets[2], 0);
}

// Adds the steps shared by the enchanting tests: picking slot 19 on the screen, and reading the
// newest message for a fizzle.
class Enchanting : public ItemUse {
 protected:
  // Chooses the helm in slot s and enchants it with `limit`.
  void enchant_helm(int limit) {
    keys(std::string("s") + kEnter);
    enchant(777, limit);
  }
  bool fizzled() const { return message(kMessageLines - 1) == "Fizzle. . ."; }
};

TEST_F(Enchanting, LimitsByTierAndNeverAFourth) {
  player.inv[19] = make_item("Helm", kHelm);
  player.inv[19].enchantments[0] = 101;
  player.inv[19].enchant_count = 1;
  // The limit is the number of enchantments the item may hold afterwards. With one present, a
  // limit of 1 fizzles, while 2 and 3 add the second and the third.
  enchant_helm(1);
  EXPECT_TRUE(fizzled());
  EXPECT_EQ(player.inv[19].enchant_count, 1);
  EXPECT_EQ(stats.items_enchanted, 0);

  // Without this the old "Fizzle" would still be on the newest line and the next check would read
  // it.
  reset_messages();
  enchant_helm(2);
  EXPECT_FALSE(fizzled());
  EXPECT_EQ(player.inv[19].enchant_count, 2);
  EXPECT_EQ(player.inv[19].enchantments[1], 777);
  enchant_helm(3);
  EXPECT_EQ(player.inv[19].enchant_count, 3);
  EXPECT_EQ(stats.items_enchanted, 2);
  // Three are held already, so even the highest limit used here adds nothing.
  enchant_helm(3);
  EXPECT_TRUE(fizzled());
  EXPECT_EQ(player.inv[19].enchant_count, 3);
}

TEST_F(Enchanting, PotionsAreIgnoredLegacyItemsFizzle) {
  player.inv[19] = make_item("Potion", kPotion);
  enchant_helm(3);
  EXPECT_EQ(player.inv[19].enchant_count, 0);
  // A potion is passed over without a word, whereas the legacy helm below does bring the fizzle.
  EXPECT_FALSE(fizzled());

  player.inv[19] = make_item("Heirloom", kHelm);
  player.inv[19].effect_class = kLegacyItem;
  Item stone = make_item("Stone", kMiscellaneous);
  stone.effect_class = kEnchanting;
  stone.effect_number = 404;
  keys(std::string("s") + kEnter);
  perform_effect(stone);
  EXPECT_TRUE(fizzled());
  EXPECT_EQ(player.inv[19].enchant_count, 0);

  // Only the class changes, which shows that it alone caused the refusal. The same stone still
  // works after the fizzle and passes its number on as the enchantment.
  player.inv[19].effect_class = 0;
  keys(std::string("s") + kEnter);
  perform_effect(stone);
  EXPECT_EQ(player.inv[19].enchantments[0], 404);
}

}  // namespace
