#include "overland/time_and_months.h"

#include <algorithm>

#include "character/experience.h"
#include "data/state.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

constexpr double kMonthlyRate = 0.005;

struct StepCost {
  int code;
  int on_foot, riding;
};

constexpr StepCost kSlowTerrain[] = {
    {2, 80, 52},    // forest
    {3, 180, 120},  // mountains
    {6, 100, 60},   // swamp
    {8, 80, 52},    // desert
    {9, 120, 80},   // hills
};

int code_under_player() {
  const int x = player.pos_x, y = player.pos_y;
  if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize) return 0;
  return player.map[x][y];
}

// One full hour: a point of nourishment, and midnight starts a new day.
void pass_hour() {
  ++player.hour;
  if (player.health > 0) --player.health;
  if (player.hour < 24) return;
  player.hour = 0;
  ++player.day;
  if (player.day >= 32) new_month();
}

constexpr double kMostInterestCounted = 1e15;

void pay_interest() {
  const double interest = player.bank * kMonthlyRate;
  player.bank_interest = interest;
  player.bank += interest;
  // A fortune beyond what the counter holds is still counted, up to its top.
  count_up(stats.interest_earned, static_cast<long long>(std::min(interest, kMostInterestCounted)));
}

void charge_house(House& house) {
  house.interest = house.principal * kMonthlyRate;
  house.principal += house.interest;
  const double due = house.payment < house.principal ? house.payment : house.principal;
  if (player.bank >= due) {
    player.bank -= due;
    house.principal -= due;
    return;
  }
  house.site[0] = 0;
  msg("House repossessed!!!", 12);
}

}  // namespace

int step_minutes(int code, bool riding, bool flying) {
  if (flying) return 20;
  for (const StepCost& cost : kSlowTerrain)
    if (cost.code == code) return riding ? cost.riding : cost.on_foot;
  return riding ? 40 : 60;
}

void take_time() {
  if (player.mount != 0 && u_random(25) == 5) add_skill(kSkillRiding, 1);
  const int minutes = step_minutes(code_under_player(), player.mount != 0, player.winged != 0);
  // The clock's fields are bytes: count in an int so a long step cannot wrap.
  int minute = player.minute + minutes;
  while (minute >= 60) {
    minute -= 60;
    player.minute = static_cast<byte>(minute);
    pass_hour();
  }
  player.minute = static_cast<byte>(minute);
  // The panel shows the clock as it stands after the whole step.
  show_side();
}

void new_month() {
  player.day -= 31;
  ++player.month;
  // The pawn shops restock here once they trade.
  pay_interest();
  for (House& house : player.house)
    if (house.site[0] != 0) charge_house(house);
  if (player.month >= 13) {
    ++player.age;
    player.month = 1;
    player.salary_paid = 'N';
  }
}
