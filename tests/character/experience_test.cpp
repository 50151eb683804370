// Experience from kills, the level curves, a level-up, skill practice,
// legacy items, the monk's bare hands and the class-change checks, on small
// hand-made characters over the world's class tables.
#include "character/experience.h"
#include "items/legacy_items.h"
#include "progress/advancement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "character/attributes.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "frame/key_decoding.h"
#include "data/tables.h"
#include "frame/console.h"
#include "game/game.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"
#include "items/item_record.h"

namespace {

constexpr int kFighter = 1;
constexpr int kPaladin = 2;
constexpr int kCleric = 4;
constexpr int kDruid = 5;
constexpr int kMage = 6;
constexpr int kMonk = 7;
constexpr int kHierophant = 9;
constexpr int kCavalier = 10;
constexpr int kNoble = 11;
constexpr int kEnter = 13;

// Gives each test a fresh global game state, a scripted terminal in place of the real one and a
// level-1 Fighter with every attribute at 12. The rules under test read and write the globals, so
// the helpers prepare player directly and read results back from the message lines or the
// terminal's rows.
class ExperienceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    set_terminal(&term);
    num_spells = count_spells(spells, spells_records, stderr);
    // A fixed seed makes the rolls repeat from run to run, so the bounds on random results below
    // cannot fail now and then.
    set_random_seed(4242);
    be(kFighter, 1);
    for (int a = 1; a <= 6; ++a) player.attr[a] = 12;
  }
  void TearDown() override {
    // The global terminal pointer has to be dropped here, since term dies with the fixture.
    set_terminal(nullptr);
    reset_game_state();
  }

  // Sets class and level without playing through the levels between. next_exp is the class's first
  // step whatever the level, so a test that depends on a later threshold must set it. Class
  // numbers start at 1 and the table at 0, hence the minus one.
  static void be(int class_id, int level) {
    player.class_id = static_cast<byte>(class_id);
    player.level = static_cast<unsigned short>(level);
    player.next_exp = classes[class_id - 1].first_step;
  }
  static Creature& member(int i, int level, int hp) {
    Creature& m = player.party[i];
    m = Creature{};
    m.level = level;
    m.hp = hp;
    std::snprintf(m.name, sizeof m.name, "Member%d", i);
    return m;
  }
  // The newest line sits at the end of the array, and back counts towards older ones. Lines are
  // padded with spaces; for a blank one the search gives npos, which plus 1 wraps to 0 and yields
  // an empty string.
  static std::string newest_message(int back = 0) {
    std::string text = messages[kMessageLines - 1 - back];
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // Looks through all the kept lines, because one level-up can write several messages. A line
  // matches when it begins with the text, so the padding after it does not matter.
  static bool logged(const std::string& text) {
    for (int i = 0; i < kMessageLines; ++i)
      if (std::string(messages[i]).rfind(text, 0) == 0) return true;
    return false;
  }
  std::string row(int r) const { return term.row_text(r - 1); }

  // At the spell list, types just enough of the first spell listed to tell
  // it from the others, then Enter; counts the waits so a list that never
  // lets go fails instead of hanging.
  void learn_first_listed(int& waits, std::string& chosen) {
    // The handler runs when a key is wanted and none is queued, which is after the list has been
    // drawn. It holds waits and chosen by reference, so both must outlive the last read it can
    // serve.
    term.set_exhaustion_handler([&](HeadlessTerminal& t) {
      if (++waits > 3) return;
      const std::vector<std::string> names = listed_names(t);
      if (names.empty()) return;
      chosen = names[0];
      // With "Fire Ball" first and "Fire Bolt" also listed, "Fire B" still fits both, so n grows
      // to 7 and "Fire Ba" is typed. If no prefix is unique, the whole name goes in.
      std::size_t n = 1;
      while (n < chosen.size() && starts_elsewhere(names, chosen.substr(0, n))) ++n;
      t.push_text(chosen.substr(0, n));
      t.push_key(kEnter);
    });
  }
  static std::vector<std::string> listed_names(const HeadlessTerminal& t) {
    std::vector<std::string> names;
    // The list has two columns, with names starting 9 characters into each: screen columns 9 to 35
    // and 48 to 74. The left column is read first, so names[0] is its topmost entry, and blank
    // rows are dropped.
    for (int column : {0, 39})
      for (int r = 2; r < kRows; ++r) {
        std::string name = t.row_text(r).substr(column + 9, 27);
        name = name.substr(0, name.find_last_not_of(' ') + 1);
        if (!name.empty()) names.push_back(name);
      }
    return names;
  }
  static bool starts_elsewhere(const std::vector<std::string>& names, const std::string& prefix) {
    // Starts at 1 because entry 0 is the one the prefix was cut from.
    for (std::size_t i = 1; i < names.size(); ++i)
      if (strncasecmp(names[i].c_str(), prefix.c_str(), prefix.size()) == 0) return true;
    return false;
  }

  HeadlessTerminal term;
};

