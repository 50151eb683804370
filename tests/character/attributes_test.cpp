// The derived values on small hand-made characters: which worn items count
// where, the birthstone of the month, intrinsics, abilities and the words.
#include "character/attributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"
#include "items/item_record.h"

namespace {

constexpr int kFighter = 1;
constexpr int kPaladin = 2;
constexpr int kMonk = 7;

// Each test starts from a reset game in April with a Fighter whose six attributes are all 12, so a
// difference from 12 comes from what the test puts on. The state is global, so it is reset again
// afterwards and nothing leaks into the next test.
class AttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    date[kMonth] = 4;
    // Attributes are numbered from 1.
    for (int a = 1; a <= 6; ++a) player.attr[a] = 12;
    player.class_id = kFighter;
  }
  void TearDown() override { reset_game_state(); }

  // Replaces whatever the slot held and returns the item in the inventory itself, not a copy, so a
  // test can go on changing fields of the worn item.
  static Item& wear(int slot, int type) {
    Item& item = player.inv[slot];
    item = Item{};
    item.type = type;
    item.charges = -1;
    std::strcpy(item.name, "Thing");
    return item;
  }
  // Wears an item whose own effect is intrinsic n, as opposed to one carrying enchantment codes.
  static Item& wear_intrinsic(int slot, int type, int n) {
    Item& item = wear(slot, type);
    item.effect_class = kIntrinsic;
    item.effect_number = n;
    return item;
  }
  // Wears an item with one enchantment. A code is the number of its kind plus the amount: 1405 is
  // kind 1400 with 5.
  static Item& wear_enchanted(int slot, int type, int code) {
    Item& item = wear(slot, type);
    item.enchant_count = 1;
    item.enchantments[0] = code;
    return item;
  }
};

TEST_F(AttributesTest, AllAttributesRingCountsOnlyInTheCountingSlots) {
  // The 5 of code 1405 goes to all six attributes, 12 + 5 = 17, while the base getter leaves worn
  // items out.
  wear_enchanted(kRing1, kRing, 1405);
  EXPECT_EQ(get_str(), 17);
  EXPECT_EQ(get_dex(), 17);
  EXPECT_EQ(get_con(), 17);
  EXPECT_EQ(get_int(), 17);
  EXPECT_EQ(get_wis(), 17);
  EXPECT_EQ(get_chr(), 17);
  EXPECT_EQ(get_base_str(), 12);

  // The ring has to go first, or its 5 would hide whether the slots below add anything.
  player.inv[kRing1] = Item{};
  // In these slots the same ring must add nothing. Each slot is emptied again so that it cannot
  // affect the next.
  for (int slot : {1, 3, 4, 7, 8, 9, 10}) {
    wear_enchanted(slot, kRing, 1405);
    EXPECT_EQ(get_str(), 12) << "slot " << slot;
    player.inv[slot] = Item{};
  }
  // Any type gives its codes in a counting slot, sockets as well.
  for (int slot : {2, 5, 6, 11, 12, 17, 18, 19}) {
    Item& item = wear(slot, kMiscellaneous);
    item.socket_count = 1;
    // 103 is kind 100 with amount 3, here in a socket, which must count just as an enchantment
    // does.
    item.sockets[0] = 103;
    EXPECT_EQ(get_bonus(100), 3) << "slot " << slot;
    player.inv[slot] = Item{};
  }
}

// Kind 700 gets 20 from the enchantment and 5 from the socket, 25 together. Code 1710 belongs to
// another kind and adds its 10 to both maximum mana and maximum hit points, giving 38 and 50.
TEST_F(AttributesTest, BonusesSumOnlyTheCountedCodesOfTheKind) {
  Item& ring = wear(kRing1, kRing);
  ring.enchant_count = 2;
  ring.enchantments[0] = 720;
  ring.enchantments[1] = 1710;
  ring.enchantments[2] = 750;  // beyond the count: not there
  ring.socket_count = 2;
  ring.sockets[0] = 705;
  // This socket lies within the count of two, so it checks that a code of 0 adds nothing.
  ring.sockets[1] = 0;  // an empty socket
  player.max_mana = 3;
  player.max_hp = 40;
  EXPECT_EQ(get_bonus(700), 25);
  EXPECT_EQ(get_mmana(), 3 + 25 + 10);
  EXPECT_EQ(get_mhp(), 40 + 10);
  EXPECT_EQ(get_base_mmana(), 3);
}

