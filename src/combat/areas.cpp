// The area attacks: every monster in a square around the character.
#include <algorithm>

#include "combat/combat_targets.h"
#include "combat/missiles.h"
#include "combat/strike.h"
#include "data/state.h"

namespace {

StrikeRule unpractised_strike(const Creature& m) {
  StrikeRule rule = magic_strike(m);
  rule.skill = 0;
  rule.kill = KillPay::kDirect;
  return rule;
}

// The square of half-width r about the character, held inside the grid.
void strike_square(int r, int power, StrikeRule (*rule_for)(const Creature&)) {
  const int cx = std::clamp(player.pos_x, r, 100 - r);
  const int cy = std::clamp(player.pos_y, r, 100 - r);
  for (int x = cx - r; x <= cx + r; ++x)
    for (int y = cy - r; y <= cy + r; ++y) strike_cell(x, y, power, rule_for);
}

}  // namespace

void area9(int power) { strike_square(1, power, magic_strike); }
void area25(int power) { strike_square(2, power, magic_strike); }
void area49(int power) { strike_square(3, power, unpractised_strike); }
