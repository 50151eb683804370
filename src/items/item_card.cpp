/*
 * Draws a framed panel whose contents depend on whether the item is identified. data_card writes
 * the frame, name and type first, then either "Unknown" or the rarity, properties and value, and
 * finally waits for a key. The property lines share one running row, so a line that does not apply
 * leaves no gap. Words come from tables indexed by the item's codes, and variable text goes
 * through card_line so that it stays inside the frame.
 */
#include "items/item_card.h"

#include <cstdio>
#include <cstring>

#include "data/word_tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "items/item_record.h"

namespace {

constexpr int kFrameColumn = 20;
constexpr int kTextColumn = 22;
constexpr int kTopRow = 5;
constexpr int kBottomRow = 18;
constexpr int kValueRow = 17;
constexpr int kFirstPropertyRow = 8;
constexpr int kRarityEnd = 51;  // the rarity word ends in this column
constexpr int kCardColour = 7;
constexpr int kTextWidth = 31;  // from column 22 up to the right frame

// The position is the bonus kind, so the order must match the codes built by mutable_enchant. Kind
// 21 has no word here.
constexpr const char* kAttributeWords[] = {
    "",             "Strength +",     "Dexterity +",    "Intelligence +", "Wisdom +",
    "Constitution +", "Charisma +",   "Mana +",         "Health +",       "Attack Power +",
    "Defense +",    "To Hit +",       "Health Regen +", "Mana Regen +",   "All Stats +",
    "Experience +", "Magic Find +",   "Health/Mana +",  "Magic Resist +", "Monster Level +",
    "Crit +",
};

// The position is the effect code; the blanks hold the places of codes without a name, and
// removing one would shift every later name.
constexpr const char* kEffectNames[] = {
    "", "Clairaudience", "Clairvoyance", "Haste", "Giant Strength", "Ethereal", "Light", "",
    "Object Location", "Monster Location", "Lore", "Information", "Identification", "Protection",
    "Mapping", "Recall", "Strength", "Dexterity", "Intelligence", "Mana Charge", "Information",
    "Read Language", "Detect Magic", "Identify Monster", "Slow Poison", "Cure Poison",
    "Illumination", "Summoning", "Read Lore", "Dispell", "Forcefield", "Increase", "Summoning",
    "Summoning", "Phase Door", "Permanancy", "Remove Fear", "Find Traps", "Fire Resistance",
    "Summon Shadow", "Summon Food", "Summon Snakes", "Summon", "Trap Location", "Air Elemental",
    "Water Elemental", "", "", "", "", "", "Lore", "Enlightenment", "Knowledge", "Restore Mana",
    "Mana Reserve", "Experience Gain", "Experience Gain", "Experience Gain", "Experience Gain",
    "Sleep", "Blindness", "Blindness", "Confusion", "Cure Confusion", "Cure Fear",
    "Cure Blindness", "Cureall", "Enchant Weapon", "Enchant Armour", "Corrode Weapon",
    "Corrode Armour", "Bless", "Recharge", "Bless", "Summon Torch", "Levitation", "Opposition",
    "Intoxicating", "Recipe", "Create Socket", "Remove Enchants", "De-Socket", "", "", "",
    "Charm",
};

constexpr const char* kAttackLines[] = {
    "", "Damage: %d", "Missile: %d", "AOE Damage: %d", "Large AOE: %d", "Missile AOE: %d",
};

// Writes a line of the card, cut so that it never reaches the frame.
void card_line(int column, int row, const char* text) {
  char line[kTextWidth + 1];
  // Column 22 leaves 31 characters and column 30 leaves 23. The column must not lie left of 22, or
  // the text could outgrow the buffer, nor beyond the right frame, or the unsigned room would wrap
  // to a huge number.
  const std::size_t room = kTextWidth - (column - kTextColumn);
  // The search for the end stops at the room left, so text without a terminator in that span is
  // not read further.
  const std::size_t length = strnlen(text, room);
  std::memcpy(line, text, length);
  line[length] = '\0';
  write_at(column, row, line);
}

void draw_frame() {
  textcolor(kCardColour);
  write_at(kFrameColumn, kTopRow, "+--------------------------------+");
  for (int row = kTopRow + 1; row < kBottomRow; ++row)
    write_at(kFrameColumn, row, "|                                |");
  write_at(kFrameColumn, kBottomRow, "+--------------------------------+");
}

void draw_rarity(int rarity) {
  if (rarity == 0) return;
  const char* word = rarity_band_name(rarity);
  // The word is set flush right: one of four letters starts in column 48 and ends in 51.
  write_at(kRarityEnd + 1 - static_cast<int>(std::strlen(word)), 7, word);
}

bool shows_damage(int type) {
  switch (type) {
    case kEdgeWeapon: case kPolearm: case kMissile: case kEnergy: case kDaggerType:
      return true;
    default:
      return false;
  }
}

bool shows_protection(int type) {
  switch (type) {
    case kArmour: case kRobe: case kBoots: case kHelm: case kShield:
      return true;
    default:
      return false;
  }
}

// The first line of properties into `line`; false when the item has none.
bool first_property(const Item& item, char* line, std::size_t size) {
  // The type is asked before the effect class, so a weapon whose class a material has turned into
  // an intrinsic still shows its damage, with the intrinsic on the next line.
  if (shows_damage(item.type)) return std::snprintf(line, size, "Damage: %d", item.power) > 0;
  if (shows_protection(item.type)) return std::snprintf(line, size, "Protection: %d", item.power) > 0;
  if (item.effect_class == kAttack) {
    const char* format = word_of(kAttackLines, item.effect_number);
    // An empty format marks a code without an attack line; refusing it keeps a blank row off the
    // card.
    return format[0] != '\0' && std::snprintf(line, size, format, item.power) > 0;
  }
  if (item.effect_class == kSpecialEffect) {
    const char* name = card_effect_name(item.effect_number);
    return name[0] != '\0' && std::snprintf(line, size, "Effect: %s", name) > 0;
  }
  return false;
}

void draw_properties(const Item& item) {
  // With a first property, an intrinsic, three sockets and three enchantments the lines fill rows
  // 8 to 15, clear of the value on row 17.
  int row = kFirstPropertyRow;
  char line[64];
  if (first_property(item, line, sizeof line)) card_line(kTextColumn, row++, line);
  if (item.effect_class == kIntrinsic) card_line(kTextColumn, row++, intrinsic_name(item.effect_number));
  char words[40];
  for (int i = 0; i < place_count(item.socket_count); ++i) {
    // An empty socket is shown as "()", whereas an enchantment of 0 is skipped below without using
    // a row.
    if (item.sockets[i] == 0) std::snprintf(line, sizeof line, "()");
    else std::snprintf(line, sizeof line, "(%s)", get_attribute_name(words, sizeof words, item.sockets[i]));
    card_line(kTextColumn, row++, line);
  }
  for (int i = 0; i < place_count(item.enchant_count); ++i)
    if (item.enchantments[i] != 0)
      card_line(kTextColumn, row++, get_attribute_name(words, sizeof words, item.enchantments[i]));
}

void wait_for_leave() {
  for (;;) {
    const int key = inkey();
    if (key == keys::kEscape || key == keys::kEnter) return;
  }
}

}  // namespace

const char* card_effect_name(int code) { return word_of(kEffectNames, code); }

char* get_attribute_name(char* buffer, std::size_t size, int code) {
  // Code 1112 splits into kind 11 and amount 12 and gives "To Hit +12"; code 2103 gives just "3".
  // Text too long for the buffer is cut and still terminated.
  std::snprintf(buffer, size, "%s%d", word_of(kAttributeWords, code / 100), code % 100);
  return buffer;
}

void data_card(const Item& item) {
  if (item.type == 0) return;
  draw_frame();
  char name[sizeof item.name];
  itemColor(item);
  card_line(kTextColumn, 6, base_name(name, item));
  textcolor(kCardColour);
  write_at(kTextColumn, 7, item_type_name(item.type));
  // Until the item is identified, its rarity, properties and value stay hidden; the name and type
  // are already on the card.
  if (!is_identified(item)) {
    write_at(45, 7, "Unknown");
  } else {
    draw_rarity(item.rarity);
    draw_properties(item);
    char value[64];
    std::snprintf(value, sizeof value, "Base Value: %.0f gold", item.cost);
    card_line(kTextColumn, kValueRow, value);
  }
  wait_for_leave();
}