// With an edge weapon the Fighter's 10 becomes 10 + 5, and 11 becomes 11 + 5 because the half of
// 5.5 is dropped. The same weapon skill gains nothing once the type in hand is not the favoured
// one of the class.
TEST_F(AttributesTest, FavouredWeaponAddsHalfRoundedDown) {
  wear(kRightHand, kEdgeWeapon);
  player.weapon = 10;
  EXPECT_EQ(get_weapon(), 15);
  player.weapon = 11;
  EXPECT_EQ(get_weapon(), 16);
  player.inv[kRightHand].type = kBluntWeapon;
  EXPECT_EQ(get_weapon(), 11);
  player.class_id = kPaladin;  // the Paladin's is the blunt weapon
  EXPECT_EQ(get_weapon(), 16);
  player.inv[kRightHand] = Item{};
  EXPECT_EQ(get_weapon(), 11);
  EXPECT_EQ(get_base_weapon(), 11);
}

// An empty right hand holds an item of type 0, which is the Monk's favoured
// weapon type and nobody else's.
TEST_F(AttributesTest, AnEmptyHandIsTheMonksFavouredWeaponAlone) {
  player.inv[kRightHand] = Item{};
  player.weapon = 5;
  player.class_id = kMonk;
  // 5 plus half of it rounded down, 5 + 2.
  EXPECT_EQ(get_weapon(), 7);
  player.class_id = kFighter;
  EXPECT_EQ(get_weapon(), 5);
  player.class_id = kMonk;
  wear(kRightHand, kEdgeWeapon);
  EXPECT_EQ(get_weapon(), 5) << "an armed Monk loses it";
}

// Two rings carry the same stone, yet strength rises by 1, not 2, and magic find is 20. Maximum
// hit points gain 10.
TEST_F(AttributesTest, OneBirthstoneOfTheMonthCountsOnce) {
  wear(kRing1, kRing).link = 269;  // April's stone
  wear(kRing1 + 1, kRing).link = 269;
  EXPECT_EQ(get_str(), 13);
  EXPECT_EQ(get_magic_find(), 20);
  player.max_hp = 30;
  EXPECT_EQ(get_mhp(), 40);
  // The rings are still worn; the change of month alone ends their bonuses.
  date[kMonth] = 5;
  EXPECT_EQ(get_str(), 12);
  EXPECT_EQ(get_magic_find(), 0);
  wear(3, kRing).link = 270;  // May's stone, but not in a ring slot
  EXPECT_EQ(birthstone(1), 0);
}

// With attribute 4 at 50 a bonus of 30 gives 0.85. Ten hundredths more would make 0.95, which is
// held at 0.9.
TEST_F(AttributesTest, MagicResistanceStopsAtNinetyHundredths) {
  player.attr[4] = 50;
  wear_enchanted(kNeck1, kNecklace, 1830);
  EXPECT_DOUBLE_EQ(get_magic_resistance(), 0.85);
  player.inv[kNeck1].enchantments[0] = 1840;
  EXPECT_DOUBLE_EQ(get_magic_resistance(), 0.9);
  player.inv[kNeck1] = Item{};
  player.attr[4] = 7;
  EXPECT_DOUBLE_EQ(get_magic_resistance(), 0.03);
}