// The award is divided by the living members plus two, since the killer takes two shares and
// killer 0 is the character. Alone that is 100 / 2 = 50 a share, which the message shows, and 100
// gained. With three living members it is 100 / 5 = 20, so he gains 40.
TEST_F(ExperienceTest, KillsAreSharedWithTheLivingParty) {
  gain_exp(100, 0);
  EXPECT_DOUBLE_EQ(player.exp, 100);
  EXPECT_EQ(newest_message(), "Exp=50");
  EXPECT_EQ(msg_clr[kMessageLines - 1], 15);

  player.exp = 0;
  for (int i = 1; i <= 3; ++i) member(i, 5, 10);
  member(4, 5, 0);  // dead: no share
  gain_exp(100, 0);
  EXPECT_DOUBLE_EQ(player.exp, 40);
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(player.party[i].exp, 20) << i;
  EXPECT_DOUBLE_EQ(player.party[4].exp, 0);
}

// Three are alive and one share is doubled, so a share is 100 / 4 = 25.
TEST_F(ExperienceTest, TheKillerAmongTheMembersTakesTwoShares) {
  member(1, 5, 10);
  member(2, 5, 10);
  gain_exp(100, 2);
  EXPECT_DOUBLE_EQ(player.exp, 25);
  EXPECT_DOUBLE_EQ(player.party[1].exp, 25);
  EXPECT_DOUBLE_EQ(player.party[2].exp, 50);
}

// The items stay worn from one kill to the next, so their effects multiply: the ring turns 100
// into 150, and the amulet doubles that to 300. Renumbering the amulet ends the doubling and
// leaves 1.5 * 15 = 22.5.
TEST_F(ExperienceTest, MultiplierAndDoubleExperienceRaiseTheShare) {
  Item& ring = player.inv[kRing1];
  ring.type = kRing;
  ring.enchant_count = 1;
  ring.enchantments[0] = 1550;
  gain_exp(100, 0);
  EXPECT_DOUBLE_EQ(player.exp, 150);
  Item& amulet = player.inv[kNeck1];
  amulet.type = kNecklace;
  amulet.effect_class = kIntrinsic;
  amulet.effect_number = 23;
  gain_exp(100, 0);
  EXPECT_DOUBLE_EQ(player.exp, 150 + 300);
  amulet.effect_number = 24;  // "Increase Experience" scales a kill to 15%
  gain_exp(100, 0);
  EXPECT_DOUBLE_EQ(player.exp, 450 + 1.5 * 15);
}

// A new level replaces the member's values instead of adding to them, so damage falls from 40 to
// 8. A missile value of 0 marks a member without missiles and stays 0, while any other value here
// is rewritten.
TEST_F(ExperienceTest, AMemberGainsOneLevelPerKillAtItsNewLevelsValues) {
  Creature& m = member(1, 3, 4);
  m.damage = 40;
  m.defence = 40;
  m.missile = 7;
  member(2, 3, 4).missile = 0;
  gain_exp(300000, 1);  // far past several thresholds
  EXPECT_EQ(m.level, 4);
  EXPECT_EQ(m.damage, 8);
  EXPECT_EQ(m.defence, 8);
  EXPECT_EQ(m.missile, 100);
  EXPECT_EQ(m.hp, 36);
  EXPECT_EQ(player.party[2].level, 4);
  EXPECT_EQ(player.party[2].missile, 0);
  EXPECT_TRUE(logged("Member1 leveled"));
  // The experience already held is enough for more levels, but it takes another kill, even one
  // worth 1, to claim the next.
  gain_exp(1, 1);
  EXPECT_EQ(m.level, 5);
}

