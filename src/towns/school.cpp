#include "towns/school.h"

#include <optional>

#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "towns/service_basics.h"
#include "towns/service_screen.h"

namespace {

void draw_school(const char* name) {
  service_welcome(name);
  textcolor(14);
  gotoxy(5, 3);
  txt_writeln("1> Archery               5,000   9> Medical Practices          7,500");
  txt_writeln("    2> Edge Weaponry         5,000  10> Alchemy                    9,750");
  txt_writeln("    3> Pole Weaponry         5,000  11> Horsemanship               2,500");
  txt_writeln("    4> Hunting               4,000  12> Nautical Navigation        4,500");
  txt_writeln("    5> Scouting              3,500  13> Psychic Awareness         25,000");
  txt_writeln("    6> Communication         2,500  14> Public Relations           3,250");
  txt_writeln("    7> Magical Incantation  20,000  15> Wilderness Survival        3,500");
  txt_writeln("    8> The Art of Wizardry  20,000  16> Combat Techniques          5,000");
  show_gold_line(14);
}

std::optional<int> ask_course() {
  write_colored(15, 17, 10, "Which course would you like to take (0 to leave) ?        ");
  const std::optional<int> course = read_whole_number(66, 17, 15);
  blank_rows(17, 22, 10, 58);
  return course;
}

}  // namespace

double course_price(int course) {
  static constexpr double kPrices[kCourseCount + 1] = {
      0, 5000, 5000, 5000, 4000, 3500, 2500, 20000, 20000,
      7500, 9750, 2500, 4500, 25000, 3250, 3500, 5000};
  if (course < 1 || course > kCourseCount) return -1;
  return kPrices[course];
}

bool take_course(int course) {
  if (!pay(course_price(course))) return false;
  count_up(stats.courses_taken);
  player.skill[course] += kSkillPointsPerLevel;
  return true;
}

void school(const char* name) {
  draw_school(name);
  for (;;) {
    const std::optional<int> course = ask_course();
    if (!course) continue;  // a line that is not a number buys nothing
    if (*course == 0) return;
    if (course_price(*course) < 0) continue;
    if (!take_course(*course)) {
      write_colored(15, 19, 12, "But you do not have enough gold for that course!");
      continue;
    }
    write_colored(15, 19, 15, "Course Taken!!");
    delay(1000);
    draw_school(name);
  }
}