// Every item carries a code of a different kind, with all of them worn at once, so a getter that
// read a neighbour's kind would show a wrong number.
TEST_F(AttributesTest, SmallerGettersReadTheirKinds) {
  wear_enchanted(kNeck1, kNecklace, 1150);
  wear_enchanted(kNeck2, kNecklace, 1550);
  wear_enchanted(kHelmSlot, kHelm, 1903);
  wear_enchanted(kBootsSlot, kBoots, 2004);
  wear_enchanted(kRobeSlot, kRobe, 1302);
  player.attr[2] = 20;
  EXPECT_EQ(get_hit(), 50);
  EXPECT_DOUBLE_EQ(get_exp_multiplier(), 1.5);
  EXPECT_EQ(get_monster_level_plus(), 3);
  // The 4 comes from code 2004 on the boots; the 6 is there without it.
  EXPECT_EQ(get_crit(), 6 + 4);
  EXPECT_EQ(get_manar(), 3);
  napping = '*';
  // Sleeping raises mana recovery by 5.
  EXPECT_EQ(get_manar(), 8);
}

TEST_F(AttributesTest, ProtectionAddsWhileItsTimerRuns) {
  player.armour = 8;
  wear_enchanted(kShieldSlot, kShield, 1004);
  // The amount is set while its timer is still 0, so armour stays at 8 plus the shield's 4. Once
  // the timer runs, the 5 is added and makes 17.
  player.effect[kProtectAmount] = 5;
  EXPECT_EQ(get_armour(), 12);
  player.effect[kProtectTurns] = 3;
  EXPECT_EQ(get_armour(), 17);
  EXPECT_EQ(get_base_armour(), 8);
}

TEST_F(AttributesTest, IntrinsicsCountOnlyWhereTheItemBelongs) {
  struct Case {
    int slot;
    int type;
    bool counts;
  };
  // Each row pairs a slot with an item type and tells whether an intrinsic on it works. A dagger
  // works in the right hand but not the left, and a necklace works at the neck but not in slot 7.
  const Case cases[] = {
      {kRightHand, kDaggerType, true},   {kLeftHand, kDaggerType, false},
      {kRightHand, kMiscellaneous, true}, {kLeftHand, kMiscellaneous, true},
      {8, kStaff, true},                 {8, kPolearm, false},
      {kNeck1, kNecklace, true},         {7, kNecklace, false},
      {kNeck2, kRing, false},            {kRing1, kRing, true},
      {kRing4, kRing, true},             {kRing1, kMiscellaneous, false},
      {kShieldSlot, kShield, true},      {kArmourSlot, kShield, false},
      {kArmourSlot, kArmour, true},      {kRobeSlot, kRobe, true},
      {kBootsSlot, kBoots, true},        {kHelmSlot, kHelm, true},
      {kHelmSlot, kBoots, false},        {kRightHand, kHelm, false},
  };
  for (const Case& c : cases) {
    player.inv[c.slot] = Item{};
    wear_intrinsic(c.slot, c.type, 12);
    EXPECT_EQ(has_intrinsic(12), c.counts) << "slot " << c.slot << " type " << c.type;
    // A number nobody wears must stay false, which shows that the answer depends on the intrinsic
    // and not just on the item being accepted.
    EXPECT_FALSE(has_intrinsic(13));
    player.inv[c.slot] = Item{};
  }
}

