// Effects on the character's things: knowing them, blessing and cursing,
// charges, sockets and enchantments, and things given out of nowhere.
#include <algorithm>
#include <cstring>

#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_mutation.h"
#include "items/item_record.h"
#include "magic/effect_list.h"
#include "ui/message_panel.h"
#include "ui/prompts.h"
#include "view/map_display.h"
#include "view/side_panel.h"

namespace {

constexpr int kFoodLink = 10000;
constexpr int kFirstGiftLink = 300;
constexpr int kSecondGiftLink = 360;
constexpr int kGiftChoices = 20;
constexpr int kMostSockets = 3;
constexpr int kRarityRoll = 2500;
constexpr int kRareDraws = 20000;

bool is_weapon(int type) {
  return type == kEdgeWeapon || type == kPolearm || type == kMissile || type == kDaggerType ||
         type == kBluntWeapon;
}

// Weapons, armour, rings, necklaces, boots, helms and shields take sockets;
// `with_robes`: robes too, as removing enchantments allows.
bool takes_sockets(const Item& item, bool with_robes) {
  if (item.effect_class == kLegacyItem) return false;
  switch (item.type) {
    case kArmour: case kRing: case kNecklace: case kBoots: case kHelm: case kShield: return true;
    case kRobe: return with_robes;
    default: return is_weapon(item.type);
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

// An item chosen on the inventory screen, or nullptr. The held item, when
// that is the one chosen, lands in a record of this file's own, which stays
// valid while the effect works on it.
Item* choose_item() {
  static Item selection;
  selection = Item{};
  return inventory(nullptr, selection);
}

void take_copy(const Item& found) {
  const Item copy = found;
  Item selection{};
  inventory(&copy, selection);
  show_screen();
}

void change_weapon(int step, const char* text, int color) {
  if (!is_weapon(player.inv[2].type)) return;
  player.inv[2].plus += step;
  player.weapon += 5 * step;
  msg(text, color);
}

void change_armour(int step, const char* text, int color) {
  if (player.inv[12].type != kArmour) return;
  player.inv[12].plus += step;
  player.armour += 5 * step;
  msg(text, color);
}

bool same_name(const Item& a, const Item& b) {
  return std::strncmp(a.name, b.name, sizeof a.name) == 0;
}

// The draw of the gifts: a number from 0 to 19, low ones likelier.
int gift_number() {
  for (int tries = 0; tries < 1000; ++tries) {
    const int a = u_random(kGiftChoices);
    if (u_random(kGiftChoices) >= a) return a;
  }
  return 0;
}

void gift(int first_link) {
  const Item* found = find_linked_item(first_link + gift_number());
  if (found != nullptr) take_copy(*found);
}

bool could_be_rare(const Item& t) { return t.level != 0 && t.month >= 0 && t.rarity > 0; }

// A template drawn by its rarity; past the bound one of the possible ones at
// random. nullptr when the table has none.
const Item* rare_template() {
  const int count = std::min(NO_OF_OBJECTS, objects_records);
  if (count < 2) return nullptr;
  for (int i = 0; i < kRareDraws; ++i) {
    const Item& t = objects[u_random(count - 1) + 1];
    if (could_be_rare(t) && u_random(kRarityRoll) < t.rarity) return &t;
  }
  const int k = draw_fitting(count, 0, [](int n) { return n >= 1 && could_be_rare(objects[n]); });
  return k < 0 ? nullptr : &objects[k];
}

void bless_if_cursed(Item& item) {
  if (item.type != 0 && item.plus < 0) item.plus = 0;
}

}  // namespace

namespace effects {

void identify_item() {
  Item* item = choose_item();
  if (item == nullptr) return;
  // A rolled item receives its properties first, from the level it was
  // taken up at.
  ::identify_and_roll(*item);
  count_up(stats.items_identified);
  const char* name = get_name(*item);
  itemColor(*item);
  write_at(25, inv_item + 3, name);
  msg(name, 14);
  delay(1000);
  redraw_map_screen();
}

void summon_food() {
  if (const Item* found = find_linked_item(kFoodLink)) take_copy(*found);
}

void enchant_weapon() { change_weapon(1, "Your weapon glows briefly", 15); }
void enchant_armour() { change_armour(1, "Your armour glows briefly", 15); }
void corrode_weapon() { change_weapon(-1, "Your weapon turns black", 4); }
void corrode_armour() { change_armour(-1, "Your armour turns black", 4); }

void bless_item() {
  Item* item = choose_item();
  if (item == nullptr || item->plus >= 0) return;
  item->plus = 0;
  msg("Item glows briefly", 15);
}

void recharge() {
  Item* item = choose_item();
  if (item == nullptr) return;
  const int count = std::min(NO_OF_OBJECTS, objects_records);
  for (int t = 1; t < count; ++t) {
    if (!same_name(objects[t], *item)) continue;
    item->charges = objects[t].charges;
    msg("Item glows briefly", 15);
    return;
  }
  msg("Fizzle", 9);
}

void bless_everything() {
  for (int s = 1; s <= 19; ++s) bless_if_cursed(player.inv[s]);
  for (int s = 1; s <= 32; ++s) bless_if_cursed(player.pack[s]);
  msg("Entire inventory  glows briefly", 15);
}

void summon_torches() {
  player.torches += 10;
  msg("10 Torches added to inventory", 15);
}

void create_socket() {
  Item* item = choose_item();
  if (item != nullptr && takes_sockets(*item, false) && item->socket_count <= 2) {
    ++item->socket_count;
    count_up(stats.sockets_filled);
  }
  redraw_map_screen();
}

void remove_enchants() {
  Item* item = choose_item();
  if (item != nullptr && takes_sockets(*item, true)) {
    item->enchant_count = 0;
    for (int& code : item->enchantments) code = 0;
  }
  redraw_map_screen();
}

void empty_sockets() {
  Item* item = choose_item();
  if (item != nullptr && takes_sockets(*item, false))
    for (int s = 0; s < kMostSockets; ++s) item->sockets[s] = 0;
  redraw_map_screen();
}

void gift_300() { gift(kFirstGiftLink); }
void gift_360() { gift(kSecondGiftLink); }

void rare_find() {
  const Item* found = rare_template();
  if (found == nullptr) return;
  Item copy = *found;
  copy.level = -1;
  take_copy(copy);
}

}  // namespace effects
