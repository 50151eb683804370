/*
 * Recognises the attack spells and hands each to its own routine. The value goes along as
 * strength, except to sleep, fear and blind, which take none.
 */
#include "combat/spell_attacks.h"

#include "combat/missiles.h"
#include "combat/monster_spells.h"
#include "data/spell_kinds.h"

// Keep this list equal to the cases of cast_attack_kind: a kind named only here would count as an
// attack yet do nothing.
bool is_attack_kind(int kind) {
  switch (kind) {
    case kSpellTouch: case kSpellBolt: case kSpellSleep: case kSpellFear: case kSpellBolts9:
    case kSpellBlind: case kSpellArea25: case kSpellDrain: case kSpellArea49: case kSpellSuper:
      return true;
    default:
      return false;
  }
}

void cast_attack_kind(int kind, int value) {
  switch (kind) {
    case kSpellTouch: touch(value); break;
    case kSpellBolt: missile(value); break;
    case kSpellSleep: do_sleep(); break;
    case kSpellFear: fear(); break;
    case kSpellBolts9: missile9(value); break;
    case kSpellBlind: blind(); break;
    case kSpellArea25: area25(value); break;
    case kSpellDrain: drain(value); break;
    case kSpellArea49: area49(value); break;
    case kSpellSuper: super(value); break;
    default: break;
  }
}
