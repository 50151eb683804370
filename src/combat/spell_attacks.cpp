#include "combat/spell_attacks.h"

#include "combat/missiles.h"
#include "combat/monster_spells.h"

namespace {

enum AttackKind : int {
  kTouch = 3,
  kBolt = 4,
  kSleep = 6,
  kFear = 8,
  kBurstBolt = 9,
  kBlind = 10,
  kArea25 = 11,
  kDrain = 12,
  kArea49 = 13,
  kGreatBurst = 14,
};

}  // namespace

bool is_attack_kind(int kind) {
  switch (kind) {
    case kTouch: case kBolt: case kSleep: case kFear: case kBurstBolt: case kBlind:
    case kArea25: case kDrain: case kArea49: case kGreatBurst:
      return true;
    default:
      return false;
  }
}

void cast_attack_kind(int kind, int value) {
  switch (kind) {
    case kTouch: touch(value); break;
    case kBolt: missile(value); break;
    case kSleep: do_sleep(); break;
    case kFear: fear(); break;
    case kBurstBolt: missile9(value); break;
    case kBlind: blind(); break;
    case kArea25: area25(value); break;
    case kDrain: drain(value); break;
    case kArea49: area49(value); break;
    case kGreatBurst: super(value); break;
    default: break;
  }
}