// Levels below 0 count as 0. Up to level 10 the need is 100 * 2^level, so level 10 needs 102400;
// after that each level multiplies by 1.2, giving 122880 and then 147456.
TEST_F(ExperienceTest, PartyCurveDoublesThenGrowsByAFifth) {
  struct Case {
    int level;
    double exp;
  };
  for (const Case c : {Case{-3, 100}, Case{0, 100}, Case{1, 200}, Case{9, 51200}, Case{10, 102400},
                       Case{11, 122880}, Case{12, 147456}})
    EXPECT_DOUBLE_EQ(needed(c.level), c.exp) << c.level;
}

TEST_F(ExperienceTest, AFightersLevelUpRun) {
  player.sex = 'M';
  player.attr[3] = 17;  // two extra hit points a level, until it rises
  player.max_hp = player.hp = 10;
  set_title();
  EXPECT_STREQ(player.title, "Veteran");
  player.exp = 60000;
  const double thresholds[] = {100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200};
  int levels = 0;
  // The caller compares experience with the threshold; the cap of 50 ends the loop if next_exp
  // should stop rising.
  while (player.exp >= player.next_exp && levels < 50) {
    EXPECT_DOUBLE_EQ(player.next_exp, thresholds[levels]);
    const int hp_before = player.max_hp;
    // Taken before the call, because the same level-up may raise Constitution after the hit points
    // are rolled.
    const int con_bonus = player.attr[3] >= 21 ? 5 : player.attr[3] >= 18 ? 3 : 2;  // it may rise
    // The expected roll is found by replay: note the generator's state, level up, go back to the
    // noted state and roll the same die. This works only while the hit point roll is the first
    // random draw in advancement, so a draw put before it breaks the check. The later state is
    // then restored so that the run goes on as if nothing had been replayed.
    const std::uint32_t before = random_state();
    advancement();
    const std::uint32_t after = random_state();
    set_random_state(before);
    const int gain = u_random(classes[kFighter - 1].hit_points) + con_bonus;
    set_random_state(after);
    EXPECT_EQ(player.max_hp - hp_before, gain) << "level " << player.level;
    EXPECT_TRUE(logged("Gained " + std::to_string(gain) + " Hit Points"));
    ++levels;
  }
  EXPECT_EQ(levels, 10);
  EXPECT_EQ(player.level, 11);
  EXPECT_DOUBLE_EQ(player.next_exp, 102400);
  EXPECT_DOUBLE_EQ(player.exp, 60000) << "levelling never takes experience away";
  EXPECT_EQ(player.hp, player.max_hp);
  EXPECT_EQ(player.max_mana, 0);
  EXPECT_STREQ(player.title, "Swashbuckler");
  // advancement does not look at the experience: 60000 is short of 102400, yet the level is given
  // and the threshold moves on by a fifth.
  advancement();
  EXPECT_DOUBLE_EQ(player.next_exp, 102400 * 1.2);
}

// Keys typed during the fight that brought the level must not run on past
// the news of it: they are thrown away, the keys typed after it are kept.
TEST_F(ExperienceTest, ALevelGainedThrowsAwayTheKeysTypedAhead) {
  // The pause marks where typing stopped. The three keys before it are discarded, and the '6'
  // after it stays queued.
  term.push_keys({'8', '8', 'a', keys::kPause, '6'});
  advancement();
  EXPECT_EQ(player.level, 2);
  EXPECT_EQ(term.keys_discarded(), 3);
  EXPECT_EQ(term.keys_left(), 1u);
  EXPECT_TRUE(logged("Gained a Level !!!"));
}

