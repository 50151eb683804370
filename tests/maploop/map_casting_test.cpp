/*
 * Casts spells through cast_spell with scripted keys and checks what each one leaves in the global
 * player: mana, protection, position, hit points or a mark on an item. Every test binds a spell to
 * the first key slot and sets the mana, and the keys are queued on the terminal before the cast
 * because cast_spell reads them while it runs. The room, the character's level of 5 and the random
 * seed come from the fixture's SetUp.
 */
#include "../maploop/map_commands_fixture.h"

#include <cstdlib>

#include "data/table_counts.h"
#include "data/tables.h"
#include "magic/spell_casting.h"
#include "maploop/map_commands.h"
#include "frame/key_decoding.h"
#include "magic/spell_book.h"

namespace {

class MapCastingTest : public MapCommandsTest {
 protected:
  void SetUp() override {
    MapCommandsTest::SetUp();
    num_spells = count_spells(spells, spells_records, stderr);
  }
  // Spell s known and bound to F1.
  static void bind_f1(int s) {
    // The number and the name go into slot 1 together, the slot that cast_spell(1) is asked for.
    player.spell_known[1] = static_cast<byte>(s);
    std::strncpy(player.spell_key[1], spells[s].name, sizeof player.spell_key[1] - 1);
  }
  void cast_f1() {
    term.push_key(keys::kEnter);  // confirm the bound spell
    cast_spell(1);
  }
};

TEST_F(MapCastingTest, AWardSetsProtectionForEightTurnsALevel) {
  ASSERT_EQ(spells[61].kind, 2);  // Mantle of Faith, value 5
  bind_f1(61);
  player.mana = 50;
  cast_f1();
  EXPECT_EQ(player.mana, 50 - mana_cost(spells[61].cost));
  // The two fives have different sources: the fixture's level 5 gives 8 * 5 = 40 turns, while the
  // amount is the spell's own value.
  EXPECT_EQ(player.effect[kProtectTurns], 8 * 5);
  EXPECT_EQ(player.effect[kProtectAmount], 5);
}

TEST_F(MapCastingTest, ABlinkMovesTheCasterNearbyAndAlsoProtectsHim) {
  ASSERT_EQ(spells[4].kind, 1);  // Blink
  bind_f1(4);
  player.mana = 50;
  // A leftover amount of 9 shows that the blink sets the protection to its own value instead of
  // adding to the old one.
  player.effect[kProtectAmount] = 9;
  cast_f1();
  EXPECT_EQ(player.mana, 50 - mana_cost(spells[4].cost));
  // One coordinate may stay at 50 but not both, so a blink that lands on its starting cell fails.
  EXPECT_TRUE(player.pos_x != 50 || player.pos_y != 50);
  EXPECT_LE(std::abs(player.pos_x - 50), 11);
  EXPECT_LE(std::abs(player.pos_y - 50), 11);
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kFloorCell);
  EXPECT_EQ(player.effect[kProtectTurns], 8 * 5);
  EXPECT_EQ(player.effect[kProtectAmount], spells[4].value);
}

TEST_F(MapCastingTest, HealingRestoresAtLeastAThirdOfItsPowerAndNeverPastTheMost) {
  ASSERT_EQ(spells[69].heal, 20);  // Knit Bone
  bind_f1(69);
  // Thirty casts sample the random roll. Mana and hit points are reset each time, so every gain is
  // measured from 1.
  for (int i = 0; i < 30; ++i) {
    player.mana = 100;
    player.hp = 1;
    cast_f1();
    // A third of 20, rounded down, is 6, so the result lies between 7 and 21. That is well under
    // the maximum of 40, which therefore cannot hide too strong a roll.
    EXPECT_GE(player.hp, 1 + 6);
    EXPECT_LE(player.hp, 1 + 20);
  }
  player.mana = 100;
  // Even the weakest healing of 6 would lead from 39 to 45, so a result of 40 can only come from
  // the cap at max_hp.
  player.hp = 39;
  cast_f1();
  EXPECT_EQ(player.hp, 40);
}

TEST_F(MapCastingTest, WithoutManaOrWithoutASpellNothingIsCast) {
  bind_f1(61);
  player.mana = mana_cost(spells[61].cost) - 1;
  cast_f1();
  EXPECT_TRUE(said("Not enough Mana!!"));
  EXPECT_EQ(player.mana, mana_cost(spells[61].cost) - 1);
  EXPECT_EQ(player.effect[kProtectTurns], 0);

  player.mana = 100;
  term.push_key(keys::kEnter);  // the prompt left without a spell
  cast_spell(0);
  // said looks only at the newest line, so this holds as long as the empty prompt logs nothing
  // different after the earlier refusal.
  EXPECT_TRUE(said("Not enough Mana!!"));
  EXPECT_EQ(player.mana, 100);
}

TEST_F(MapCastingTest, AnEnchantingMarkTakesMoreEnchantmentsAsTheCasterRises) {
  ASSERT_EQ(spells[141].kind, 15);  // Mark of the Ox
  bind_f1(141);
  // The rows sit on both sides of each threshold: with one enchantment on the sword level 12
  // refuses and 13 takes a second, with two level 24 refuses and 25 takes a third.
  const struct { int level, before, after; } cases[] = {
      {12, 1, 1}, {13, 1, 2}, {24, 2, 2}, {25, 2, 3},
  };
  for (const auto& c : cases) {
    player.level = static_cast<unsigned short>(c.level);
    player.mana = 100;
    // A fresh copy of the template each round keeps the enchantment written in one case out of the
    // next.
    player.inv[2] = objects[2];  // a short sword
    player.inv[2].enchant_count = c.before;
    term.push_keys({keys::kEnter, 'b', keys::kEnter});  // the spell, then the sword
    cast_spell(1);
    EXPECT_EQ(player.inv[2].enchant_count, c.after) << "level " << c.level;
    if (c.after > c.before) {
      // The list counts from 0, so the new entry lands at the index equal to the old count: with
      // one before, at index 1.
      EXPECT_EQ(player.inv[2].enchantments[c.before], spells[141].value);
    }
  }
}

}  // namespace
