#include "towns/temple.h"

#include <cstdio>
#include <cstdlib>

#include "character/attributes.h"
#include "character/class_change.h"
#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "items/inventory.h"
#include "towns/service_basics.h"

namespace {

constexpr int kBestAlignment = 100;
constexpr double kAlignmentFeePerPoint = 500;

bool doubling_class() { return class_has(kHierophantFlag) || class_has(kDruidTemple); }

void draw_temple(const char* name, bool may_become_hierophant) {
  service_welcome(name);
  textcolor(14);
  write_at(27, 3, "1> Healing");
  write_at(27, 4, "2> Prayer");
  write_at(27, 5, "3> Restore allignment");
  write_at(27, 6, "4> Remove Curse");
  write_at(51, 3, "  100");
  write_at(51, 4, "  500");
  char price[24];
  std::snprintf(price, sizeof price, "%5.0f", alignment_price());
  write_at(51, 5, price);
  if (may_become_hierophant) write_at(27, 7, "5 > Become a Hierophant");
  write_at(27, 9, "0> Leave");
  write_at(30, 11, "Option ?");
  show_gold_line(15);
}

void announce(const char* text) {
  write_colored(27, 12, 11, text);
  delay(1000);
}

int read_yes_no() {
  for (;;) {
    const int key = readkey();
    if (key == 'Y' || key == 'y' || key == 'N' || key == 'n') return key;
  }
}

void offer_uncursing(Item& item) {
  const double price = uncurse_price(item);
  char line[64];
  std::snprintf(line, sizeof line, "Item will cost %.0f gold to uncurse", price);
  write_colored(27, 13, 15, line);
  if (player.gold < price) {
    write_colored(27, 14, 12, "You do not have enough gold!!!");
    delay(1000);
    return;
  }
  write_colored(27, 15, 11, "Do you wish to uncurse it? (Y/N)");
  const int key = read_yes_no();
  if ((key == 'Y' || key == 'y') && pay(price)) {
    item.plus = 0;
    write_colored(27, 16, 9, "Curse has been removed.");
  } else {
    write_colored(27, 16, 15, "Maybe next time.");
  }
  delay(2500);
}

void remove_curse(const char* name, bool may_become_hierophant) {
  Item selection{};
  Item* item = inventory(nullptr, selection);
  draw_temple(name, may_become_hierophant);
  if (item == nullptr) return;
  if (item->plus >= 0) {
    write_colored(27, 13, 9, "That Item is not cursed");
    delay(1000);
    return;
  }
  offer_uncursing(*item);
}

}  // namespace

bool temple_heal() {
  if (!pay(kHealingFee)) return false;
  player.hp = player.max_hp * (class_has(kDruidTemple) ? 2 : 1);
  return true;
}

bool temple_prayer() {
  if (!pay(kPrayerFee)) return false;
  player.mana = player.max_mana * (doubling_class() ? 2 : 1);
  return true;
}

double alignment_price() {
  // A character above the best alignment owes nothing: the price is never
  // negative, so restoring can never pay him.
  if (player.align >= kBestAlignment) return 0;
  return (kBestAlignment - player.align) * kAlignmentFeePerPoint;
}

bool restore_alignment() {
  const double price = alignment_price();
  if (player.gold <= price) return false;
  player.gold -= price;
  player.align = kBestAlignment;
  return true;
}

double uncurse_price(const Item& item) {
  return item.plus < 0 ? kUncurseFeePerPlus * std::abs(item.plus) : 0;
}

void temple(const char* name) {
  const int hierophant = class_with_flag(kHierophantFlag);
  bool may_become = hierophant != 0 && check_class_change(hierophant);
  for (;;) {
    draw_temple(name, may_become);
    const int key = readkey();
    if (key == '0') return;
    if (key == '1' && temple_heal()) announce("Healed");
    if (key == '2' && temple_prayer() && player.max_mana != 0) announce("Mana Increased");
    if (key == '3' && restore_alignment()) announce("Alignment Restored");
    if (key == '4') remove_curse(name, may_become);
    if (key == '5' && may_become) {
      make_h();
      announce("Now a Hierophant");
      may_become = false;  // a second change would start him over again
    }
  }
}