// The bands are up to 14, 15 to 17, 18 to 20, and 21 upwards, tested at their edges. Attribute and
// hit points are set again for each case because the level-up changes the one and may change the
// other.
TEST_F(ExperienceTest, ConstitutionBonusOfTheHitPoints) {
  struct Case {
    int con;
    int bonus;
  };
  for (const Case c : {Case{3, 1}, Case{14, 1}, Case{15, 2}, Case{17, 2}, Case{18, 3}, Case{20, 3},
                       Case{21, 5}, Case{40, 5}}) {
    player.attr[3] = c.con;
    player.max_hp = 10;
    const std::uint32_t before = random_state();
    advancement();
    const std::uint32_t after = random_state();
    set_random_state(before);
    EXPECT_EQ(player.max_hp - 10, u_random(classes[kFighter - 1].hit_points) + c.bonus) << c.con;
    set_random_state(after);
  }
}

TEST_F(ExperienceTest, AdvanceStatRaisesOneAttributeUpToNinetyNine) {
  for (int a = 1; a <= 6; ++a) player.attr[a] = 99;
  // With everything at the cap, whichever attribute is picked has to stay put.
  for (int i = 0; i < 60; ++i) advance_stat();
  for (int a = 1; a <= 6; ++a) EXPECT_EQ(player.attr[a], 99);

  const char* words[7] = {"", "Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma"};
  player.attr[1] = 120;  // a stored value above the cap comes down to it when picked
  for (int a = 2; a <= 6; ++a) player.attr[a] = 10;
  int rises = 0;
  for (int i = 0; i < 300; ++i) {
    int before[7];
    // Entry 0 is copied along with the six attributes so that the indexes stay the same.
    std::memcpy(before, player.attr, sizeof before);
    // Clearing first ensures that the newest message belongs to this call.
    reset_messages();
    advance_stat();
    for (int a = 1; a <= 6; ++a) {
      if (player.attr[a] == before[a]) continue;
      ++rises;
      // Strength can change only once, from 120 down to 99; later picks of it leave it at the cap
      // and count as no rise.
      EXPECT_EQ(player.attr[a], a == 1 ? 99 : before[a] + 1);
      EXPECT_EQ(newest_message(), std::string("Gained ") + words[a]);
      EXPECT_EQ(msg_clr[kMessageLines - 1], 14);
    }
  }
  EXPECT_GT(rises, 60);  // about 40 in 100
  EXPECT_LT(rises, 180);
}

TEST_F(ExperienceTest, SkillPracticeSlowsAsTheSkillRises) {
  // At level 0 a use is worth 5000 points, so five give 25000. The next fourteen reach 95000, just
  // short of a level, and the twentieth use reaches 100000 and brings the message.
  add_skill(kSkillEdge, 5);
  EXPECT_EQ(player.skill[kSkillEdge], 25000);
  for (int i = 0; i < 14; ++i) add_skill(kSkillEdge, 1);
  EXPECT_EQ(get_skill(kSkillEdge), 0);
  add_skill(kSkillEdge, 1);
  EXPECT_EQ(get_skill(kSkillEdge), 1);
  EXPECT_EQ(newest_message(), "Gained Edge");
  EXPECT_EQ(msg_clr[kMessageLines - 1], 14);

  player.skill[kSkillLore] = kSkillPointsPerLevel;  // level 1: 4,250 a use
  add_skill(kSkillLore, 2);
  EXPECT_EQ(player.skill[kSkillLore], kSkillPointsPerLevel + 8500);

  // However high the skill, a use is still worth at least one point.
  player.skill[kSkillCombat] = 100 * kSkillPointsPerLevel;
  add_skill(kSkillCombat, 1);
  EXPECT_EQ(player.skill[kSkillCombat], 100 * kSkillPointsPerLevel + 1);

  player.skill[kSkillCharm] = 2147483647;  // the points stop at the largest count
  add_skill(kSkillCharm, 1);
  EXPECT_EQ(player.skill[kSkillCharm], 2147483647);

  // Skill numbers run from 1 to 16; on either side of that, practice is ignored and the level
  // reads as 0.
  add_skill(0, 5);
  add_skill(17, 5);
  EXPECT_EQ(get_skill(17), 0);
}

