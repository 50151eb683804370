/*
 * Strikes the character with a leader's blows and checks the chance to hit, the harm done, the
 * striker's name and the lasting effects. The chance is compared as an exact number, while the
 * blows themselves are random, so those tests repeat them until enough have landed. The fixture's
 * leader and hit counter are shared by the helper and the tests, and a test that starts a new
 * count must reset the counter itself.
 */
#include "dungeon/monster_blow.h"

#include <gtest/gtest.h>

#include <cstring>

#include "character/attributes.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "items/item_record.h"
#include "../maploop/map_loop_fixture.h"

namespace {

class MonsterBlow : public MapLoopTest {
 protected:
  void SetUp() override {
    MapLoopTest::SetUp();
    player.attr[2] = 1;  // no dexterity to dodge with: the chance is exact
    leader_.level = 3;
    leader_.damage = 6;
    leader_.hp = 10;
  }
  // Blows until n of them have landed (or 400 were struck).
  void strike_until_hits(int n) {
    // n is a total for hits_, not a number of further hits: a call with n already reached strikes
    // nothing. The limit of 400 keeps the loop finite, so a caller that needs the hits must check
    // hits_.
    for (int i = 0; i < 400 && hits_ < n; ++i) {
      const int before = player.hp;
      // With 1000 hit points a blow cannot kill, and any loss shows that it landed; the real value
      // is put back afterwards.
      player.hp = 1000;
      monster_blow(leader_);
      if (player.hp < 1000) ++hits_;
      player.hp = before;
    }
  }
  Creature leader_{};
  int hits_ = 0;
};

TEST_F(MonsterBlow, TheChanceWeighsLevelsProtectionAndBothSidesState) {
  ASSERT_LT(get_dex(), 5);
  struct Case {
    const char* what;
    void (*set)(Creature&);
    int chance;
  } cases[] = {
      {"levels alone", [](Creature&) {}, 31},
      {"a protection spell", [](Creature&) { player.effect[kProtectTurns] = 5, player.effect[kProtectAmount] = 10; }, 21},
      {"a ring of protection", [](Creature&) {
         player.inv[13].type = kRing, player.inv[13].effect_class = kProtection, player.inv[13].effect_number = 5;
       }, 26},
      {"afraid", [](Creature&) { player.effect[kFear] = 3; }, 41},
      {"asleep", [](Creature&) { player.effect[kSleep] = 3; }, 81},
      {"blind", [](Creature&) { player.effect[kBlind] = 3; }, 56},
      {"a dazzled leader, kept at ten", [](Creature& c) { c.dazzled = 2; }, 10},
      {"a frightened leader", [](Creature& c) { c.fear = 2; }, 21},
      {"a far stronger leader, kept at ninety", [](Creature& c) { c.level = 40; }, 90},
  };
  // The first case gives the base of 31, and the others shift it: protection 10 makes 21, the
  // ring's 5 makes 26, fear adds 10, blindness 25 and sleep 50. The results stay within 10 and 90.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy keeps one case's changes to the leader out of the next; the character's state
    // is shared and has to be cleared by hand.
    Creature leader = leader_;
    // Clearing the turns is enough to end the protection spell: its amount stays at 10, yet the
    // ring case still expects 31 - 5 = 26.
    player.effect[kProtectTurns] = player.effect[kFear] = player.effect[kSleep] = 0;
    player.effect[kBlind] = 0;
    player.inv[13] = Item{};
    c.set(leader);
    EXPECT_EQ(monster_blow_chance(leader, 50), c.chance);
  }
}

TEST_F(MonsterBlow, ALandedBlowHurtsByAtMostTheLeadersDamage) {
  leader_.level = 30;
  for (int i = 0; i < 50; ++i) {
    player.hp = 100;
    monster_blow(leader_);
    EXPECT_GE(player.hp, 100 - leader_.damage);
  }
  player.hp = 2;
  leader_.damage = 50;
  strike_until_hits(1);
  player.hp = 2;
  // Even a blow of 1 counts here, as the loop goes on until the 2 hit points are gone.
  for (int i = 0; i < 50 && player.hp > 0; ++i) monster_blow(leader_);
  EXPECT_EQ(player.hp, 0);  // never below
}

// A blow that lands names its striker, for the account of a death; a name
// that fills its whole field is read to the field's end, no further.
TEST_F(MonsterBlow, ALandedBlowNamesItsStriker) {
  // Clears any earlier striker, so the name read below can only come from this blow.
  forget_harm();
  std::memcpy(leader_.name, "Cave_Spider_Qu_X", sizeof leader_.name);  // 16 bytes, no NUL
  leader_.level = 30;
  strike_until_hits(1);
  ASSERT_EQ(hits_, 1);
  // The underscores of the stored name come back as spaces.
  EXPECT_EQ(last_harm(), "Cave Spider Qu X");
}

TEST_F(MonsterBlow, PoisonFearAndSleepTakeHoldUnlessTheClassIsProof) {
  struct Case {
    int attack_kind;
    int effect;
  } cases[] = {{3, kPoison}, {5, kFear}, {2, kSleep}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack_kind);
    for (int class_id : {1, 9}) {  // a Fighter, and a Hierophant who is proof
      ready_character(class_id);
      // Set again because ready_character has just prepared another character after SetUp lowered
      // the dexterity.
      player.attr[2] = 1;
      leader_ = Creature{};
      leader_.level = leader_.damage = 30;  // resisted only by luck
      leader_.attack_kind = static_cast<byte>(c.attack_kind);
      // strike_until_hits compares with the running total, so each class starts from zero.
      hits_ = 0;
      int took_hold = 0;
      for (int i = 0; i < 400 && hits_ < 20; ++i) {
        // Cleared before each blow, so that an effect left from an earlier hit is not counted as a
        // new one.
        player.effect[c.effect] = 0;
        const int before = hits_;
        strike_until_hits(before + 1);
        took_hold += player.effect[c.effect] > 0;
      }
      // At least 11 of up to 20 hits must take hold on the Fighter, which leaves room for lucky
      // resistance; for the proof class a single one fails the test.
      if (class_id == 1) EXPECT_GT(took_hold, 10);
      else EXPECT_EQ(took_hold, 0);
    }
  }
}

TEST_F(MonsterBlow, ImmunityToPoisonTurnsAwayEveryDose) {
  grant_intrinsic(2);
  leader_.level = leader_.damage = 30;
  leader_.attack_kind = 3;
  strike_until_hits(20);
  EXPECT_EQ(player.effect[kPoison], 0);
  // A dose turned away must not be counted in the statistics either.
  EXPECT_EQ(stats.times_poisoned, 0);
}

}  // namespace
