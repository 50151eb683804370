/*
 * Checks the party: its places and orders, dismissing, training and healing. Tests either call the
 * functions directly or feed keys to the party screen, which runs until it reads 'q'; both ways
 * act on the places in the global player.party. Where the screen itself matters, a handler that
 * runs when the keys are used up looks at it and then supplies the keys that let party() return.
 */
#include <cstdio>

#include "../towns/service_fixture.h"
#include "character/experience.h"
#include "data/globals.h"
#include "party/healing.h"
#include "party/members.h"
#include "party/party_screen.h"

namespace {

class PartyTest : public ServiceTest {
 protected:
  // Fills place m with a plain creature and returns a reference into player.party, so that a test
  // can adjust it afterwards. Everything the place held before is wiped, and hit points are nine
  // per level, the figure the training and screen tests count on.
  static Creature& member(int m, const char* name, int level, int sprite = 120) {
    Creature& c = player.party[m];
    c = Creature{};
    std::snprintf(c.name, sizeof c.name, "%s", name);
    c.level = level;
    c.hp = 9 * level;
    c.sprite = sprite;
    c.service = 255;
    c.damage = 6;
    c.defence = 7;
    c.attack_kind = 10;
    return c;
  }
  // Dismissing and the offer of training depend on this state; without it the screen leaves both
  // out.
  static void in_a_town() {
    player.in_place = 'Y';
    player.dlevel = 1;
  }
  // Runs the party screen with the keys, then 'q'.
  void party_with(const std::string& text) {
    keys(text + "q");
    party();
  }
};

TEST_F(PartyTest, SwappingMovesEmptyPlacesToo) {
  member(1, "Wolf", 3);
  // Place 4 is empty, so this is a plain move: the emptiness has to travel back to place 1.
  swap_places(1, 4);
  EXPECT_TRUE(member_present(4));
  EXPECT_FALSE(member_present(1));
  EXPECT_STREQ(player.party[4].name, "Wolf");
}

TEST_F(PartyTest, TheFormationDigitsFollowTheMembers) {
  member(1, "Wolf", 3);
  keys("c14");
  // The keys run out while the screen is still waiting for one, so the formation can be read after
  // the change and before 'q' closes it.
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(term.color_at(29, 9), 8);   // place 1 now empty
    EXPECT_EQ(term.color_at(59, 10), 14); // place 4 taken
    // The last two figures are the level and the hit points, 9 x 3.
    EXPECT_EQ(row(6), std::string(24, ' ') + " 4: Wolf" + std::string(16, ' ') + " 3     27");
    keys("q");
  });
  party();
}

TEST_F(PartyTest, EvadeOrdersTakeAtOnceForACompanionWhoJoinedOnTheMap) {
  member(1, "Corwin", 1).attack_kind = 3;  // joined: peaceful 13 less 10
  party_with("o1e");
  // An order replaces the tens and keeps the units: 3 becomes 23 when told to evade, and 13, not
  // 3, when told to attack.
  EXPECT_EQ(player.party[1].attack_kind, 23);
  EXPECT_TRUE(evades(player.party[1]));
  party_with("o1a");
  EXPECT_EQ(player.party[1].attack_kind, 13);
  EXPECT_FALSE(evades(player.party[1]));
}

TEST_F(PartyTest, OrdersAreGivenOnlyInLowerCaseAndKeptWhenAlreadyInForce) {
  member(2, "Wolf", 3).attack_kind = 10;
  party_with("O2e");  // 'O' is not a command; '2' shows the member, 'e' nothing
  EXPECT_EQ(player.party[2].attack_kind, 10);
  party_with("o2xe");  // only 'a' or 'e' answer
  EXPECT_EQ(player.party[2].attack_kind, 20);
  party_with("o2e");
  // Repeating the order changes nothing; adding ten each time would have given 30.
  EXPECT_EQ(player.party[2].attack_kind, 20);
  party_with("o2a");
  EXPECT_EQ(player.party[2].attack_kind, 10);
  party_with("o0e");
  EXPECT_EQ(player.party[2].attack_kind, 10);
}

TEST_F(PartyTest, DismissingOnlyInATownAndTheLastWingedMountTakesFlightWithIt) {
  member(1, "Pegasus", 12, 133);
  player.mount = player.winged = 1;
  party_with("d1D");  // outside a town 'd' does nothing, and '1' only shows it
  EXPECT_TRUE(member_present(1));
  in_a_town();
  party_with("d1");
  EXPECT_FALSE(member_present(1));
  // Dismissing clears the record as well as the place, and both riding flags fall with this mount.
  EXPECT_EQ(player.party[1].sprite, 0);  // nothing of it is left behind
  EXPECT_EQ(player.mount, 0);
  EXPECT_EQ(player.winged, 0);
}

