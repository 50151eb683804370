/*
 * Checks the school's courses by direct calls, which test skill, gold and the count of courses
 * taken, and by a whole visit driven by queued lines. The fixture resets the game state before
 * each test, so skills and the count start at zero unless a test sets them.
 */
#include "towns/school.h"

#include "data/state.h"
#include "service_fixture.h"

namespace {

using SchoolTest = ServiceTest;

TEST_F(SchoolTest, ACourseRaisesItsSkillByExactlyOneLevelForExactlyItsFee) {
  const struct {
    int course;
    double fee;
  } courses[] = {{1, 5000}, {4, 4000}, {7, 20000}, {10, 9750}, {13, 25000}, {16, 5000}};
  for (const auto& c : courses) {
    // The uneven start value shows that a course adds 100000 and does not round to a whole level.
    player.skill[c.course] = 123456;
    player.gold = c.fee;
    const int taken = stats.courses_taken;
    ASSERT_TRUE(take_course(c.course)) << c.course;
    EXPECT_EQ(player.skill[c.course], 223456) << c.course;
    EXPECT_EQ(player.gold, 0) << c.course;
    EXPECT_EQ(stats.courses_taken, taken + 1) << c.course;
  }
}

TEST_F(SchoolTest, NoCourseWithoutTheFeeOrOutsideTheList) {
  player.gold = 4999;
  EXPECT_FALSE(take_course(1));
  EXPECT_EQ(player.skill[1], 0);
  EXPECT_EQ(player.gold, 4999);
  EXPECT_EQ(stats.courses_taken, 0);
  EXPECT_LT(course_price(0), 0);
  EXPECT_LT(course_price(17), 0);
}

TEST_F(SchoolTest, AVisitTakesOnlyWholeNumbersOfTheList) {
  player.gold = 6000;
  line("");    // nothing typed: no course, not the last one again
  line("17");
  line("x9");
  line("9");   // 7,500: too dear
  // Runs once the queued lines are used up, so row 19 still holds the answer to the refused 9.
  // Course 11 then takes 2500 of the 6000.
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(row(19), std::string(14, ' ') + "But you do not have enough gold for that course!");
    line("11");
    line("0");
  });
  school("Radon Academy");
  EXPECT_EQ(player.gold, 3500);
  EXPECT_EQ(player.skill[11], 100000);
  EXPECT_EQ(player.skill[9], 0);
  EXPECT_EQ(stats.courses_taken, 1);
}

}  // namespace