// A power may come from a running timer or from a worn item, and both ways are tried apart from
// each other.
TEST_F(AttributesTest, TimedEffectsAndCombinedIntrinsicsGrantPowers) {
  EXPECT_FALSE(has_intrinsic(4));
  player.effect[kLevitation] = 5;
  EXPECT_TRUE(has_intrinsic(4));
  EXPECT_FALSE(has_intrinsic(7));
  player.effect[kHaste] = 2;
  EXPECT_TRUE(has_intrinsic(7));
  // Both timers are stopped so that the necklace alone has to grant the powers below.
  player.effect[kLevitation] = player.effect[kHaste] = 0;

  // Intrinsic 5 stands for two powers at once, so both 4 and 7 must be granted by it.
  wear_intrinsic(kNeck1, kNecklace, 5);
  EXPECT_TRUE(has_intrinsic(4));
  EXPECT_TRUE(has_intrinsic(7));
  player.inv[kNeck1] = Item{};

  struct Case {
    int slot;
    int n;
  };
  for (const Case c : {Case{kFireResist, 10}, Case{kReadLore, 25}, Case{kReadLanguages, 26}}) {
    EXPECT_FALSE(has_intrinsic(c.n));
    EXPECT_FALSE(has_intrinsic(27));
    player.effect[c.slot] = 1;
    EXPECT_TRUE(has_intrinsic(c.n));
    // Either reading effect, 25 or 26, also grants 27. Fire resistance, 10, does not, hence the
    // comparison with 10.
    EXPECT_EQ(has_intrinsic(27), c.n != 10);
    player.effect[c.slot] = 0;
  }
}

// Six items carry intrinsic 11 but just the neck, ring and helm ones are counted, which gives 3.
// The boots in the helm slot count although has_intrinsic would refuse them there.
TEST_F(AttributesTest, IntrinsicCountLooksAtNecksAndRingsToHelmOfAnyType) {
  wear_intrinsic(kNeck1, kMiscellaneous, 11);
  wear_intrinsic(kRing1, kRing, 11);
  wear_intrinsic(kHelmSlot, kBoots, 11);        // counted whatever the type
  wear_intrinsic(kShieldSlot, kShield, 11);     // shield and armour are not looked at
  wear_intrinsic(kArmourSlot, kArmour, 11);
  wear_intrinsic(kRightHand, kEdgeWeapon, 11);  // nor the hands
  EXPECT_EQ(intrinsic_count(11), 3);
  // The fire resistance timer adds one to the count of intrinsic 10 and leaves that of 11 alone.
  player.effect[kFireResist] = 4;
  EXPECT_EQ(intrinsic_count(11), 3);
  EXPECT_EQ(intrinsic_count(10), 1);
}

TEST_F(AttributesTest, HitPointRecoveryItemsFollowTheWearableSlots) {
  player.class_id = kPaladin;  // regeneration bonus 3
  player.hp_regen = 50;
  // Recovery is 1 with nothing worn, the starting point for the sums below.
  EXPECT_EQ(get_hpr(), 1);
  EXPECT_EQ(class_regen_bonus(), 3);
  EXPECT_EQ(player.hp_regen, 50) << "asking the amount changes nothing";

  // A necklace does not belong in slot 7, so its power is ignored. A dagger does, and adds its 4
  // to the 1.
  wear_intrinsic(7, kNecklace, 8).power = 4;
  EXPECT_EQ(get_hpr(), 1);
  wear_intrinsic(7, kDaggerType, 8).power = 4;
  EXPECT_EQ(get_hpr(), 5);
  wear_intrinsic(kRing1, kRing, 8).power = 2;
  wear_enchanted(kNeck1, kNecklace, 1203);
  // The 5 from before, 2 from the ring's power and 3 from code 1203.
  EXPECT_EQ(get_hpr(), 10);

  player.inv[7] = player.inv[kRing1] = player.inv[kNeck1] = Item{};
  napping = '*';
  // The items are gone, so this is the starting 1 and 5 for sleeping. Intrinsic 19 then adds
  // another 15.
  EXPECT_EQ(get_hpr(), 6);
  wear_intrinsic(kRing1, kRing, 19);
  EXPECT_EQ(get_hpr(), 21);
}

