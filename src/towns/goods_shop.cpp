/*
 * Stocks a shop from the object templates and runs the visit. shop fills the shared shop_items
 * through stock_category, settles the price factor, and then reads entries until the player types
 * 0, turning pages or passing a ware to haggle. Wares are numbered from 1 on the screen and from 0
 * in the array. A sale does not shorten the list, since haggle receives a copy.
 */
#include "towns/goods_shop.h"

#include <cstdio>

#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "items/item_record.h"
#include "towns/haggling.h"
#include "towns/money.h"
#include "towns/price_factor.h"
#include "towns/service_screen.h"

// Only the first n_shop_items entries belong to the present visit; those behind them may be left
// from an earlier one.
Item shop_items[kShopItemRoom];
byte n_shop_items = 0;

namespace {

constexpr int kPageSize = 36;
constexpr int kColumnRows = 18;
constexpr int kQuestionRow = 22;

// A 0 in types fills an unused place, and minimum is the lowest rarity value the shop accepts.
struct CategoryWares {
  int category;
  int types[5];
  int minimum;
};

constexpr CategoryWares kWares[] = {
    {kPotions, {kPotion, 0, 0, 0, 0}, 1000},
    {kArmours, {kArmour, kShield, kHelm, 0, 0}, 5000},
    {kScrolls, {kScroll, kBook, 0, 0, 0}, 1000},
    {kRobes, {kRobe, 0, 0, 0, 0}, 1000},
    {kJewellery, {kRing, kNecklace, kJewel, 0, 0}, 1000},
    {kStaffs, {kStaff, kMiscellaneous, 0, 0, 0}, 500},
    {kWeapons, {kEdgeWeapon, kPolearm, kDaggerType, kMissile, kBluntWeapon}, 5000},
    {kFoods, {kFood, 0, 0, 0, 0}, 1000},
    {kCraftSupplies, {kCraftItem, 0, 0, 0, 0}, 200},
};

// Skipping 0 keeps a template of type 0 from matching the unused places.
bool of_types(int type, const int (&types)[5]) {
  for (int t : types)
    if (t != 0 && t == type) return true;
  return false;
}

void draw_wares(int page, double factor) {
  const bool one_column = n_shop_items < 17;
  for (int i = page; i < n_shop_items && i < page + kPageSize; ++i) {
    const int at = i - page;
    // With fewer than 17 wares there is one column at 22; otherwise 18 rows stand at column 2 and
    // the next 18 at 42. On the first page index 20 lands at column 42, row 5, as number 21.
    const int column = one_column ? 22 : (at < kColumnRows ? 2 : 42);
    const int row = 3 + at % kColumnRows;
    char entry[48];
    std::snprintf(entry, sizeof entry, "%2d  %s", i + 1, shown_name(shop_items[i]));
    textcolor(14);
    write_at(column, row, entry);
    write_at(column + 30, row, price_text(item_cost(shop_items[i]) * factor));
  }
}

void draw_shop(const char* name, int page, double factor) {
  textmode(0);
  welcome(name);
  draw_wares(page, factor);
  show_gold_at(35, 25);
}

void ask_for_ware() {
  textcolor(10);
  write_at(15, kQuestionRow,
           n_shop_items <= kPageSize ? "Which item would you like (0 to leave) ?        "
                                     : "Item (0 to leave, p previous, n next) ?         ");
}

void offer_ware(int choice, double factor) {
  const Item ware = shop_items[choice - 1];
  textcolor(12);
  char text[80];
  std::snprintf(text, sizeof text, "Ah, a %s A fine selection!", ware.name);
  write_at(15, kQuestionRow, text);
  haggle(item_cost(ware) * factor, ware);
}

}  // namespace

void get_shop_items(int type1, int type2, int type3, int type4, int type5, int minimum) {
  const int types[5] = {type1, type2, type3, type4, type5};
  n_shop_items = 0;
  // The smaller of the two counts is the bound, so neither is exceeded. The scan starts at 1, so
  // template 0 is not offered, and once the shop is full later matches are left out.
  const int last = NO_OF_OBJECTS < objects_records ? NO_OF_OBJECTS : objects_records;
  for (int t = 1; t < last && n_shop_items < kShopItemRoom; ++t) {
    const Item& o = objects[t];
    if (of_types(o.type, types) && o.rarity >= minimum && o.month >= 0)
      shop_items[n_shop_items++] = o;
  }
}

void stock_category(int category) {
  // Cleared here as well, so that an unknown category does not keep the wares of the previous
  // shop.
  n_shop_items = 0;
  for (const CategoryWares& w : kWares)
    if (w.category == category)
      get_shop_items(w.types[0], w.types[1], w.types[2], w.types[3], w.types[4], w.minimum);
}

void shop(const char* name, int category) {
  stock_category(category);
  // Taken once per visit, so the prices listed and the prices haggled over agree.
  const double factor = shop_price_factor();
  int page = 0;
  int choice = 1;
  draw_shop(name, page, factor);
  for (;;) {
    ask_for_ware();
    char line[16];
    read_line_at(56, kQuestionRow, line, sizeof line);
    if (line[0] == 'n' || line[0] == 'N' || line[0] == 'p' || line[0] == 'P') {
      const bool next = line[0] == 'n' || line[0] == 'N';
      // Turns the page only if a ware stands there: with 40 wares the page goes from 0 to 36 and
      // then stays.
      if (next && page + kPageSize < n_shop_items) page += kPageSize;
      if (!next && page > 0) page -= kPageSize;
      draw_shop(name, page, factor);
      choice = -1;
      continue;
    }
    const AmountReading reading = read_choice(line, choice);
    // A line that is neither an amount nor empty becomes -1, which leads back to the question
    // below.
    if (reading != AmountReading::kAmount && reading != AmountReading::kEmpty) choice = -1;
    blank_rows(20, 24, 10, 48);
    if (choice == 0) return;
    if (choice < 0) continue;
    // Together with the tests above this leaves 1 to n_shop_items, the range offer_ware needs for
    // its index.
    if (choice > n_shop_items) {
      not_for_sale();
      continue;
    }
    offer_ware(choice, factor);
    draw_shop(name, page, factor);
  }
}