// The counts fit a use that loses 15 percent of its worth with each level. At level 1 it is 4250,
// and 100000 / 4250 = 23.5 rounds up to 24 uses; at level 4 it is about 2610, which takes 39.
TEST_F(ExperienceTest, SkillsUsesAtEachLevel) {
  struct Case {
    int level;
    int uses;
  };
  for (const Case c : {Case{0, 20}, Case{1, 24}, Case{4, 39}, Case{10, 102}}) {
    player.skill[kSkillOracle] = c.level * kSkillPointsPerLevel;
    int uses = 0;
    // The bound on uses turns a skill that stops rising into a failed count instead of an endless
    // loop.
    while (get_skill(kSkillOracle) == c.level && uses < 1000) {
      add_skill(kSkillOracle, 1);
      ++uses;
    }
    EXPECT_EQ(uses, c.uses) << "level " << c.level;
  }
}

// The name and the gain message come from separate texts, so Ranged is announced as "Missile". A
// number without a skill adds no message.
TEST_F(ExperienceTest, SkillNamesAndGainMessages) {
  EXPECT_STREQ(skill_name(kSkillRanged), "Ranged");
  EXPECT_STREQ(skill_gain_text(kSkillRanged), "Gained Missile");
  EXPECT_STREQ(skill_name(kSkillBlunt), "Blunt Weapons");
  EXPECT_STREQ(skill_gain_text(kSkillCombat), "Gained Combat");
  EXPECT_STREQ(skill_name(0), "");
  reset_messages();
  show_gain(99);
  EXPECT_EQ(newest_message(), "");
  show_gain(kSkillRiding);
  EXPECT_EQ(newest_message(), "Gained Riding");
}

Item legacy(int type, int effect_number, int level) {
  Item item{};
  item.type = type;
  item.effect_class = kLegacyItem;
  item.effect_number = effect_number;
  item.level = level;
  item.charges = -1;
  return item;
}

// The growth is judged by the size of the level, and its sign is kept: an item at -1 ends at -10
// with the same power as one that went from 1 to 10. Power is the item's number plus twice the
// level plus half of it: 4 + 20 + 5 = 29.
TEST_F(ExperienceTest, ALegacyDaggerGrowsToTheCharactersLevel) {
  player.level = 10;
  Item dagger = legacy(kDaggerType, 4, 1);
  level_legacy(dagger);
  EXPECT_EQ(dagger.level, 10);
  EXPECT_EQ(dagger.power, 29);
  EXPECT_DOUBLE_EQ(dagger.cost, 2000);
  EXPECT_EQ(dagger.enchant_count, 1);
  EXPECT_EQ(dagger.socket_count, 1);
  for (int code : {dagger.enchantments[0], dagger.sockets[0]}) {
    EXPECT_GE(code / 100, 1);
    EXPECT_LE(code / 100, 21);
  }
  EXPECT_EQ(dagger.enchantments[1], 0);

  Item known = legacy(kDaggerType, 4, -1);
  level_legacy(known);
  EXPECT_EQ(known.level, -10);
  EXPECT_EQ(known.power, 29);

  Item fresh = legacy(kDaggerType, 4, 0);  // level 0 steps to -1 first
  level_legacy(fresh);
  EXPECT_EQ(fresh.level, -10);
}

