#include "towns/price_factor.h"

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

constexpr double kNobleDiscount = 0.2;

// Charisma bands: up to 7, 11, 14, 16, 18, 20, 23, and above.
constexpr int kBandTops[7] = {7, 11, 14, 16, 18, 20, 23};

double by_charisma(int charisma, const double (&steps)[8]) {
  int band = 0;
  while (band < 7 && charisma > kBandTops[band]) ++band;
  return steps[band];
}

double finish(double factor) {
  factor -= get_skill(kSkillCharm) / 100;
  if (class_has(kNobleFlag)) factor -= kNobleDiscount;
  return factor < kLeastPriceFactor ? kLeastPriceFactor : factor;
}

}  // namespace

double shop_price_factor() {
  static constexpr double kSteps[8] = {0.08, 0.05, 0.01, 0, -0.02, -0.03, -0.05, -0.1};
  const double start = player.sex == 'F' ? 0.95 : 1.0;
  return finish(start + by_charisma(get_chr(), kSteps));
}

double pawn_price_factor() {
  static constexpr double kSteps[8] = {0.16, 0.1, 0.06, 0, -0.08, -0.12, -0.15, -0.2};
  const double start = player.sex == 'F' ? 0.9 : 1.0;
  return finish(start + by_charisma(player.attr[6], kSteps));
}
