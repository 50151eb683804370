/*
 * Turns the fields of an item record into names, prices, colours and table positions. The sign of
 * the level carries identification, and the functions that name or colour an item test it before
 * deciding how much to reveal. Enchantment and socket counts pass through place_count before they
 * drive a loop or set a price, and stored names are read with a length limit, so a damaged record
 * stays within its fields. The searches at the end only read their tables and hand back a pointer
 * or an index.
 */
#include "items/item_record.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "character/attributes.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/word_tables.h"
#include "frame/console.h"

namespace {

// The position in the list is the type number, so the blank entries must stay: they keep Jewel at
// 19 and Wand at 25.
constexpr const char* kTypeNames[] = {
    "",         "Edge Weapon", "Armour", "Potion", "Ring",         "Staff",        "Food",
    "Miscellaneous", "Scroll", "Necklace", "Robe", "Boots",        "Helm",         "Shield",
    "Book",     "Polearm",     "Missile", "",      "",             "Jewel",        "Energy",
    "Dagger",   "Craft Item",  "Alcohol", "Blunt Weapon", "Wand",
};

constexpr const char* kIntrinsicNames[] = {
    "",
    "No Sleep",       "No Poison",        "Resist Fear",     "Levitation",      "Levitation/Speed",
    "Auto Search",    "Speed",            "HP Recover",      "Reflection",      "Resist Fire",
    "Resist Elemental", "XRay Vision",    "Gateway Vision",  "Reduced Mana",    "No Fear",
    "Detect Traps",   "Identification",   "Detect Curse",    "Improved Sleep",  "Detect Food",
    "Detect Up",      "Detect Down",      "Double Experience", "Increase Experience", "Read Lore",
    "Read Language",  "Read All",         "Activate Gateway", "See Gateway",    "Tardis",
    "Direction",      "No Hunger",        "Water Travel",    "Flight",          "",
};

constexpr const char* kBonusAbbreviations[] = {
    "",     "STR+", "DEX+", "INT+", "WIS+", "CON+", "CHR+", "Mp+",  "Hp+",  "AP+",    "DEF+",
    "Hit+", "HpR+", "MnR+", "All+", "Exp+", "MF+",  "Hp/Mp+", "MGR+", "MLV+", "CRT+", "DDG+",
};

constexpr const char* kRarityBands[] = {"Common", "Uncommon", "Rare", "Very Rare", "Ultra Rare"};

// The name text, which a damaged record may not end with a NUL.
std::string name_text(const Item& item) { return std::string(item.name, strnlen(item.name, sizeof item.name)); }

// A bonus code as the name shows it: abbreviation and amount, "STR+5".
std::string bonus_text(int code) { return bonus_abbreviation(code / 100) + std::to_string(code % 100); }

// Enchantments show only on an identified item, sockets on any item. With socket_count 2 and
// sockets 305 and 0 the text gains " (INT+5)()": 305 / 100 picks INT+, 305 % 100 is the amount,
// and the unfilled socket stays visible as an empty pair.
void append_bonuses(std::string& name, const Item& item) {
  if (is_identified(item))
    for (int i = 0; i < place_count(item.enchant_count); ++i) {
      name += ' ';
      if (item.enchantments[i] > 0) name += bonus_text(item.enchantments[i]);
    }
  if (place_count(item.socket_count) > 0) {
    name += ' ';
    for (int i = 0; i < place_count(item.socket_count); ++i)
      name += "(" + (item.sockets[i] > 0 ? bonus_text(item.sockets[i]) : std::string()) + ")";
  }
  if (item.effect_class == kGem) name += " (" + bonus_text(item.effect_number) + ")";
}

// The absolute rarity; the most negative int of a damaged record, which has
// no absolute value, counts as the largest.
int rarity_magnitude(int rarity) { return rarity == INT_MIN ? INT_MAX : std::abs(rarity); }

double extras_value(int count) {
  switch (place_count(count)) {
    case 1: return 100;
    case 2: return 500;
    case 3: return 1000;
    default: return 0;
  }
}

}  // namespace

const char* item_type_name(int type) { return word_of(kTypeNames, type); }
const char* intrinsic_name(int intrinsic) { return word_of(kIntrinsicNames, intrinsic); }
const char* bonus_abbreviation(int kind) { return word_of(kBonusAbbreviations, kind); }