// A jump from level 1 to 25 still grants what each milestone on the way gives, three enchantments
// and three sockets. Weapon and armour power is number + 3 * level + level / 2 in whole numbers,
// while a helm gets number + level + level / 5. A ring has no such rule and keeps its 9.
TEST_F(ExperienceTest, LegacyValuesByTypeAndEveryMilestoneOnTheWay) {
  player.level = 25;
  struct Case {
    int type;
    int power;
    double cost;
  };
  const Case cases[] = {{kEdgeWeapon, 5 + 75 + 12, 7500}, {kArmour, 5 + 75 + 12, 8750},
                        {kHelm, 5 + 25 + 5, 6250},        {kRing, 9, 0}};
  for (const Case& c : cases) {
    Item item = legacy(c.type, 5, 1);
    item.power = 9;
    level_legacy(item);
    EXPECT_EQ(item.level, 25);
    EXPECT_EQ(item.power, c.power) << c.type;
    EXPECT_DOUBLE_EQ(item.cost, c.cost) << c.type;
    EXPECT_EQ(item.enchant_count, 3);
    EXPECT_EQ(item.socket_count, 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NE(item.enchantments[i], 0);
      EXPECT_NE(item.sockets[i], 0);
    }
  }
  // Only the legacy effect class grows; the same weapon under another class comes back unchanged.
  Item plain = legacy(kEdgeWeapon, 5, 1);
  plain.effect_class = kAttack;
  level_legacy(plain);
  EXPECT_EQ(plain.level, 1);
  EXPECT_EQ(plain.enchant_count, 0);
}

// Bare hands are worth twice the level plus 3, so 23 at level 10. The armour bonus is lost to
// either a shield or body armour, which is why the shield is removed before the armour is tried.
TEST_F(ExperienceTest, MonkBareHandsAndArmour) {
  be(kMonk, 10);
  check_monk_weapon();
  EXPECT_EQ(player.weapon, 23);
  EXPECT_EQ(player.armour, 25);
  player.inv[kShieldSlot].type = kShield;
  check_monk_weapon();
  EXPECT_EQ(player.armour, 0);
  player.inv[kShieldSlot] = Item{};
  player.inv[kArmourSlot].type = kArmour;
  check_monk_weapon();
  EXPECT_EQ(player.armour, 0);

  struct Case {
    int type;
    int weapon;
  };
  // The value depends on the weapon's type as well as its power of 39. The staff comes after a
  // case that leaves 9, so its 0 shows that the field is rewritten and not just left alone.
  for (const Case c : {Case{kDaggerType, 4}, Case{kEdgeWeapon, 4}, Case{kPolearm, 9},
                       Case{kMissile, 9}, Case{kBluntWeapon, 9}, Case{kStaff, 0}}) {
    player.inv[kRightHand].type = c.type;
    player.inv[kRightHand].power = 39;
    check_monk_weapon();
    EXPECT_EQ(player.weapon, c.weapon) << c.type;
  }
}

// Each level puts one full skill level into exactly one of four skills, chosen at random. All
// sixteen are compared, so a rise in any other skill would be caught.
TEST_F(ExperienceTest, AMonksLevelRaisesOneOfHisFightingSkills) {
  be(kMonk, 3);
  for (int i = 0; i < 4; ++i) {
    int before[17];
    std::memcpy(before, player.skill, sizeof before);
    advancement();
    int risen = 0;
    for (int s = 1; s <= 16; ++s) {
      if (player.skill[s] == before[s]) continue;
      ++risen;
      EXPECT_TRUE(s == kSkillEdge || s == kSkillPole || s == kSkillSurvival || s == kSkillCombat) << s;
      EXPECT_EQ(player.skill[s] - before[s], kSkillPointsPerLevel);
    }
    EXPECT_EQ(risen, 1);
  }
  EXPECT_EQ(player.weapon, 2 * 7 + 3) << "bare hands follow the new level";
}

TEST_F(ExperienceTest, ANobleCollectsGoldEachLevel) {
  be(kNoble, 4);
  advancement();
  // Gold starts at 0 after the reset, so the whole sum comes from reaching level 5.
  EXPECT_DOUBLE_EQ(player.gold, 50000);
}

