/*
 * Runs a visit to the pawn shop, where stock is bought by haggling and the character's own items
 * are sold or identified. The price factor is taken once on entry and serves the whole visit,
 * multiplying the shop's prices and dividing its offers. Worn and held items are picked on the
 * inventory screen, and a held one is parked in a variable of this file until it is sold or put in
 * the pack. Pack items are offered for in turn, without that screen.
 */
#include "towns/pawn_shop.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "data/globals.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "towns/hand_over.h"
#include "towns/haggling.h"
#include "towns/money.h"
#include "towns/price_factor.h"
#include "towns/service_screen.h"
#include "items/item_mutation.h"
#include "character/attributes.h"

namespace {

constexpr int kSellItem = 11;
constexpr int kIdentifyItem = 12;
constexpr int kSellFromPack = 13;
constexpr int kQuestionRow = 18;

const char* const kSalePhrases[5] = {
    "Its pretty dirty, I will give you ",
    "It looks well used, I will give you ",
    "It look pretty old, I will give you ",
    "It looks pretty battered, I will give you ",
    "There is not much market for that, I will give you ",
};

struct Visit {
  const char* name;
  int shop;
  double factor;
};

void draw_pawn(const Visit& v) {
  textmode(0);
  welcome(v.name);
  // Stock is counted from 1, so the number shown is also the index that a typed choice uses.
  for (int i = 1; i <= kPawnItems; ++i) {
    const Item& item = player.pawn_stock[v.shop][i];
    char entry[48];
    std::snprintf(entry, sizeof entry, "%2d  %s", i, shown_name(item));
    textcolor(14);
    write_at(22, 2 + i, entry);
    write_at(50, 2 + i, price_text(item_cost(item) * v.factor));
  }
  write_at(22, 14, "11  Sell an item");
  write_at(22, 15, "12  Identify an item");
  write_at(22, 16, "13  Sell from Pack");
  show_gold_at(35, 24);
}

void count_sale(double offer) {
  count_up(stats.items_sold);
  count_gold(stats.gold_from_sales, offer);
  if (offer > stats.largest_sale)
    stats.largest_sale = offer >= INT_MAX ? INT_MAX : static_cast<int>(offer);
}

// Pays for a sale; false (with the answer on `row`) when the purse is full.
bool pay_for_sale(double offer, int column, int row) {
  // Tested before any gold or statistic changes, so after a refusal the caller can leave the item
  // with its owner.
  if (!room_for(player.gold, offer)) {
    textcolor(12);
    write_at(column, row, "Your purse cannot hold any more gold!!");
    delay(1000);
    return false;
  }
  player.gold += offer;
  count_sale(offer);
  return true;
}

// The item he chose up in the air, taken back off the floor the screen
// laid it on (a town forgets its floor).
Item in_hand;

// What he chose: a worn item, or the one held up in the air (then kept in
// `in_hand`); nullptr when nothing. Whatever else he left up in the air
// goes into his pack.
Item* choose_item() {
  // Noted before the screen opens, since only a change in this cell shows that an item was laid
  // there.
  const int cell_before = player.map[player.pos_x][player.pos_y];
  Item selection{};
  Item* chosen = inventory(nullptr, selection, Leftover::kCallerKeeps);
  Item left = left_in_air();
  if (left.type == 0) left = take_back_from_floor(cell_before);
  // An answer with inv_item at 0 is the held item. The pointer may lead to the local `selection`,
  // which ends with this call, so the item is handed on through `in_hand` instead.
  if (chosen != nullptr && inv_item == 0) {
    in_hand = left;
    return in_hand.type != 0 ? &in_hand : nullptr;
  }
  if (!pack_left_over(left)) pack_full_answer();
  return chosen != nullptr && chosen->type != 0 ? chosen : nullptr;
}

// A held item he kept after all goes into his pack.
void keep_held(Item* chosen) {
  if (chosen == &in_hand && !pack_left_over(in_hand)) pack_full_answer();
}

void sell_item(const Visit& v) {
  Item* chosen = choose_item();
  // The inventory screen has covered the shop, which must be drawn again before the question is
  // written on it.
  draw_pawn(v);
  if (chosen == nullptr) return;
  const double offer = pawn_offer(*chosen, v.factor);
  char text[96];
  textcolor(12);
  std::snprintf(text, sizeof text, "Ah, a %s", get_name(*chosen));
  write_at(15, kQuestionRow, text);
  textcolor(9);
  // The phrase is drawn at random and has no bearing on the sum.
  std::snprintf(text, sizeof text, "%s%.0f", kSalePhrases[u_random(5)], offer);
  write_at(15, 20, text);
  write_at(15, 21, "Do you wish to sell it ?");
  const int key = readkey();
  // Payment is tried only after a yes, and a full purse ends like a no: the item is kept.
  if ((key == 'Y' || key == 'y') && pay_for_sale(offer, 15, 22)) {
    // Selling what the right hand holds must also reset player.weapon, or it would still refer to
    // the item sold.
    if (chosen == &player.inv[kRightHand]) player.weapon = 0;
    *chosen = Item{};
  } else {
    keep_held(chosen);
  }
  draw_pawn(v);
}

// Expects the caller to have checked that the purse covers the fee. The item is changed in place,
// so a worn one stays where it is worn.
void identify_chosen(Item& item, double fee) {
  textcolor(10);
  write_at(15, 20, "Do you wish to identify it ? ");
  const int key = readkey();
  if (key != 'Y' && key != 'y') return;
  player.gold -= fee;
  identify_and_roll(item);
  char text[64];
  std::snprintf(text, sizeof text, "It is a %s", get_name(item));
  textcolor(15);
  write_at(15, 21, text);
  delay(1000);
}

void identify_item(const Visit& v) {
  Item* chosen = choose_item();
  draw_pawn(v);
  if (chosen == nullptr) return;
  const double fee = identify_fee(*chosen);
  char text[96];
  textcolor(12);
  std::snprintf(text, sizeof text, "To identify a %s", get_name(*chosen));
  write_at(15, kQuestionRow, text);
  textcolor(14);
  std::snprintf(text, sizeof text, " will cost %.0f Gold", fee);
  write_at(15, 19, text);
  if (fee > player.gold) {
    write_at(15, 20, "You do not have that much!!");
    delay(5000);
  } else {
    identify_chosen(*chosen, fee);
  }
  // Packed only now, so that the copy going into the pack carries the result of the
  // identification.
  keep_held(chosen);
  draw_pawn(v);
}

// Other keys are ignored here, whereas the questions about a chosen item take them as a no.
int yes_or_no() {
  for (;;) {
    const int key = readkey();
    if (key == 'Y' || key == 'y') return 'Y';
    if (key == 'N' || key == 'n') return 'N';
  }
}

void offer_pack_place(const Visit& v, int place) {
  Item& item = player.pack[place];
  const double offer = pawn_offer(item, v.factor);
  textcolor(11);
  write_at(22, 18, "You have ");
  itemColor(item);
  txt_write(get_name(item));
  char text[48];
  std::snprintf(text, sizeof text, "I offer you %.0f", offer);
  textcolor(11);
  write_at(22, 19, text);
  textcolor(15);
  write_at(22, 20, "Do you wish to sell ?");
  // The place is emptied only once the gold has been paid.
  if (yes_or_no() == 'Y' && pay_for_sale(offer, 22, 21)) item = Item{};
  show_gold_at(35, 24);
  blank_rows(17, 22, 10, 60);
}

// Goes through the filled places in order and has no early way out; each needs its own yes or no.
void sell_from_pack(const Visit& v) {
  for (int place = 1; place <= kPackPlaces; ++place)
    if (player.pack[place].type != 0) offer_pack_place(v, place);
}

void buy_second_hand(const Visit& v, int i) {
  // The price he starts from is the one on the list, worth times factor; the haggle itself deals
  // with payment and handing over.
  const Item item = player.pawn_stock[v.shop][i];
  char text[80];
  textcolor(12);
  std::snprintf(text, sizeof text, "Ah, a %s A fine selection!", item.name);
  write_at(15, kQuestionRow, text);
  haggle(item_cost(item) * v.factor, item);
  draw_pawn(v);
}

int ask_pawn(int choice) {
  textcolor(10);
  write_at(15, kQuestionRow, "Which item would you like (0 to leave) ?        ");
  char line[16];
  read_line_at(56, kQuestionRow, line, sizeof line);
  const AmountReading reading = read_choice(line, choice);
  blank_rows(17, 22, 10, 60);
  // An empty line repeats the last choice, because read_choice leaves `choice` alone: after 12,
  // Enter alone means 12 again. Unreadable, negative or too large answers give -1, which the visit
  // passes over.
  return reading == AmountReading::kAmount || reading == AmountReading::kEmpty ? choice : -1;
}

}  // namespace

