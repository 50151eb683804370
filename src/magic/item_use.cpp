/*
 * Turns the use of one item into changes to the character, the statistics or another item.
 * perform_effect is the way in: it counts trophies, heals and feeds, then takes one branch by
 * effect class, so one item can nourish and also cast something. The caller spends the charge
 * beforehand, because a count of 0 on entry marks the item as used up. Enchanting and gem setting
 * open the inventory for a second item and write into it through the returned pointer. The helpers
 * work on the shared player and stats records.
 */
#include "magic/item_use.h"

#include <algorithm>
#include <cstdio>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/missiles.h"
#include "combat/monster_death.h"
#include "combat/monster_spells.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "dungeon/teleports.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "magic/effects.h"
#include "ui/message_panel.h"
#include "scores/damage_statistics.h"

namespace {

constexpr int kUsedByType = 8;
constexpr int kUsedByLink = 9;
constexpr int kUsedLinkBits = 36;
constexpr int kTrophyEnd = 998;
constexpr int kMostEnchantments = 3;
constexpr int kHealthCeiling = 255;  // nourishment is a byte

void count_use_trophies(const Item& item) {
  // The table ends at the first kind above 998 or at the record count, whichever comes first. One
  // use may advance several trophies.
  for (int i = 0; i < trophies_records && trophies[i].kind <= kTrophyEnd; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind == kUsedByType && t.p[0] == item.type) count_up(stat_counter(stats, t.p[2]));
    if (t.kind == kUsedByLink && t.p[0] == item.link) count_up(stat_counter(stats, t.p[2]));
    // A trophy may name a second link in p[3] with its own counter in p[5]; 0 there means it has
    // none.
    if (t.kind == kUsedByLink && t.p[3] > 0 && t.p[3] == item.link) count_up(stat_counter(stats, t.p[5]));
    if (t.kind == kUsedLinkBits && item.link >= t.p[0] && item.link <= t.p[1] &&
        item.link - t.p[0] < 32) {
      int& counter = stat_counter(stats, t.p[2]);
      // The counter is a set of bits, one for each link in the range. With p[0] = 200, link 203
      // sets bit 3, which adds 8 the first time and nothing on repeats. The limit of 32 keeps the
      // shift within the word, and the unsigned type allows for bit 31.
      counter = static_cast<int>(static_cast<unsigned>(counter) | (1u << (item.link - t.p[0])));
    }
  }
}

void heal(const Item& item) {
  // At full health the amount is not rolled and no medicine is practised.
  if (item.heal == 0 || player.hp >= get_mhp()) return;
  player.hp = std::min(player.hp + effect_amount(item.heal), get_mhp());
  if (item.type == kPotion) add_skill(kSkillMedicine, 1);
}

void nourish(const Item& item) {
  if (item.nourish == 0 || player.health > 99) return;
  const int fed = player.health + effect_amount(item.nourish);
  // Clamped before it is narrowed to a byte: 90 + 200 gives 255, where a plain cast would wrap 290
  // round to 34.
  player.health = static_cast<byte>(std::clamp(fed, 0, kHealthCeiling));
}

// Overwrites both values, unlike the protection effect, which adds to the turns.
void protect(int turns, int amount) {
  player.effect[kProtectTurns] = turns;
  player.effect[kProtectAmount] = amount;
}

void harm(int most) {
  // A limit of 0 or less skips the roll; the message then reports 0 damage.
  const int d = most > 0 ? u_random(most) : 0;
  char line[40];
  std::snprintf(line, sizeof line, "Took %d damage", d);
  msg(line, 12);
  note_harm("a harmful item");
  stats_take_damage(d);
  player.hp -= d;
}

void summon_item(int link) {
  const Item* found = find_linked_item(link);
  // An unknown link leaves before saveScreen, so each save is matched by a restore.
  if (found == nullptr) return;
  saveScreen();
  Item selection{};
  inventory(found, selection);
  restoreScreen();
}

void restore_mana(int value) {
  if (player.mana < get_mmana()) player.mana += effect_amount(value);
}

