#include "overland/time_and_months.h"

#include "character/experience.h"
#include "data/state.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "towns/money.h"
#include "towns/pawn_stock.h"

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

// The account grows by its interest up to the most it may hold.
void pay_interest() {
  double interest = player.bank * kMonthlyRate;
  if (!(interest > 0)) interest = 0;
  if (player.bank + interest > kGoldLimit) interest = kGoldLimit - player.bank;
  if (interest < 0) interest = 0;
  player.bank_interest = interest;
  player.bank += interest;
  count_gold(stats.interest_earned, interest);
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
  new_pawn();
  pay_interest();
  for (House& house : player.house)
    if (house.site[0] != 0) charge_house(house);
  if (player.month >= 13) {
    ++player.age;
    player.month = 1;
    player.salary_paid = 'N';
  }
}
