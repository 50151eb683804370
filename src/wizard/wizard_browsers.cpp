// The creature and item browsers: pages of names, a template's numbers, and
// a copy of an item template for the character.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/records.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "items/inventory.h"
#include "ui/prompts.h"
#include "wizard/wizard_names.h"
#include "wizard/wizard_parts.h"

namespace {

constexpr int kDone = 999;
constexpr int kListColour = 11;
constexpr int kDescriptionColour = 3;
constexpr int kCreatureEnd = 999;  // the speed of the end record

// The table ends at a marker record or at monsters_records, whichever comes first. The index is
// tested before the record is read, so a table without a marker is not overrun.
int creature_count() {
  int count = 0;
  while (count < monsters_records && monsters[count].speed != kCreatureEnd) ++count;
  return count;
}

// strnlen stops at the size of the field, so a name that fills it without a closing zero is still
// read correctly.
std::string creature_name(int n) {
  return std::string(monsters[n].name, strnlen(monsters[n].name, sizeof monsters[n].name));
}

std::string item_name(int n) {
  return std::string(objects[n].name, strnlen(objects[n].name, sizeof objects[n].name));
}

// A line longer than 79 characters is cut by snprintf, not written past the buffer.
void post(int colour, const char* format, auto... values) {
  char line[80];
  std::snprintf(line, sizeof line, format, values...);
  msg(line, colour);
}

// The name is found from the record's position in the table, so c must refer to an element of
// monsters itself; a copy would give a meaningless index.
void describe_creature(const Creature& c) {
  post_blank(kListColour);
  post(kDescriptionColour, "%s", creature_name(static_cast<int>(&c - monsters)).c_str());
  post(kDescriptionColour, "HP:%d Mana:%d Lvl:%d", c.hp, c.missile, c.level);
  post(kDescriptionColour, "ATK:%d Def:%d SPD:%d", c.damage, c.defence, c.speed);
  post(kDescriptionColour, "EXP:%.0f +%.0f/HP", c.exp, c.exp_per_hp);
  const char* special = creature_special_attack(c.attack_kind);
  // The test keeps a creature without a special attack from adding an empty line.
  if (special[0] != '\0') msg(special, kDescriptionColour);
  post_blank(kListColour);
}

// As with creatures, item must be an element of objects, because its index comes from its address.
// The type and effect lines are left out when they are empty.
void describe_item(const Item& item) {
  post_blank(kListColour);
  post(kDescriptionColour, "%s", item_name(static_cast<int>(&item - objects)).c_str());
  const char* type = wizard_type_line(item.type);
  if (type[0] != '\0') msg(type, kDescriptionColour);
  const std::string effect = wizard_effect_line(item.effect_class, item.effect_number);
  if (!effect.empty()) msg(effect.c_str(), kDescriptionColour);
  post(kDescriptionColour, "Damage/Defense:%d", item.power);
  post(kDescriptionColour, "Lvl:%d HP:%d Hlth:%d", item.level, item.heal, item.nourish);
  post(kDescriptionColour, "Rar:%d Chg:%d Wgt:%d", item.rarity, item.charges, item.weight);
  post(kDescriptionColour, "Cost:%.0f +%.0f/(plus/charge)", item.cost, item.cost_per_unit);
}

bool answer_yes() {
  msg("Summon (Y/N) ?", 2);
  // Keys other than y and n, in either case, are passed over without a new prompt.
  for (;;) {
    const int key = inkey();
    if (key == 'y' || key == 'Y' || key == 'n' || key == 'N') {
      msg("", -2);
      return key == 'y' || key == 'Y';
    }
  }
}

void offer_item(const Item& item) {
  if (!answer_yes()) return;
  // Work is done on a copy so that the new level and whatever inventory does to the item leave the
  // template as it was.
  Item copy = item;
  copy.level = -1;
  saveScreen();
  Item selection{};
  inventory(&copy, selection);
  restoreScreen();
}

// The loop both browsers share: a number picks an entry, 0 turns the page,
// 999 leaves; any other number asks again.
template <typename NameOf, typename Pick>
void browse(int count, NameOf name_of, Pick pick) {
  // show_page advances this through a reference, so it holds the first entry not yet shown. With
  // 10 entries the pages are 1 to 7 and 8 to 10; after that start stays at 10 and no names appear.
  int start = 0;
  show_page(start, count, name_of);
  for (;;) {
    msg("999. Done", kListColour);
    // ENTER on an empty line reads as 0 and so turns the page too.
    const int n = read_panel_number("Option ?");
    if (n == kDone) return;
    if (n == 0) show_page(start, count, name_of);
    else if (n >= 1 && n <= count) pick(n - 1);
  }
}

}  // namespace

// The end record lies outside the count and cannot be picked. Entries are shown from 1, and browse
// passes the index from 0.
void creature_browser() {
  browse(creature_count(), creature_name, [](int n) { describe_creature(monsters[n]); });
}

void item_browser() {
  browse(NO_OF_OBJECTS, item_name, [](int n) {
    describe_item(objects[n]);
    offer_item(objects[n]);
  });
}
