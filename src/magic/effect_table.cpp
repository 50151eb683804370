// The numbered effects: which function runs for a number, on the map and
// during a fight, and the effect's name on the item card.
#include <array>

#include "character/experience.h"
#include "data/globals.h"
#include "data/state.h"
#include "magic/effect_list.h"
#include "magic/effects.h"

namespace {

using Effect = void (*)();

struct EffectRow {
  const char* label;
  Effect outside;  // on the map; nullptr: nothing happens
  Effect inside;   // during a fight; nullptr: nothing happens
};

constexpr int kLastEffect = 86;

using namespace effects;

// A row per number. Where both columns name one function the effect works
// the same everywhere. The summons that would also place the newcomer on the
// battlefield, the snakes (41) and the charm (86) act on the fight, which
// brings them (they do nothing here until then).
constexpr std::array<EffectRow, kLastEffect + 1> kEffects = {{
    /* 0 */ {"", nullptr, nullptr},
    /* 1 */ {"Clairaudience", hear_monsters, nullptr},
    /* 2 */ {"Clairvoyance", see_around, nullptr},
    /* 3 */ {"Haste", haste, haste},
    /* 4 */ {"Giant Strength", giant_strength, giant_strength},
    /* 5 */ {"Ethereal", ethereal, nullptr},
    /* 6 */ {"Light", light, nullptr},
    /* 7 */ {"", sense_everything, nullptr},
    /* 8 */ {"Object Location", locate_objects, nullptr},
    /* 9 */ {"Monster Location", locate_monsters, nullptr},
    /* 10 */ {"Lore", lore_text, lore_text},
    /* 11 */ {"Information", information, information},
    /* 12 */ {"Identification", identify_item, identify_item},
    /* 13 */ {"Protection", protection, protection},
    /* 14 */ {"Mapping", map_level, nullptr},
    /* 15 */ {"Recall", recall, nullptr},
    /* 16 */ {"Strength", raise_strength, raise_strength},
    /* 17 */ {"Dexterity", raise_dexterity, raise_dexterity},
    /* 18 */ {"Intelligence", raise_intelligence, raise_intelligence},
    /* 19 */ {"Mana Charge", charge_mana, charge_mana},
    /* 20 */ {"Information", plain_information, plain_information},
    /* 21 */ {"Read Language", read_languages, read_languages},
    /* 22 */ {"Detect Magic", detect_magic, detect_magic},
    /* 23 */ {"Identify Monster", identify_monster, identify_monster},
    /* 24 */ {"Slow Poison", slow_poison, slow_poison},
    /* 25 */ {"Cure Poison", cure_poison, cure_poison},
    /* 26 */ {"Illumination", illumination, nullptr},
    /* 27 */ {"Summoning", summon_level_5, summon_level_5},
    /* 28 */ {"Read Lore", read_lore, read_lore},
    /* 29 */ {"Dispell", dispel, nullptr},
    /* 30 */ {"Forcefield", force_field, nullptr},
    /* 31 */ {"", nullptr, nullptr},
    /* 32 */ {"Summoning", summon_level_10, summon_level_10},
    /* 33 */ {"Summoning", summon_level_15, summon_level_15},
    /* 34 */ {"Phase Door", phase_door, nullptr},
    /* 35 */ {"", nullptr, nullptr},
    /* 36 */ {"Remove Fear", remove_fear, remove_fear},
    /* 37 */ {"Find Traps", find_traps, nullptr},
    /* 38 */ {"Fire Resistance", fire_resistance, fire_resistance},
    /* 39 */ {"Summon Shadow", summon_shadow, summon_shadow},
    /* 40 */ {"Summon Food", summon_food, summon_food},
    /* 41 */ {"Summon Snakes", nullptr, nullptr},
    /* 42 */ {"Summon", summon_ally, summon_ally},
    /* 43 */ {"Trap Location", find_traps, nullptr},
    /* 44 */ {"Air Elemental", air_elemental, air_elemental},
    /* 45 */ {"Water Elemental", water_elemental, water_elemental},
    /* 46 */ {"Talning Rod Functions", rod_words, nullptr},
    /* 47 */ {"Tardis Functions", beacon_guide, nullptr},
    /* 48 */ {"??????", map_deepest_level, nullptr},
    /* 49 */ {"Library", library_computer, nullptr},
    /* 50 */ {"Trio of Might", trio_of_might, nullptr},
    /* 51 */ {"Lore", local_lore, nullptr},
    /* 52 */ {"Enlightenment", enlightenment, nullptr},
    /* 53 */ {"Knowledge", knowledge, nullptr},
    /* 54 */ {"Restore Mana", restore_mana, restore_mana},
    /* 55 */ {"Mana Reserve", mana_reserve, mana_reserve},
    /* 56 */ {"Experience Gain", experience_5, experience_5},
    /* 57 */ {"Experience Gain", experience_7, experience_7},
    /* 58 */ {"Experience Gain", experience_10, experience_10},
    /* 59 */ {"Experience Gain", experience_15, experience_15},
    /* 60 */ {"Sleep", sleep, sleep},
    /* 61 */ {"Blindness", cause_fear, cause_fear},
    /* 62 */ {"Blindness", blindness, blindness},
    /* 63 */ {"Confusion", confusion, confusion},
    /* 64 */ {"Cure Confusion", cure_confusion, cure_confusion},
    /* 65 */ {"Cure Fear", cure_fear, cure_fear},
    /* 66 */ {"Cure Blindness", cure_blindness, cure_blindness},
    /* 67 */ {"Cureall", cure_all, cure_all},
    /* 68 */ {"Enchant Weapon", enchant_weapon, enchant_weapon},
    /* 69 */ {"Enchant Armour", enchant_armour, enchant_armour},
    /* 70 */ {"Corrode Weapon", corrode_weapon, corrode_weapon},
    /* 71 */ {"Corrode Armour", corrode_armour, corrode_armour},
    /* 72 */ {"Bless", bless_item, bless_item},
    /* 73 */ {"Recharge", recharge, recharge},
    /* 74 */ {"Bless", bless_everything, bless_everything},
    /* 75 */ {"Summon Torch", summon_torches, summon_torches},
    /* 76 */ {"Levitation", levitation, levitation},
    /* 77 */ {"Opposition", opposition, opposition},
    /* 78 */ {"Intoxicating", intoxication, intoxication},
    /* 79 */ {"Recipe", read_recipe, intoxication},
    /* 80 */ {"Create Socket", create_socket, create_socket},
    /* 81 */ {"Remove Enchants", remove_enchants, remove_enchants},
    /* 82 */ {"De-Socket", empty_sockets, empty_sockets},
    /* 83 */ {"", gift_300, gift_300},
    /* 84 */ {"", gift_360, gift_360},
    /* 85 */ {"", rare_find, rare_find},
    /* 86 */ {"Charm", nullptr, nullptr},
}};

}  // namespace

void special(int code) {
  const int n = code & 0xFF;
  if (n > kLastEffect) return;
  const EffectRow& row = kEffects[static_cast<std::size_t>(n)];
  const Effect run = in_arena == 'Y' ? row.inside : row.outside;
  if (run != nullptr) run();
}

const char* effect_label(int code) {
  const int n = code & 0xFF;
  return n <= kLastEffect ? kEffects[static_cast<std::size_t>(n)].label : "";
}

void special8() { locate_objects(); }
void special9() { locate_monsters(); }
void special14() { map_level(); }
void special22() { detect_magic(); }
void special43() { find_traps(); }
void special53() { knowledge(); }
void special55() { mana_reserve(); }
void special61() { cause_fear(); }
void special62() { blindness(); }
void special63() { confusion(); }
void special68() { enchant_weapon(); }
void special69() { enchant_armour(); }
void special70() { corrode_weapon(); }
void special71() { corrode_armour(); }
void special77() { opposition(); }
void special80() { create_socket(); }

namespace effects {

bool in_gateway() { return player.quest_state == '*'; }
void oracle_practice() { add_skill(kSkillOracle, 1); }

}  // namespace effects
