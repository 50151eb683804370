// The words wizard mode describes templates with.
#pragma once

#include <string>

// "SPATK:Sleep", "SPATK:Poison", "SPATK:Fear" or "Friendly" by the low byte
// of a creature's attack kind; "" for any other.
const char* creature_special_attack(int attack_kind);

// "Type: Edge Weapon" and the like; "" for a type without a line.
const char* wizard_type_line(int type);

// "Effect: Healing", "Effect: Attack-Missile", "Intrinsic: Haste" and the
// like by effect class and number; "" when there is no line.
std::string wizard_effect_line(int effect_class, int effect_number);