bool enchantable_type(int type) {
  switch (type) {
    case kEdgeWeapon: case kArmour: case kRing: case kNecklace: case kRobe: case kBoots:
    case kHelm: case kShield: case kPolearm: case kMissile: case kDaggerType: case kBluntWeapon:
      return true;
    default:
      return false;
  }
}

void redraw_map_screen() {
  graphmode();
  show_map();
  show_sm_map();
  show_side();
  show_player();
  show_messages();
}

// An attack wand or staff: its effect number names the attack, its power
// the strength.
void attack_with(const Item& item) {
  switch (item.effect_number) {
    case 1: touch(item.power); break;
    case 2: missile(item.power); break;
    case 3: area9(item.power); break;
    case 4: area25(item.power); break;
    case 5: missile9(item.power); break;
    default: break;
  }
}

}  // namespace

int effect_amount(int value) {
  // A value of 20 gives 10 to 19, while -20 gives exactly 20.
  if (value > 0) return value / 2 + u_random(value / 2);
  return -value;
}

void perform_effect(Item& item) {
  // Must come before the next lines: trophies compare the item's type, which becomes 0 when no
  // charge is left.
  count_use_trophies(item);
  if (item.effect_class == kPoisonEffect) count_up(stats.times_poisoned);
  // Clearing the type does not stop the effect, since the switch below goes by effect_class.
  if (item.charges == 0) item.type = 0;
  heal(item);
  nourish(item);
  switch (item.effect_class) {
    case kArmourEffect: protect(8 * player.level, item.effect_number); break;
    case kPoisonEffect:
      player.effect[kPoison] += u_random(5 * player.difficulty + player.dlevel / 3);
      break;
    case kAttack: attack_with(item); break;
    case kFearEffect: fear(); break;
    case kSleepEffect: do_sleep(); break;
    case kTeleportation: teleport(); break;
    // Only the low byte selects the effect, so 258 calls number 2.
    case kSpecialEffect: special(item.effect_number & 0xFF); break;
    // The effect number sets both length and strength: 3 gives 24 turns of amount 3.
    case kBless: protect(8 * item.effect_number, item.effect_number); break;
    case kHarm: harm(item.effect_number); break;
    case kSummonItem: summon_item(item.effect_number); break;
    case kManaEffect: restore_mana(item.effect_number); break;
    case kGem: socket_item(item); break;
    case kEnchanting: enchant(item.effect_number, kMostEnchantments); break;
    default: break;
  }
}

void enchant(int code, int limit) {
  Item selection{};
  Item* target = inventory(nullptr, selection);
  if (target == nullptr || !enchantable_type(target->type)) {
    redraw_map_screen();
    return;
  }
  const int count = target->enchant_count;
  // The count is also the index of the next entry, so it has to be 0 to 2 before the write. A
  // limit of 1 accepts only an item with no enchantment yet; a limit above 3 gains nothing.
  if (target->effect_class == kLegacyItem || count >= kMostEnchantments || count >= limit ||
      count < 0) {
    // The redraw comes first, so that the message is not wiped by it.
    redraw_map_screen();
    msg("Fizzle. . .", 4);
    show_messages();
    return;
  }
  target->enchantments[count] = code;
  target->enchant_count = count + 1;
  count_up(stats.items_enchanted);
  redraw_map_screen();
}

void socket_item(Item& gem) {
  const int code = gem.effect_number;
  Item selection{};
  Item* target = inventory(nullptr, selection);
  // The gem may itself be picked in the inventory, so the pointers are compared to keep it from
  // being set into itself.
  if (target == nullptr || target == &gem || target->effect_class == kLegacyItem) return;
  const int sockets = std::min(target->socket_count, 3);
  // Capping the count at 3 keeps the index at 2 or lower. An item with two sockets is tried at 1,
  // then 0; if both are taken, nothing is written.
  for (int s = sockets - 1; s >= 0; --s) {
    if (target->sockets[s] != 0) continue;
    target->sockets[s] = code;
    gem.type = 0;
    // Called once the code is in its socket, so that the new bonus can be taken into account.
    adjust_abilities();
    return;
  }
}
