/*
 * Flies bolts cell by cell from the character and strikes where they end. fly_bolt reports the
 * last cell and whether a target stopped it; the callers then strike that cell or burst around it,
 * each passing the rule that sets the chance to hit. The reflection helpers find the worn item
 * that turns a bolt back and decide whether it survives.
 */
#include "combat/missiles.h"

#include <algorithm>

#include "character/attributes.h"
#include "character/experience.h"
#include "combat/combat_targets.h"
#include "combat/strike.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

constexpr int kReflection = 9;  // the intrinsic that turns bolts back
constexpr int kWornSlots = 19;

bool stops_bolt(int code, bool force_field_stops) {
  if (code == kMountainCell || code == kWallCell || code == kFireWallCell || code == kWaterWallCell)
    return true;
  return force_field_stops && code == kForceFieldCell;
}

StrikeRule wand_strike(const Creature& m) {
  // Built like blow_chance, but on the magic ability, the Ranged skill and, below, a roll on
  // intelligence.
  int c = 2 * (player.level / 2 - m.level) + 10 + get_bonus(1100) +
          4 * player.ability[kAbilityMagic] + get_skill(kSkillRanged);
  const Item& held = player.inv[kRightHand];
  if (held.type == kWand) c += 5 * held.plus;
  if (m.fear > 0) c += 10;
  if (m.sleep > 0) c += 25;
  c += u_random(get_int() / 5);
  for (int slot = 1; slot <= 10; ++slot) {
    const Item& it = player.inv[slot];
    if (it.type != 0 && it.effect_class == kToHit) c += it.effect_number;
  }
  // Comes after all the bonuses, so that none of them can lift a proof monster above 0.
  if (proof_against_magic(m)) c = 0;
  StrikeRule rule{c, "Missed. . .", true, kSkillRanged, true, KillPay::kDeadMonster};
  rule.wand_message = true;
  return rule;
}

StrikeRule turned_strike(const Creature& m) {
  return {proof_against_magic(m) ? 0 : 90, "Fizzle. . .", false, 0, false, KillPay::kDirect};
}

Direction ask_direction() { return get_dir(); }

void bolt_at_first(int power, StrikeRule (*rule_for)(const Creature&), int dx, int dy) {
  const Flight f = fly_bolt(dx, dy, kBoltPicture, false);
  if (f.on_target) strike_cell(f.x, f.y, power, rule_for);
}

}  // namespace

Flight fly_bolt(int dx, int dy, int picture, bool force_field_stops) {
  Flight f{player.pos_x, player.pos_y, false, false};
  // Without a direction the loop would never end. The flight stays on the character's own cell
  // with on_target false: a single bolt strikes nothing, while missile9 bursts around him.
  if (dx == 0 && dy == 0) return f;
  for (;;) {
    // Checked before the step, so (f.x, f.y) stays on the grid and is a valid map index.
    if (!on_map_grid(f.x + dx, f.y + dy)) {
      f.left_map = true;
      return f;
    }
    f.x += dx;
    f.y += dy;
    flash_cell(f.x, f.y, picture, 100);
    const int c = player.map[f.x][f.y];
    f.on_target = is_target_cell(c);
    if (f.on_target || stops_bolt(c, force_field_stops)) return f;
  }
}

void missile(int power) {
  const Direction d = ask_direction();
  bolt_at_first(power, magic_strike, d.dx, d.dy);
}

void missile9(int power) {
  const Direction d = ask_direction();
  const Flight f = fly_bolt(d.dx, d.dy, kBoltPicture, false);
  // Keeps the whole burst on the grid: a bolt that ends at x = 0 is centred on 1 and covers 0..2.
  // It bursts at a wall or the edge too, not just at a monster.
  const int cx = std::clamp(f.x, 1, 99), cy = std::clamp(f.y, 1, 99);
  for (int x = cx - 1; x <= cx + 1; ++x)
    for (int y = cy - 1; y <= cy + 1; ++y) strike_cell(x, y, power, magic_strike);
}

void fire_wand(int power) {
  const Direction d = ask_direction();
  bolt_at_first(power, wand_strike, d.dx, d.dy);
}

void r_missile(int power) {
  // The two vertical directions are listed twice, so each has 2 chances in 8 and each diagonal 1
  // in 8.
  static constexpr int kDx[] = {0, 0, 0, 0, -1, 1, -1, 1};
  static constexpr int kDy[] = {1, -1, 1, -1, -1, -1, 1, 1};
  const int k = u_random(8);
  bolt_at_first(power, turned_strike, kDx[k], kDy[k]);
}

Item* reflection_item() {
  // The lowest slot wins, so a second such item is not at risk while the first is worn.
  for (int slot = 1; slot <= kWornSlots; ++slot) {
    Item& it = player.inv[slot];
    if (it.type != 0 && it.effect_class == kIntrinsic && it.effect_number == kReflection) return &it;
  }
  return nullptr;
}

void reflection_may_melt(Item& item, int chance, const char* melted_text) {
  // A chance of 10 becomes 85, and the cap of 98 leaves 2 rolls in 101 that melt the item. Zero
  // gets no bonus and survives only a roll of 0; a negative chance always melts.
  if (chance > 0) chance = std::min(chance + 75, 98);
  if (u_random(101) <= chance) return;
  // Empties the slot by its type alone; the other fields keep their values, so readers must test
  // the type first.
  item.type = 0;
  clear_prompt();
  prompt(melted_text);
  delay(1000);
}
