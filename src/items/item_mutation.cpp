/*
 * Turns an item waiting for its roll into a finished one, using random draws. mutable_item sets
 * the power first, then perhaps a material, one or two bonuses, the name, the sockets and last the
 * value, which depends on the results before it. The order of the draws is part of the outcome:
 * adding, dropping or moving one changes what a given seed produces. The word and material lookups
 * answer out-of-range numbers with an empty word or 0.
 */
#include "items/item_mutation.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/random.h"
#include "items/item_record.h"

namespace {

// Rolls 1 to 16 name a material and the rest give none, so 16 in 48, or one item in three, gets
// one.
constexpr int kMaterialRolls = 48;
constexpr int kFirstBonusChance = 25;  // u_random(100) <= 25: 26 in 100
constexpr int kRolledNameLength = 32;
constexpr int kMostPlaces = 3;
// A damaged save may hold any level or power; the roll works on values kept
// small enough that no product overflows.
constexpr int kLargestLevel = 1000;
constexpr int kLargestPower = 100000;

struct Material {
  const char* name;
  int intrinsic;
};

constexpr Material kMaterials[] = {
    {"", 0},       {"Glass", 1}, {"Stone", 2}, {"Wood", 3},   {"Brass", 4},  {"Bronze", 7},
    {"Elm", 8},    {"Oak", 15},  {"Pine", 18}, {"Ash", 11},   {"Teak", 5},   {"Opal", 21},
    {"Ruby", 22},  {"Onyx", 25}, {"Gold", 26}, {"Amber", 10}, {"Lead", 16},
};

constexpr const char* kColourWords[] = {
    "",     "Red",   "Blue", "Green", "Orange", "Gold", "Silver", "Yellow", "White", "Black", "Gray",
    "Amber", "Aqua", "Bone", "Coral", "Cyan",   "Pink", "Lilac",  "Jade",   "Ivory", "Mauve", "Ochre",
};

constexpr const char* kBeastWords[] = {
    "",     "Ox",   "Boar", "Lion", "Tiger", "Bat", "Cat",   "Owl",  "Whale", "Mouse", "Rat",
    "Lynx", "Fish", "Wolf", "Bear", "Deer",  "Elk", "Ram", "Shark", "Hawk",  "Eagle", "Snake",
};

template <typename T, std::size_t N>
const T* entry(const T (&table)[N], int index) {
  // The index is checked before the address is formed, so a negative or too large number gives
  // nullptr.
  return index >= 0 && index < static_cast<int>(N) ? &table[index] : nullptr;
}

int clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

bool is_rolled_weapon(int type) {
  switch (type) {
    case kEdgeWeapon: case kPolearm: case kMissile: case kDaggerType: case kBluntWeapon:
      return true;
    default:
      return false;
  }
}

// Two draws taken one after the other, so a seed replays on every compiler.
int draw_spread(int n) {
  const int a = u_random(n);
  const int b = u_random(n);
  return std::abs(a - b);
}

void roll_power(Item& item, int level) {
  if (is_rolled_weapon(item.type)) {
    // Level 10 gives 30 plus half a spread of 0 to 9, so a power of 30 to 34. The item's earlier
    // power plays no part.
    item.power = 3 * level + draw_spread(level) / 2;
    item.effect_class = kAttack;
  } else if (item.type == kArmour) {
    const int old = clamp(item.power, 0, kLargestPower);
    // Armour builds on its earlier power: 23 at level 4 gives (23 / 5) * 4 = 16 plus a spread of 0
    // to 22. The division drops the remainder, so a power below 5 gains nothing from the level.
    item.power = (old / 5) * level + draw_spread(old);
    item.effect_class = kNoEffect;
  }
}

// Stores a bonus in the next enchantment place; with every place taken the
// bonus still names the item but is not kept.
void add_bonus(Item& item, int code) {
  // A stored count outside 0 to 3 is pulled into range before it is used as an index.
  const int place = clamp(item.enchant_count, 0, kMostPlaces);
  item.enchant_count = place;
  if (place == kMostPlaces) return;
  item.enchantments[place] = code;
  item.enchant_count = place + 1;
}

std::string rolled_name(const Item& item, int material, int first_bonus, int second_bonus) {
  std::string name;
  if (material != 0) name = std::string(kMaterials[material].name) + ' ';
  name.append(item.name, strnlen(item.name, sizeof item.name));
  name += " of the ";
  if (first_bonus != 0) name += std::string(bonus_colour_word(first_bonus / 100)) + ' ';
  name += bonus_beast_word(second_bonus / 100);
  // Long names lose their end, which may cut the beast word. The cut also bounds the copy in
  // mutable_item, so item.name must hold at least this many bytes.
  if (name.size() > kRolledNameLength) name.resize(kRolledNameLength);
  return name;
}

double count_value(int count, double one, double two, double three) {
  switch (count) {
    case 1: return one;
    case 2: return two;
    case 3: return three;
    default: return 0;
  }
}

double rolled_value(const Item& item) {
  const double power = item.power;
  // The inner division is on integers and rounds down to tens: power 34 is worth 34 * 30 = 1020,
  // and any power below 10 is worth 0.
  double cost = power * (10 * (item.power / 10));
  if (item.effect_class == kIntrinsic) cost += 1000;
  cost += count_value(item.socket_count, 100, 500, 1000);
  cost += count_value(item.enchant_count, 1000, 5000, 10000);
  return cost;
}

}  // namespace