TEST_F(PartyTest, TrainingCostsTheMissingExperienceAndGivesTheNextLevel) {
  Creature& c = member(1, "Priest", 10);
  c.exp = needed(10) + 5;
  c.missile = 30;
  // The price is one gold for each point still missing; the 5 points held beyond level 10 make it
  // that much cheaper.
  const double cost = needed(11) - c.exp;
  EXPECT_EQ(training_cost(1), cost);
  player.gold = cost - 1;
  EXPECT_FALSE(train_member(1));
  EXPECT_EQ(c.level, 10);
  // Holding exactly the price is enough, and one gold less was refused above.
  player.gold = cost;
  ASSERT_TRUE(train_member(1));
  EXPECT_EQ(c.level, 11);
  // One level adds 9 hit points, 2 to damage, 2 to defence and 25 missiles for a member who has
  // some.
  EXPECT_EQ(c.hp, 99);
  EXPECT_EQ(c.damage, 8);
  EXPECT_EQ(c.defence, 9);
  EXPECT_EQ(c.missile, 55);
  // Experience is lifted to just past the threshold of the new level.
  EXPECT_EQ(c.exp, needed(11) + 1);
  EXPECT_EQ(player.gold, 0);
}

TEST_F(PartyTest, TrainingBeyondTheExperienceHeldIsFreeNeverPaid) {
  Creature& c = member(1, "Wild Horse", 3);
  // This is more than the next level needs, so the difference is negative; the cost must stop at
  // 0, or training would hand out gold.
  c.exp = needed(3) * 10;
  player.gold = 7;
  EXPECT_EQ(training_cost(1), 0);
  ASSERT_TRUE(train_member(1));
  EXPECT_EQ(player.gold, 7);
  EXPECT_EQ(c.missile, 0);  // no bolts: none given
}

TEST_F(PartyTest, TheStatisticsOfferTrainingInATownOnly) {
  member(3, "Wolf", 2).exp = needed(2);
  player.gold = 100000;
  keys("3");
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(row(16), std::string(19, ' ') + "Name   :Wolf");
    EXPECT_EQ(row(23), "");  // no offer outside a town
    keys("q");
  });
  party();

  in_a_town();
  // The member holds exactly what level 2 needs, so the whole step to level 3 has to be bought.
  const double cost = needed(3) - needed(2);
  keys("3");
  term.set_exhaustion_handler([this, cost](HeadlessTerminal&) {
    char offer[80];
    std::snprintf(offer, sizeof offer, "Training to next level will cost %.0f Gold", cost);
    EXPECT_EQ(row(23), std::string(19, ' ') + offer);
    // The answer is queued only after the offer has been read from the screen; 'y' accepts and 'q'
    // leaves.
    keys("yq");
    term.set_exhaustion_handler(nullptr);
  });
  party();
  EXPECT_EQ(player.party[3].level, 3);
  EXPECT_EQ(player.gold, 100000 - cost);
}

TEST_F(PartyTest, HealingDrawsOnThePriestInTheParty) {
  EXPECT_EQ(healing_power(), 0);
  EXPECT_FALSE(healing());
  // A failed attempt must not start the count, which a successful one sets to 100.
  EXPECT_EQ(h_count, 0);

  member(2, "Priest", 6);
  EXPECT_GE(healing_power(), 30);
  player.max_hp = 100;
  player.hp = 10;
  ASSERT_TRUE(healing());
  // The amount is random, so only its range is fixed: 9 to 30 points on top of 10.
  EXPECT_GE(player.hp, 19);
  EXPECT_LE(player.hp, 40);
  EXPECT_EQ(h_count, 100);
  EXPECT_GT(player.skill[9], 0);  // Healing practised
}

TEST_F(PartyTest, HealingNeverLowersHitPointsAboveTheMost) {
  member(1, "High Priest", 20);
  player.max_hp = 50;
  player.hp = 100;  // after a week at the inn
  ASSERT_TRUE(healing());
  EXPECT_EQ(player.hp, 100);
  player.hp = 49;
  // This follows straight on the last healing and still succeeds, so healing() itself does not
  // wait for h_count to run down.
  ASSERT_TRUE(healing());
  EXPECT_EQ(player.hp, 50);
}

TEST_F(PartyTest, APaladinHealsByHisLevel) {
  player.class_id = kPaladin;
  player.level = 7;
  EXPECT_EQ(healing_power(), 0);  // 4 x 7 - 28
  player.level = 10;
  EXPECT_EQ(healing_power(), 12);
  // Skill is stored in hundred-thousandths, so this is 8; twice that, 16, beats the 12 from his
  // level, and the larger counts.
  player.skill[9] = 800000;  // Healing 8: twice that is more
  EXPECT_EQ(healing_power(), 16);
}

}  // namespace
