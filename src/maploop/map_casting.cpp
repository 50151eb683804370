// Casting a spell from the map.
#include <algorithm>

#include "character/attributes.h"
#include "data/state.h"
#include "data/tables.h"
#include "maploop/map_commands.h"
#include "view/side_panel.h"
#include "dungeon/teleports.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "magic/effects.h"
#include "magic/item_use.h"
#include "magic/spell_book.h"
#include "data/spell_kinds.h"

namespace {

// Spell kinds whose working the game has so far: nothing beyond the healing
// and food (0, 5), the blink with protection (1), the protection (2), a
// numbered effect (7) and the enchanting (15). The others strike, sleep,
// frighten, blind or drain, and come with the fights; such a spell is not
// cast yet, so it costs no mana.
bool castable_kind(int kind) {
  return kind == kSpellHealing || kind == kSpellBlink || kind == kSpellProtection || kind == kSpellTeleport ||
         kind == kSpellEffect || kind == kSpellEnchant;
}

void protect(const Spell& s) {
  player.effect[kProtectTurns] = 8 * player.level;
  player.effect[kProtectAmount] = s.value;
}

void heal_and_feed(const Spell& s) {
  if (s.heal != 0) {
    const int gain = std::max(u_random(s.heal) + 1, static_cast<int>(0.3 * s.heal));
    player.hp = std::min(player.hp + gain, std::max(player.hp, get_mhp()));
  }
  if (s.food != 0)
    player.health = static_cast<byte>(std::min(player.health + u_random(s.food) + 1, 100));
}

void work_spell(const Spell& s) {
  switch (s.kind) {
    case kSpellBlink:
      do_blink();
      protect(s);
      break;
    case kSpellProtection:
      protect(s);
      break;
    case kSpellEffect:
      special(s.value);
      break;
    case kSpellEnchant:
      enchant(s.value, player.level < 13 ? 1 : player.level > 24 ? 3 : 2);
      break;
    default:
      break;
  }
}

}  // namespace

void cast_spell(int n) {
  const int s = castspell(n);
  const bool known = s > 0 && s < spells_records && spells[s].kind != kSpellTableEnd;
  if (!known || player.mana < mana_cost(spells[s].cost)) {
    msg("Not enough Mana!!", 14);
  } else if (castable_kind(spells[s].kind)) {
    player.mana -= mana_cost(spells[s].cost);
    heal_and_feed(spells[s]);
    work_spell(spells[s]);
  }
  show_side();
}
