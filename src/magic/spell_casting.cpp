// Casting a spell, from the map and on the battlefield.
#include "magic/spell_casting.h"

#include <algorithm>

#include "character/attributes.h"
#include "combat/spell_attacks.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/side_panel.h"
#include "dungeon/teleports.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "magic/effects.h"
#include "magic/item_use.h"
#include "magic/spell_book.h"
#include "data/spell_kinds.h"

namespace {

// Every spell kind works; a kind beyond the table's does nothing and costs
// no mana.
bool castable_kind(int kind) {
  return kind == kSpellHealing || kind == kSpellBlink || kind == kSpellProtection || kind == kSpellTeleport ||
         kind == kSpellEffect || kind == kSpellEnchant || is_attack_kind(kind);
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

bool in_fight() { return in_arena == 'Y'; }

// On the battlefield a ward lasts a random while by the spell's level, and
// there is nowhere to blink to.
void work_spell(const Spell& s) {
  switch (s.kind) {
    case kSpellBlink:
      if (in_fight()) break;
      do_blink();
      protect(s);
      break;
    case kSpellProtection:
      if (!in_fight()) {
        protect(s);
        break;
      }
      player.effect[kProtectTurns] = u_random(8 * s.level);
      player.effect[kProtectAmount] = s.value;
      break;
    case kSpellEffect:
      special(s.value);
      break;
    case kSpellEnchant:
      enchant(s.value, player.level < 13 ? 1 : player.level > 24 ? 3 : 2);
      break;
    default:
      cast_attack_kind(s.kind, s.value);
      break;
  }
}

}  // namespace

void cast_spell(int n) {
  const int s = castspell(n);
  const bool known = s > 0 && s < spells_records && spells[s].kind != kSpellTableEnd;
  if (!known || player.mana < mana_cost(spells[s].cost)) {
    if (in_fight()) prompt("Not enough Mana!!");
    else msg("Not enough Mana!!", 14);
  } else if (castable_kind(spells[s].kind)) {
    player.mana -= mana_cost(spells[s].cost);
    heal_and_feed(spells[s]);
    work_spell(spells[s]);
  }
  show_side();
}
