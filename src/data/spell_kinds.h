// What casting a spell does beyond its heal and food parts: the kind stored
// in its record, with the record's value as the kind's parameter.
#pragma once

enum SpellKind : int {
  kSpellHealing = 0,      // nothing beyond the heal and food parts
  kSpellBlink = 1,        // a blink, then protection (nothing in a fight)
  kSpellProtection = 2,   // protection of `value` for a while
  kSpellTouch = 3,
  kSpellBolt = 4,         // one missile of `value`
  kSpellTeleport = 5,     // nothing
  kSpellSleep = 6,
  kSpellEffect = 7,       // the numbered effect in the low byte of `value`
  kSpellFear = 8,
  kSpellBolts9 = 9,
  kSpellBlind = 10,
  kSpellArea25 = 11,
  kSpellDrain = 12,
  kSpellArea49 = 13,
  kSpellSuper = 14,
  kSpellEnchant = 15,     // `value` is a bonus code
  kSpellTableEnd = 999,
};