int mutable_enchant() {
  const int kind = u_random(21) + 1;
  int amount;
  switch (kind) {
    case 7: case 8: case 17:  // maximum mana, hit points, both
      amount = 10 * (u_random(5) + 1);
      break;
    case 9: case 10: case 11:  // weapon, armour, to-hit
      amount = u_random(16) + 1;
      break;
    default:
      amount = u_random(5) + 1;
  }
  // Amounts stay at or below 50, so they never spill into the kind: kind 7 with amount 30 is 730,
  // and dividing by 100 gives both parts back.
  return kind * 100 + amount;
}

void mutable_item(Item& item) {
  // Adding 1 before negating avoids overflow at the smallest int, whose positive counterpart does
  // not exist. Level -5 becomes 4, then 5 after the clamp.
  const int level = item.level < 0 ? clamp(-(item.level + 1), 0, kLargestLevel - 1) + 1
                                   : clamp(item.level, 0, kLargestLevel);
  roll_power(item, level);
  const int roll = u_random(kMaterialRolls);
  const int material = material_intrinsic(roll) != 0 ? roll : 0;
  if (material != 0) {
    // The material replaces the attack class set by roll_power, but the rolled power stays.
    item.effect_class = kIntrinsic;
    item.effect_number = kMaterials[material].intrinsic;
  }
  const int first_bonus = u_random(100) <= kFirstBonusChance ? mutable_enchant() : 0;
  if (first_bonus != 0) add_bonus(item, first_bonus);
  // The second bonus is always drawn, so every rolled item has a beast word in its name, while the
  // colour word depends on the first.
  const int second_bonus = mutable_enchant();
  add_bonus(item, second_bonus);
  // The name is built before the field is cleared because it contains the old name.
  const std::string name = rolled_name(item, material, first_bonus, second_bonus);
  std::memset(item.name, 0, sizeof item.name);
  std::memcpy(item.name, name.data(), name.size());
  // Each of the three tries draws a number even when the sockets are full, which keeps the number
  // of draws fixed. At level 19 a try succeeds for 0 to 19 out of 200, or one time in ten.
  for (int i = 0; i < kMostPlaces; ++i)
    if (u_random(200) <= item.level && item.socket_count < kMostPlaces) ++item.socket_count;
  item.cost = rolled_value(item);
  if (item.effect_class == kRolledItem) item.effect_class = kNoEffect;
}

void identify_and_roll(Item& item) {
  if (item.effect_class == kRolledItem) mutable_item(item);
  item.level = -1;
}

const char* bonus_colour_word(int kind) {
  const char* const* word = entry(kColourWords, kind);
  return word != nullptr ? *word : "";
}

const char* bonus_beast_word(int kind) {
  const char* const* word = entry(kBeastWords, kind);
  return word != nullptr ? *word : "";
}

const char* material_name(int roll) {
  const Material* m = entry(kMaterials, roll);
  return m != nullptr ? m->name : "";
}

int material_intrinsic(int roll) {
  const Material* m = entry(kMaterials, roll);
  return m != nullptr ? m->intrinsic : 0;
}