// A larger number means a more common item. The bounds are exclusive: 2501 is Common, while 2500
// and -2500 are both Uncommon.
int rarity_band(int rarity) {
  const int r = rarity_magnitude(rarity);
  if (r > 2500) return 0;
  if (r > 500) return 1;
  if (r > 100) return 2;
  if (r > 10) return 3;
  return 4;
}

const char* rarity_band_name(int rarity) { return kRarityBands[rarity_band(rarity)]; }

// The size of level is the item's level and its minus sign is the identified mark, so level 0
// counts as unidentified. Code that changes a level has to keep the sign.
bool is_identified(const Item& item) { return item.level < 0; }

int place_count(int count) { return count < 0 ? 0 : count > 3 ? 3 : count; }

bool shows_plus(int type) {
  switch (type) {
    case kEdgeWeapon: case kArmour: case kBoots: case kHelm: case kShield:
    case kPolearm: case kMissile: case kDaggerType: case kBluntWeapon:
      return true;
    default:
      return false;
  }
}

const char* get_name(const Item& item) {
  static std::string name;
  name = name_text(item);
  if (is_identified(item)) {
    // A count of 0 is still shown, as " (0)"; only a negative one leaves the brackets out.
    if (item.charges >= 0) name += " (" + std::to_string(item.charges) + ")";
    if (shows_plus(item.type)) {
      char plus[16];
      std::snprintf(plus, sizeof plus, " %+d", item.plus);
      name += plus;
    }
  } else {
    // An unidentified item shows its first word only. This must come before underscores become
    // blanks: "Long_Sword of_Might" gives "Long Sword" here, but would give just "Long" the other
    // way round. A name without a blank is kept whole.
    name = name.substr(0, name.find(' '));
    // A character holding Detect Curse (intrinsic 18) sees what the plus is.
    if (has_intrinsic(kIntrinsicDetectCurse)) {
      if (item.plus < 0) name += " (Cursed)";
      if (item.plus > 0) name += " (Blessed)";
    }
  }
  for (char& c : name)
    if (c == '_') c = ' ';
  append_bonuses(name, item);
  if (name.size() < 30) name.resize(30, ' ');
  return name.c_str();
}

// Cuts an unidentified name as get_name does, but adds no charges, plus, bonuses or padding.
char* base_name(char* buffer, const Item& item) {
  if (item.type == 0) {
    std::strcpy(buffer, " ");
    return buffer;
  }
  std::string name = name_text(item);
  if (!is_identified(item)) name = name.substr(0, name.find(' '));
  for (char& c : name)
    if (c == '_') c = ' ';
  // A damaged record may fill its whole name field; the buffer holds 35 and the NUL.
  name.resize(std::min(name.size(), sizeof item.name - 1));
  std::strcpy(buffer, name.c_str());
  return buffer;
}

// With cost 100, 10 per unit, 3 charges, plus 2, two sockets and one enchantment, the value goes
// 100, 130, 150 and then, with 500 and 100 for the extras, 750. A negative plus or charge count
// takes nothing off, and the result never falls below the base cost.
double item_cost(const Item& item) {
  double v = item.cost;
  if (item.charges > 0) v = item.cost + item.charges * item.cost_per_unit;
  if (item.plus > 0) v += item.plus * item.cost_per_unit;
  v += extras_value(item.socket_count) + extras_value(item.enchant_count);
  return v > item.cost ? v : item.cost;
}

// Uses the bounds of rarity_band but splits its last band at 3, so rarity 4 to 10 gets colour 13
// and 0 to 3 gets 14. Colour 3 hides the rarity until the item is identified.
int item_color_of(const Item& item) {
  if (!is_identified(item)) return 3;
  const int r = rarity_magnitude(item.rarity);
  if (r > 2500) return 7;
  if (r > 500) return 15;
  if (r > 100) return 10;
  if (r > 10) return 9;
  if (r > 3) return 13;
  return 14;
}

void itemColor(const Item& item) {
  if (item.type != 0) textcolor(item_color_of(item));
}

const Item* find_linked_item(int link, const Item* table, int records) {
  for (int i = 0; i < records && table[i].type <= 99; ++i)
    if (table[i].link == link) return &table[i];
  return nullptr;
}

const Item* find_linked_item(int link) { return find_linked_item(link, objects, objects_records); }

// The slot is not reserved: a second call before the first slot is filled returns the same index.
int find_item_slot(const Item* floor) {
  for (int k = 1; k < kFloorSlots; ++k)
    if (floor[k].type == 0) return k;
  return -1;
}

int find_item_slot() { return find_item_slot(player.floor); }
