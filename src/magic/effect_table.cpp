// The numbered effects: which function runs for a number, on the map and
// during a fight. (Their names are the item card's.)
#include <array>

#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "magic/effect_list.h"
#include "magic/effects.h"
#include "combat/monster_spells.h"

namespace {

using Effect = void (*)();

// The map and the fight have a function each, so one number can act differently in the two: 79
// reads a recipe on the map but intoxicates in a fight, and 41 acts only in a fight.
struct EffectRow {
  Effect outside;  // on the map; nullptr: nothing happens
  Effect inside;   // during a fight; nullptr: nothing happens
};

// The highest number with a row; the array is one longer because row 0 is kept for no effect.
// Raising this without adding a row still compiles, but the new row is filled with nullptr and its
// effect silently does nothing.
constexpr int kLastEffect = 86;

using namespace effects;

// A row per number. Where both columns name one function the effect works
// the same everywhere (a creature summoned by its template also takes a
// place on the field during a fight).
constexpr std::array<EffectRow, kLastEffect + 1> kEffects = {{
    /* 0 */ {nullptr, nullptr},
    /* 1 */ {hear_monsters, nullptr},
    /* 2 */ {see_around, nullptr},
    /* 3 */ {haste, haste},
    /* 4 */ {giant_strength, giant_strength},
    /* 5 */ {ethereal, nullptr},
    /* 6 */ {light, nullptr},
    /* 7 */ {sense_everything, nullptr},
    /* 8 */ {locate_objects, nullptr},
    /* 9 */ {locate_monsters, nullptr},
    /* 10 */ {lore_text, lore_text},
    /* 11 */ {information, information},
    /* 12 */ {identify_item, identify_item},
    /* 13 */ {protection, protection},
    /* 14 */ {map_level, nullptr},
    /* 15 */ {recall, nullptr},
    /* 16 */ {raise_strength, raise_strength},
    /* 17 */ {raise_dexterity, raise_dexterity},
    /* 18 */ {raise_intelligence, raise_intelligence},
    /* 19 */ {charge_mana, charge_mana},
    /* 20 */ {plain_information, plain_information},
    /* 21 */ {read_languages, read_languages},
    /* 22 */ {detect_magic, detect_magic},
    /* 23 */ {identify_monster, identify_monster},
    /* 24 */ {slow_poison, slow_poison},
    /* 25 */ {cure_poison, cure_poison},
    /* 26 */ {illumination, nullptr},
    /* 27 */ {summon_level_5, summon_level_5},
    /* 28 */ {read_lore, read_lore},
    /* 29 */ {dispel, nullptr},
    /* 30 */ {force_field, nullptr},
    /* 31 */ {nullptr, nullptr},
    /* 32 */ {summon_level_10, summon_level_10},
    /* 33 */ {summon_level_15, summon_level_15},
    /* 34 */ {phase_door, nullptr},
    /* 35 */ {nullptr, nullptr},
    /* 36 */ {remove_fear, remove_fear},
    /* 37 */ {find_traps, nullptr},
    /* 38 */ {fire_resistance, fire_resistance},
    /* 39 */ {summon_shadow, summon_shadow},
    /* 40 */ {summon_food, summon_food},
    /* 41 */ {nullptr, snakes_on_the_field},
    /* 42 */ {summon_ally, summon_ally},
    /* 43 */ {find_traps, nullptr},
    /* 44 */ {air_elemental, air_elemental},
    /* 45 */ {water_elemental, water_elemental},
    /* 46 */ {rod_words, nullptr},
    /* 47 */ {beacon_guide, nullptr},
    /* 48 */ {map_deepest_level, nullptr},
    /* 49 */ {library_computer, nullptr},
    /* 50 */ {trio_of_might, nullptr},
    /* 51 */ {local_lore, nullptr},
    /* 52 */ {enlightenment, nullptr},
    /* 53 */ {knowledge, nullptr},
    /* 54 */ {restore_mana, restore_mana},
    /* 55 */ {mana_reserve, mana_reserve},
    /* 56 */ {experience_5, experience_5},
    /* 57 */ {experience_7, experience_7},
    /* 58 */ {experience_10, experience_10},
    /* 59 */ {experience_15, experience_15},
    /* 60 */ {sleep, sleep},
    /* 61 */ {cause_fear, cause_fear},
    /* 62 */ {blindness, blindness},
    /* 63 */ {confusion, confusion},
    /* 64 */ {cure_confusion, cure_confusion},
    /* 65 */ {cure_fear, cure_fear},
    /* 66 */ {cure_blindness, cure_blindness},
    /* 67 */ {cure_all, cure_all},
    /* 68 */ {enchant_weapon, enchant_weapon},
    /* 69 */ {enchant_armour, enchant_armour},
    /* 70 */ {corrode_weapon, corrode_weapon},
    /* 71 */ {corrode_armour, corrode_armour},
    /* 72 */ {bless_item, bless_item},
    /* 73 */ {recharge, recharge},
    /* 74 */ {bless_everything, bless_everything},
    /* 75 */ {summon_torches, summon_torches},
    /* 76 */ {levitation, levitation},
    /* 77 */ {opposition, opposition},
    /* 78 */ {intoxication, intoxication},
    /* 79 */ {read_recipe, intoxication},
    /* 80 */ {create_socket, create_socket},
    /* 81 */ {remove_enchants, remove_enchants},
    /* 82 */ {empty_sockets, empty_sockets},
    /* 83 */ {gift_300, gift_300},
    /* 84 */ {gift_360, gift_360},
    /* 85 */ {rare_find, rare_find},
    /* 86 */ {charmmonster, charmmonster},
}};

}  // namespace

void special(int code) {
  // Only the low byte picks the effect: 0x0119 leaves 0x19, which is 25 and runs cure_poison. The
  // mask also rules out a negative index, so the upper bound is the one test needed; -1 becomes
  // 255 and is turned away.
  const int n = code & 0xFF;
  if (n > kLastEffect) return;
  const EffectRow& row = kEffects[static_cast<std::size_t>(n)];
  // Read afresh at each call; any value but 'Y' counts as being on the map.
  const Effect run = in_arena == 'Y' ? row.inside : row.outside;
  // An empty entry is an ordinary case, such as phase_door (34) in a fight. Nothing is reported
  // back, so the caller cannot learn here that the effect did not run.
  if (run != nullptr) run();
}

// These wrappers go past the table and its test of `in_arena`. During a fight special8 still calls
// locate_objects, whereas special(8) would do nothing.
void special8() { locate_objects(); }
void special9() { locate_monsters(); }
void special14() { map_level(); }
void special22() { detect_magic(); }
void special43() { find_traps(); }
void special53() { knowledge(); }
// Doubles the maximum and then fills mana up to it, while effect 54 only fills it.
void special55() { mana_reserve(); }
void special61() { cause_fear(); }
void special62() { blindness(); }
void special63() { confusion(); }
// The weapon pair acts on slot 2 of `player.inv` and the armour pair on slot 12. If the slot holds
// no fitting item, nothing changes and no message appears.
void special68() { enchant_weapon(); }
void special69() { enchant_armour(); }
void special70() { corrode_weapon(); }
void special71() { corrode_armour(); }
void special77() { opposition(); }
// The player still picks the item on the inventory screen; one that already has 3 sockets stays as
// it is.
void special80() { create_socket(); }

namespace effects {

// Has no number and no row in the table, so `special` cannot reach it and callers must name it.
void oracle_practice() { add_skill(kSkillOracle, 1); }

}  // namespace effects