// The level-up stops to ask for a spell, so the handler must be in place before advancement is
// called. One wait means the short prefix and Enter were accepted at once. Mana rises by 5 to 9
// and is filled up to the new maximum.
TEST_F(ExperienceTest, AMageGainsManaAndASpellEachLevel) {
  be(kMage, 1);
  player.max_mana = player.mana = 5;
  int waits = 0;
  std::string chosen;
  learn_first_listed(waits, chosen);
  advancement();
  EXPECT_EQ(waits, 1);
  EXPECT_GE(player.max_mana, 10);
  EXPECT_LE(player.max_mana, 14);
  EXPECT_EQ(player.mana, player.max_mana);
  EXPECT_TRUE(logged("Gained " + std::to_string(player.max_mana - 5) + " Mana Points"));
  ASSERT_NE(player.spell_known[1], 0);
  EXPECT_EQ(chosen, spells[player.spell_known[1]].name);
  EXPECT_DOUBLE_EQ(player.next_exp, 400);
}

TEST_F(ExperienceTest, APaladinsFirstManaAndSpellComeAtLevelNine) {
  be(kPaladin, 7);
  // An unchanged count of keys read proves that level 8 opened no spell list; the handler is
  // installed only for the level that does.
  const long keys = term.keys_read();
  advancement();
  EXPECT_EQ(player.level, 8);
  EXPECT_EQ(player.max_mana, 0);
  EXPECT_EQ(term.keys_read(), keys);
  int waits = 0;
  std::string chosen;
  learn_first_listed(waits, chosen);
  advancement();
  EXPECT_EQ(waits, 1);
  EXPECT_GE(player.max_mana, 5);
  EXPECT_LE(player.max_mana, 9);
  ASSERT_NE(player.spell_known[1], 0);
  EXPECT_EQ(chosen, spells[player.spell_known[1]].name);
}

TEST_F(ExperienceTest, ClassChangesOpenAtTheirLevels) {
  struct Case {
    int from;
    int level;
    int to;
    bool open;
  };
  // Each change is tried at the last level that refuses it and the first that allows it. The last
  // two cases show that a high level does not help a class from which the change is not open.
  const Case cases[] = {{kFighter, 15, kCavalier, false}, {kFighter, 16, kCavalier, true},
                        {kDruid, 30, kHierophant, false}, {kDruid, 31, kHierophant, true},
                        {kCleric, 22, kNoble, false},     {kCleric, 23, kNoble, true},
                        {kFighter, 60, kNoble, false},    {kMage, 90, kHierophant, false}};
  for (const Case& c : cases) {
    be(c.from, c.level);
    EXPECT_EQ(check_class_change(c.to), c.open) << c.from << " at " << c.level << " to " << c.to;
  }
}

TEST_F(ExperienceTest, NobilityIsOfferedUntilAccepted) {
  be(kCleric, 22);
  const long keys = term.keys_read();
  check_noble();
  EXPECT_EQ(term.keys_read(), keys) << "not due: no question";

  // check_noble tests the level reached, so the character is brought to 23 by a real level-up,
  // which also makes the Cleric pick a spell.
  player.next_exp = 0;  // the level that opens the offer
  int waits = 0;
  std::string chosen;
  learn_first_listed(waits, chosen);
  advancement();
  ASSERT_EQ(player.level, 23);
  // The spell handler would answer an empty queue with letters from whatever is on the screen, so
  // an idle one takes its place before the question is asked.
  term.set_exhaustion_handler([](HeadlessTerminal&) {});
  clrscr();
  // A 'y' typed before the question came up is thrown away unseen; the
  // answer is read after it.
  term.push_keys({'y', keys::kPause, 'x', kEnter, 'n'});
  check_noble();
  EXPECT_EQ(row(5).substr(24, 30), "You have been offered Nobility");
  EXPECT_EQ(row(7).substr(24, 21), "Do you accept (Y/N) ?");
  EXPECT_EQ(player.class_id, kCleric);
  // Nothing is left over: 'x' and Enter were read and passed over, and 'n' ended the question.
  EXPECT_EQ(term.keys_left(), 0u);

  // Refusing does not close the offer; the next call asks again, and a capital letter is accepted
  // too.
  term.push_keys({keys::kPause, 'Y'});
  check_noble();
  EXPECT_EQ(player.class_id, kNoble);
  EXPECT_EQ(player.level, 1);
}

}  // namespace