// The values sit at the edges of the bands, where a wrong comparison shows first. The third
// argument is the answer for an attribute outside the bands: 77 is no band's value, so it cannot
// be mistaken for one.
TEST_F(AttributesTest, AbilityBandsAtTheirBoundaries) {
  struct Case {
    int ability;
    int attribute;
    int value;
  };
  const Case cases[] = {
      {kAbilityAttack, 3, -3},    {kAbilityAttack, 5, -2},    {kAbilityAttack, 10, -1},
      {kAbilityAttack, 11, 0},    {kAbilityAttack, 16, 1},    {kAbilityAttack, 21, 2},
      {kAbilityAttack, 22, 3},    {kAbilityAttack, 99, 3},    {kAbilityDefense, 4, -3},
      {kAbilityDefense, 7, -1},   {kAbilityDefense, 14, 0},   {kAbilityDefense, 16, 1},
      {kAbilityDefense, 25, 4},   {kAbilityDamage, 7, -1},    {kAbilityDamage, 15, 1},
      {kAbilityDamage, 23, 3},    {kAbilityDamage, 24, 4},    {kAbilityNormalSave, 18, 2},
      {kAbilityMagicSave, 4, -2}, {kAbilityMagic, 22, 3},     {kAbilityRanged, 3, -4},
      {kAbilityRanged, 11, 0},    {kAbilityRanged, 16, 0},    {kAbilityRanged, 26, 3},
      {kAbilityStealth, 3, -5},   {kAbilityStealth, 12, -1},  {kAbilityStealth, 13, 0},
      {kAbilityStealth, 26, 4},   {kAbilityDisarm, 9, -1},    {kAbilityDisarm, 10, 0},
      {kAbilityDisarm, 25, 3},    {kAbilitySearch, 8, -1},    {kAbilitySearch, 9, 0},
      {kAbilitySearch, 25, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ability_band(c.ability, c.attribute, 77), c.value) << c.ability << " at " << c.attribute;
  // The bands of attack cover 3 to 99, so 2 and 100 are the nearest values that get the fallback.
  EXPECT_EQ(ability_band(kAbilityAttack, 2, 77), 77);
  EXPECT_EQ(ability_band(kAbilityAttack, 100, 77), 77);

  // The second attribute is added on top, so outside its bands it gives 0 and not a fallback.
  // Damage gives 0 even at 25.
  const Case extras[] = {
      {kAbilityAttack, 4, -2}, {kAbilityAttack, 15, 0}, {kAbilityAttack, 16, 1},  {kAbilityAttack, 25, 4},
      {kAbilitySearch, 3, -5}, {kAbilitySearch, 7, -1}, {kAbilitySearch, 18, 0},  {kAbilitySearch, 24, 3},
      {kAbilityDamage, 25, 0}, {kAbilityAttack, 2, 0},  {kAbilityAttack, 100, 0},
  };
  for (const Case& c : extras)
    EXPECT_EQ(ability_extra_band(c.ability, c.attribute), c.value) << c.ability << " plus " << c.attribute;
}

TEST_F(AttributesTest, AdjustAbilitiesReadsTheGettersAndAddsTheSecondAttribute) {
  player.attr[1] = 18;  // attack +2, damage +2
  player.attr[2] = 25;  // attack +4, defense +4, ranged +2, stealth +3, disarm +3
  player.attr[3] = 7;   // normal save -1, search -1
  player.attr[4] = 20;  // search +2, magic +2
  player.attr[5] = 3;   // magic save -2
  adjust_abilities();
  // Entry 0 is unused because abilities are numbered from 1. Attack is 2 from strength plus 4 from
  // dexterity, and search is -1 + 2 = 1.
  const int want[11] = {0, 6, 4, 2, -1, -2, 2, 3, 3, 1, 2};
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(player.ability[a], want[a]) << "ability " << a;

  // Code 104 lifts strength from 18 to 22, which shows that worn items are counted. The attack and
  // damage bands both move up to 3.
  wear_enchanted(kRing1, kRing, 104);  // strength 22 as worn
  adjust_abilities();
  EXPECT_EQ(player.ability[kAbilityAttack], 3 + 4);
  EXPECT_EQ(player.ability[kAbilityDamage], 3);
}

// Strength 2 has no band, so attack and damage keep their stored values. Three runs would expose a
// sum that builds on itself: adding dexterity's 4 each time would turn 1 into 13.
TEST_F(AttributesTest, AnAttributeOutsideTheBandsKeepsTheStoredAbility) {
  player.attr[1] = 2;
  player.attr[2] = 25;
  player.ability[kAbilityAttack] = 1;
  player.ability[kAbilityDamage] = -7;
  for (int i = 0; i < 3; ++i) adjust_abilities();
  EXPECT_EQ(player.ability[kAbilityAttack], 1) << "recomputing must not keep adding dexterity";
  EXPECT_EQ(player.ability[kAbilityDamage], -7);
  // Dexterity 25 does have a band, so defense is still computed while the other two are kept.
  EXPECT_EQ(player.ability[kAbilityDefense], 4);
}

TEST_F(AttributesTest, RatingWordsAndColoursAtTheirBoundaries) {
  struct Case {
    int value;
    const char* word;
    int color;
  };
  const Case cases[] = {{-99, "Pathetic", 12}, {-5, "Pathetic", 12}, {-4, "Bad", 4},      {-3, "Bad", 4},
                        {-2, "Poor", 5},       {-1, "Poor", 5},      {0, "Average", 14},  {1, "Fair", 1},
                        {2, "Fair", 1},        {3, "Good", 9},       {4, "Good", 9},      {5, "Excellent", 3},
                        {99, "Excellent", 3}};
  for (const Case& c : cases) {
    EXPECT_STREQ(rating_word(c.value), c.word) << c.value;
    EXPECT_EQ(rating_color(c.value), c.color) << c.value;
  }
  // Values beyond 99 on either side have no word, and the null result must be tested before it is
  // used as text.
  EXPECT_EQ(rating_word(100), nullptr);
  EXPECT_EQ(rating_word(-100), nullptr);

  // The order of these calls matters: the value 120 has no word, so the second call repeats the
  // "Good" of the first. Words are padded on the left to nine characters.
  player.ability[1] = 3;
  player.ability[2] = 120;
  EXPECT_EQ(fix_ability(1), "     Good");
  EXPECT_EQ(fix_ability(2), "     Good") << "out of range: the word returned last";
  player.ability[1] = 7;
  EXPECT_EQ(fix_ability(1), "Excellent");
}

TEST_F(AttributesTest, DisplayAbilitiesWritesEachWordInItsColour) {
  for (int a = 1; a <= 10; ++a) player.ability[a] = 0;
  player.ability[3] = -6;
  player.ability[4] = 200;  // writes nothing
  display_abilities();
  // Columns and rows count from 1 as for the text calls, while screen is indexed from 0 with the
  // column first.
  auto text_at = [](int column, int row, int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += screen[column - 1 + i][row - 1].ch;
    return s;
  };
  // Ability a is written on row a from column 65, so ability 3 is read on row 3 and ability 10 on
  // row 10.
  EXPECT_EQ(text_at(65, 1, 9), "Average  ");
  EXPECT_EQ(screen[64][0].color, 14);
  EXPECT_EQ(text_at(65, 3, 8), "Pathetic");
  EXPECT_EQ(screen[64][2].color, 12);
  // Ability 4 is out of range, so its row must stay blank and not repeat an earlier word.
  EXPECT_EQ(screen[64][3].ch, ' ');
  EXPECT_EQ(text_at(65, 10, 7), "Average");
}

// "Brom" gets 21 spaces to reach 25. The long name is cut at exactly 25 characters, which leaves
// the space after "name" at its end, and an empty name becomes all spaces.
TEST_F(AttributesTest, FixNamePadsOrCutsToTwentyFive) {
  EXPECT_EQ(fix_name("Brom"), "Brom" + std::string(21, ' '));
  EXPECT_EQ(fix_name("An exceedingly long name for one"), "An exceedingly long name ");
  EXPECT_EQ(fix_name("").size(), 25u);
}

TEST_F(AttributesTest, HealthWordsDifferBetweenPanelAndRecord) {
  struct Case {
    int health;
    const char* record;
    const char* panel;
  };
  // The two words part between 74 and 84: the record asks for 85 to say "Healthy", the panel is
  // content with 74.
  const Case cases[] = {{101, "Satiated", "Satiated"}, {100, "Healthy", "Healthy"}, {85, "Healthy", "Healthy"},
                        {84, "Hungry", "Healthy"},     {74, "Hungry", "Healthy"},   {73, "Hungry", "Hungry"},
                        {50, "Hungry", "Hungry"},      {49, "Starving", "Starving"}, {25, "Starving", "Starving"},
                        {24, "Faint", "Faint"},        {1, "Faint", "Faint"},       {0, "DEAD!!", "DEAD!!"}};
  for (const Case& c : cases) {
    player.health = static_cast<byte>(c.health);
    EXPECT_STREQ(get_health(), c.record) << c.health;
    EXPECT_STREQ(side_health_word(), c.panel) << c.health;
  }
}

TEST_F(AttributesTest, AlignmentWordsAtTheirBoundaries) {
  struct Case {
    int align;
    const char* words;
  };
  // Rows come in pairs around each boundary, such as 85 and 84. Zero and all tested values below
  // it share the last words.
  const Case cases[] = {{85, "Lawfull Good"},    {84, "Chaotic Good"},    {70, "Chaotic Good"},
                        {69, "Chaotic Neutral"}, {55, "Chaotic Neutral"}, {54, "Neutral"},
                        {40, "Neutral"},         {39, "Lawfull Neutral"}, {30, "Lawfull Neutral"},
                        {29, "Lawfull Evil"},    {20, "Lawfull Evil"},    {19, "Chaotic Evil"},
                        {1, "Chaotic Evil"},     {0, "The Essence of Evil!!"}, {-40, "The Essence of Evil!!"}};
  for (const Case& c : cases) {
    player.align = c.align;
    EXPECT_STREQ(get_align(), c.words) << c.align;
  }
  player.align = 90;
  show_align();
  std::string row10;
  // The twelve characters start at column 10 of row 10, which are indexes 9 to 20 and 9 on the
  // screen.
  for (int x = 9; x < 21; ++x) row10 += screen[x][9].ch;
  EXPECT_EQ(row10, "Lawfull Good");
}

TEST_F(AttributesTest, TitleIsTheLastOfTheClassUpToTheLevel) {
  player.sex = 'M';
  player.level = 1;
  set_title();
  EXPECT_STREQ(player.title, "Veteran");
  // The title depends on level and sex together: at 7 the same Fighter is "Swordsman" or
  // "Swordmaiden", and one level more brings the next title.
  player.level = 7;
  set_title();
  EXPECT_STREQ(player.title, "Swordsman");
  player.sex = 'F';
  set_title();
  EXPECT_STREQ(player.title, "Swordmaiden");
  player.level = 8;
  set_title();
  EXPECT_STREQ(player.title, "Heroine");
  // A level far above the last title keeps that last one.
  player.level = 60;
  set_title();
  EXPECT_STREQ(player.title, "Lady");

  player.class_id = kPaladin;
  player.level = 0;  // below every title of the class: left as it was
  set_title();
  EXPECT_STREQ(player.title, "Lady");
}

TEST_F(AttributesTest, NamesOfClassRaceAndSex) {
  player.race_id = 1;
  player.sex = 'F';
  EXPECT_STREQ(get_class(), "Fighter");
  EXPECT_STREQ(get_sex(), "Female");
  player.sex = 'M';
  EXPECT_STREQ(get_sex(), "Male");
  // The race table's text is not fixed here, just that race 1 has a name.
  EXPECT_STRNE(get_race(), "");
  // Numbers outside the tables give an empty string, so callers can print the result without a
  // null test.
  player.class_id = 0;
  player.race_id = 9;
  EXPECT_STREQ(get_class(), "");
  EXPECT_STREQ(get_race(), "");
}

}  // namespace
