/*
 * Plays one visit to the guild: a member goes to pay_day, and anyone else is judged by admission
 * and may be offered membership. The decisions are made in draw_salary and admission, while the
 * other functions turn their results into messages. Of those two, draw_salary also changes the
 * character.
 */
#include "towns/cavalier_guild.h"

#include <cstdio>

#include "character/attributes.h"
#include "character/class_change.h"
#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "towns/service_basics.h"

namespace {

constexpr int kPayMonth = 1;

// Looks for the exact pair of the present class and the target; a from of 99 ends the table.
bool change_exists(int to) {
  for (int i = 0; i < class_changes_records && class_changes[i].from != 99; ++i)
    if (class_changes[i].from == player.class_id && class_changes[i].to == to) return true;
  return false;
}

void press_any_key(int column) {
  write_colored(column, 6, 14, "Press any key to continue");
  readkey();
}

void pay_day() {
  // Used for the message alone and must match the sum draw_salary adds: level 12 gives 12,000.
  const double salary = player.level * kSalaryPerLevel;
  char line[64];
  switch (draw_salary()) {
    case Payday::kPaid:
      std::snprintf(line, sizeof line, "Salary of %.0f Gold Paid", salary);
      write_colored(18, 4, 10, line);
      break;
    case Payday::kAlreadyPaid:
      write_colored(18, 4, 10, "You have already been paid this year!!");
      break;
    case Payday::kWrongMonth:
      write_colored(18, 4, 10, "Paychecks are only issued the first month of the year!!");
      break;
  }
  press_any_key(18);
}

void offer_membership() {
  write_colored(22, 4, 10, "Do you wish to join the Cavaliers ? ");
  const int key = readkey();
  // Any other key declines, and the visit ends without a change.
  if (key != 'Y' && key != 'y') return;
  make_c();
  write_colored(22, 4, 10, "Welcome into the Brotherhood of the Cavaliers");
  delay(1000);
}

}  // namespace

// The month is tested first, so outside month 1 the answer is kWrongMonth even if the salary was
// drawn. The mark set with the payment blocks a second one for as long as it stays 'Y'.
Payday draw_salary() {
  if (player.month != kPayMonth) return Payday::kWrongMonth;
  if (player.salary_paid == 'Y') return Payday::kAlreadyPaid;
  player.gold += player.level * kSalaryPerLevel;
  player.salary_paid = 'Y';
  return Payday::kPaid;
}

// The order matters: a class number of 0 means no class carries the flag, and it must be ruled out
// before the number is used in the two later checks.
Admission admission() {
  const int cavalier_class = class_with_flag(kCavalierFlag);
  if (cavalier_class == 0) return Admission::kNoGuild;
  if (!change_exists(cavalier_class)) return Admission::kNotPermitted;
  if (!check_class_change(cavalier_class)) return Admission::kNotYetWorthy;
  return Admission::kWelcome;
}

void cavalier(const char* name) {
  service_welcome(name);
  if (class_has(kCavalierFlag)) {
    pay_day();
    return;
  }
  switch (admission()) {
    // This case leaves at once, without a message or a wait for a key.
    case Admission::kNoGuild:
      return;
    case Admission::kNotPermitted:
      write_colored(14, 4, 10, "Your class is not permitted into the Cavalier's Guild");
      press_any_key(14);
      return;
    case Admission::kNotYetWorthy:
      write_colored(22, 4, 10, "You have not yet proven your worth!!");
      press_any_key(22);
      return;
    case Admission::kWelcome:
      offer_membership();
      return;
  }
}
