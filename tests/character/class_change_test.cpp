/*
 * Runs each class-change routine on the same prepared Fighter and checks what is replaced and what
 * survives. seasoned_fighter rebuilds the global player and the routine then edits it in place, so
 * the rebuild has to come first. The parameterised suite covers the rules shared by the four
 * routines; the plain tests cover the Cavalier's extra gains and the lookup of a class by flag.
 */
#include "character/class_change.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "character/experience.h"
#include "data/records.h"
#include "data/state.h"

namespace {

// A level-14 female Fighter with some experience, skills, gold and a soul.
void seasoned_fighter() {
  reset_state();
  std::strcpy(player.name, "Brannagh");
  player.sex = 'F';
  player.class_id = 1;
  player.level = 14;
  player.exp = 48000;
  player.next_exp = 52000;
  std::strcpy(player.title, "Swordmistress");
  player.align = 77;
  player.gold = 250;
  player.attr[1] = 19;
  player.max_hp = 90;
  // Skills count from 1. At 100000 points a level, 130000 is level 1 with part of the next, so a
  // routine that rounded or cleared the points would show.
  for (int n = 1; n <= kSkillCount; ++n) player.skill[n] = 130000;
}

struct Change {
  const char* routine;
  void (*run)();
  int to;
  double first_step;
  const char* title;
  // Alignment expected afterwards: the Fighter starts at 77, which the assassin routine sets to 0
  // and the other three leave alone.
  int align;
};

class ClassChange : public testing::TestWithParam<Change> {};

TEST_P(ClassChange, StartsOverAtLevelOneOfTheNewClass) {
  const Change& change = GetParam();
  seasoned_fighter();
  change.run();
  EXPECT_EQ(player.class_id, change.to);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.exp, 0);
  EXPECT_EQ(player.next_exp, change.first_step);
  EXPECT_STREQ(player.title, change.title);
  EXPECT_EQ(player.align, change.align);
  // What the character is made of stays.
  EXPECT_EQ(player.attr[1], 19);
  EXPECT_EQ(player.max_hp, 90);
  EXPECT_STREQ(player.name, "Brannagh");
}

INSTANTIATE_TEST_SUITE_P(
    Routines, ClassChange,
    testing::Values(Change{"assassin", make_assassin, 8, 100000, "Bravo", 0},
                    Change{"cavalier", make_c, 10, 500000, "Lancer", 77},
                    Change{"hierophant", make_h, 9, 500000, "Mystic", 77},
                    Change{"noble", make_n, 11, 1000000, "Gentlewoman", 77}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.routine); });

TEST(ClassChangeExtras, TheCavalierGainsFiveLevelsInHisFourSkillsGoldAndHisSalary) {
  seasoned_fighter();
  player.salary_paid = 'N';
  make_c();
  for (int n = 1; n <= kSkillCount; ++n) {
    const bool cavalier_skill =
        n == kSkillEdge || n == kSkillPole || n == kSkillRiding || n == kSkillCombat;
    // Five levels are 500000 points, added to what is there: 130000 becomes 630000.
    EXPECT_EQ(player.skill[n], cavalier_skill ? 630000 : 130000) << "skill " << n;
  }
  EXPECT_EQ(player.gold, 1250);
  EXPECT_EQ(player.salary_paid, 'Y');
}

TEST(ClassChangeExtras, OnlyTheCavalierTouchesSkillsAndGold) {
  for (void (*run)() : {make_assassin, make_h, make_n}) {
    seasoned_fighter();
    run();
    EXPECT_EQ(player.skill[kSkillEdge], 130000);
    EXPECT_EQ(player.gold, 250);
    EXPECT_EQ(player.salary_paid, 0);
  }
}

TEST(ClassChangeExtras, TheLastClassCarryingTheFlagIsChosen) {
  // Eight classes may be taken at creation; the Enchanter is the last of them.
  EXPECT_EQ(class_with_flag(kChoosable), 12);
  // Protection from the third circle is the Hierophant's alone.
  EXPECT_EQ(class_with_flag(kProtect3), 9);
  // No class has this bit, and 0 is free to mean none because class numbers start at 1.
  EXPECT_EQ(class_with_flag(1 << 20), 0);
}

}  // namespace