double pawn_offer(const Item& item, double factor) {
  // The factor is a divisor below, so it is held to a least value.
  if (factor < kLeastPriceFactor) factor = kLeastPriceFactor;
  // At factor 1.25 an identified item worth 1000 brings 1000 * 0.08 / 1.25 = 64, or 32
  // unidentified, while a jewel of that worth brings 760.
  double offer = item.type == kJewel ? item_cost(item) * 0.95 / factor
                                     : item_cost(item) * 0.08 / factor;
  if (item.type != kJewel && !is_identified(item)) offer /= 2;
  return offer < 1 ? 1 : offer;
}

// Fractions are dropped: a worth of 130 gives 10.4 and so a fee of 10, and a worth of 12 gives a
// fee of 0.
double identify_fee(const Item& item) { return std::trunc(item_cost(item) * 0.08); }

void pawn(const char* name, int s) {
  if (s < 1 || s > kPawnShops) return;
  const Visit v{name, s, pawn_price_factor()};
  draw_pawn(v);
  // An empty first answer therefore asks for item 1.
  int choice = 1;
  for (;;) {
    const int asked = ask_pawn(choice);
    if (asked >= 0) choice = asked;
    if (asked == 0) return;
    if (asked >= 1 && asked <= kPawnItems) buy_second_hand(v, asked);
    else if (asked == kSellItem) sell_item(v);
    else if (asked == kIdentifyItem) identify_item(v);
    else if (asked == kSellFromPack) sell_from_pack(v);
  }
}
