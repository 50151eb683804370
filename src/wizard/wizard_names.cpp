/*
 * Turns the numeric codes of creature and item templates into the lines wizard mode shows. The
 * tables are indexed directly by code, so the position of an entry is its meaning. For an item the
 * effect class is looked at first and decides which table the effect number is looked up in, or
 * whether the number matters at all. An empty string means there is nothing to show, and callers
 * test for it.
 */
#include "wizard/wizard_names.h"

#include "data/item_codes.h"
#include "data/word_tables.h"

namespace {

// Indexed by item type. The empty strings at 0, 17, 18 and 23 hold the places of codes without a
// line; removing one would shift every later type, so that 19 would no longer give "Type: Jewel".
constexpr const char* kTypeLines[] = {
    "", "Type: Edge Weapon", "Type: Armour", "Type: Potion", "Type: Ring", "Type: Staff",
    "Type: Food", "Type: Miscelaneous", "Type: Scroll", "Type: Necklace", "Type: Robe",
    "Type: Boots", "Type: Helm", "Type: Shield", "Type: Book", "Type: Pole Weapon",
    "Type: Missle Weapon", "", "", "Type: Jewel", "Type: Projected Energy Weapon", "Type: Dagger",
    "Type: Crafting Item", "", "Type: Blunt Weapon", "Type: Wand",
};

// Effect classes with one line whatever their number.
constexpr const char* kClassLines[] = {
    "Effect: None", "Effect: Healing", "Effect: Armour", "", "Effect: Fear", "Effect: Sleep",
    "Effect: Teleportation", "", "Effect: Poison", "Effect: Bless", "Effect: Protection", "",
    "Effect: Increase To-Hit",
};

// Indexed by the effect number of an attack, from 0. The first entry also serves numbers that have
// no line of their own.
constexpr const char* kAttackLines[] = {
    "Effect: Attack", "Effect: Attack-Touch", "Effect: Attack-Missile", "Effect: Attack-Area 9",
    "Effect: Attack-Area 25", "Effect: Attack-Missile 9",
};

// Names for the special effect class, indexed by effect number: 3 is "Haste", 7 has no name. The
// prefix is added on lookup, so it must not be repeated here.
constexpr const char* kEffectNames[] = {
    "", "Clairaudience", "Clairvoyance", "Haste", "Giant Strength", "Ethereal", "Light", "",
    "Object Location", "Monster Location", "Lore Scroll", "Information Scroll", "Identification",
    "Protection", "Magic Mapping", "Surface", "Increase Strength", "Increase Dexterity",
    "Increase Intelligence", "Double Current Mana", "General Message", "Read Languages",
    "Detect Magic", "Identify Monster", "Slow Poison", "Cure Poison", "Permanent Light",
    "Monster Summoning", "Read Lore", "Dispel Magic", "Force Field", "Increase Random Attribute",
    "Monster Summoning II", "Monster Summoning III", "Phase Door", "Permanancy", "Remove Fear",
    "Find Traps", "Fire Resistance", "Summon Shadow", "Create Food", "Sticks to Snakes",
    "Summon Monster", "Enhanced Trap Location", "Summon Air Elemental", "Summon Water Elemental",
    "Talning Rod Functions", "Tardis Functions", "??????", "Library", "Trio of Might",
    "Lore Message", "Enlightenment", "Knowledge", "Restore Mana", "Double Mana",
    "Experience * 5%", "Experience * 7%", "Experience * 10%", "Experience * 15%", "Causes Sleep",
    "Causes Fear", "Causes Blindness", "Causes Confustion", "Cures Confustion", "Cures Fear",
    "Cures Blindness", "Universal Cure", "Enchant Weapon", "Enchant Armour", "Corrode Weapon",
    "Corrode Armour", "Remove Curse", "Charging", "Enhanced Bless",
};

// Indexed by intrinsic number, the same numbers has_intrinsic takes. Number 5 joins 4 and 7, so
// the order must stay in step with the code that grants the powers.
constexpr const char* kIntrinsicNames[] = {
    "", "Immune to sleep", "Immune to Poison", "Resist Fear", "Levitation", "Haste & Levitation",
    "Search", "Haste", "HP Recovery", "Reflect Energy", "Resist Fire", "Resist Elemental",
    "X-Ray Vision", "Gateway Vision", "Reduce Mana Cost", "Immune to Fear", "Detect Traps",
    "Identification", "Detect Curse", "Heal while sleeping", "Detect Food", "Detect Up Stairs",
    "Detect Down Stairs", "Double Experience", "Increase Experience", "Read Lore",
    "Read Languages", "Read All",
};

// An empty name gives an empty result, so the caller can leave the line out and no bare "Effect: "
// is shown.
std::string prefixed(const char* prefix, const char* name) {
  return name[0] != '\0' ? std::string(prefix) + name : std::string();
}

}  // namespace

const char* creature_special_attack(int attack_kind) {
  // Just the low byte selects the word, so higher bits do not disturb it: 259 is 256 + 3 and still
  // gives "SPATK:Poison".
  switch (attack_kind & 0xff) {
    case 2: return "SPATK:Sleep";
    case 3: return "SPATK:Poison";
    case 5: return "SPATK:Fear";
    case 10: return "Friendly";
    default: return "";
  }
}

const char* wizard_type_line(int type) { return word_of(kTypeLines, type); }

std::string wizard_effect_line(int effect_class, int effect_number) {
  switch (effect_class) {
    case kAttack: {
      const char* line = word_of(kAttackLines, effect_number);
      // An attack always gets a line: a number without an entry falls back to the plain "Effect:
      // Attack".
      return line[0] != '\0' ? line : kAttackLines[0];
    }
    case kSpecialEffect: return prefixed("Effect: ", word_of(kEffectNames, effect_number));
    case kIntrinsic: return prefixed("Intrinsic: ", word_of(kIntrinsicNames, effect_number));
    // The remaining classes are described by the class alone and their effect number is ignored:
    // class 1 gives "Effect: Healing" with any number.
    default: return word_of(kClassLines, effect_class);
  }
}
