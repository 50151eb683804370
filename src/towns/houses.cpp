/*
 * Sells a house on credit: the terms are worked out from the price and the down payment, shown,
 * and worked out again whenever the down payment changes. Buying checks the purse and then the
 * free slots before anything is altered; only then are the loan and site recorded, the gold taken
 * and the door marked on the map. A refusal leads back to the same screen with the terms kept.
 */
#include "towns/houses.h"

#include <cstdio>

#include "data/cell_codes.h"
#include "data/state.h"
#include "data/tables.h"
#include "view/map_display.h"
#include "frame/console.h"
#include "towns/money.h"
#include "towns/service_screen.h"

namespace {

constexpr int kAnswerRow = 15;
constexpr int kLongPauseMs = 5000;

// Amounts are rounded to whole gold for display only; the terms keep their fractions.
void term_row(int row, const char* label, double amount) {
  char text[24];
  std::snprintf(text, sizeof text, "%.0f", amount);
  write_at(24, row, label);
  write_at(51, row, text);
}

void draw_purchase(const HouseTerms& t) {
  textmode(0);
  textcolor(11);
  write_at(33, 1, "Purchase House");
  textcolor(14);
  term_row(3, "Price", t.price);
  term_row(4, "Down Payment", t.down);
  term_row(5, "Financed Amount", t.financed);
  term_row(6, "Monthly Payment", t.payment);
  term_row(7, "Closing Costs", t.closing);
  term_row(8, "Due at Closing", t.due);
  write_at(27, 10, "1> Change Down Payment");
  write_at(27, 11, "2> Purchase House");
  write_at(27, 12, "0> Leave");
  write_at(30, 13, "Option ?");
  textcolor(15);
  char gold[48];
  std::snprintf(gold, sizeof gold, "Gold = %.0f", player.gold);
  write_at(35, 24, gold);
}

void refuse(int color, const char* text) {
  textcolor(color);
  write_at(27, kAnswerRow, text);
  delay(kLongPauseMs);
}

// A new down payment, from nothing up to the price; anything else is
// answered and the old one kept.
double new_down_payment(double price, double down) {
  textcolor(2);
  write_at(27, kAnswerRow, "New Down Payment: ");
  char line[16];
  read_line_at(45, kAnswerRow, line, sizeof line);
  // With the price as the limit, the financed amount cannot fall below zero.
  const TypedAmount amount = read_amount(line, price);
  switch (amount.reading) {
    case AmountReading::kAmount: return amount.value;
    case AmountReading::kEmpty: return down;
    case AmountReading::kTooMuch: refuse(4, "No more than the price, if you please "); return down;
    // Negative sums and text that is no number both end here.
    default: refuse(4, "That is no sum of gold "); return down;
  }
}

// The purchase made: the door marked on the town map and the screen under
// this one brought up to date.
void mark_door(int k) {
  const int x = forsale[k].site[3], y = forsale[k].site[4];
  // The site's last two numbers index the map, so a pair outside 1 to 100 marks no door.
  if (x < 1 || x > 100 || y < 1 || y > 100) return;
  player.map[x][y] = kOwnHouseCell;
  // The town map has to be back on the screen before the spot is drawn, and is saved again
  // afterwards so that the saved copy shows the new door.
  restoreScreen();
  show_spot(x, y);
  saveScreen();
}

// True when the house was bought.
bool purchase(int k, const HouseTerms& terms) {
  if (terms.due > player.gold) {
    refuse(4, "You do not have enough gold ");
    return false;
  }
  const int h = free_house_slot();
  if (h < 0) {
    refuse(4, "You already own the maximum number of houses ");
    return false;
  }
  settle_purchase(player.house[h], k, terms);
  mark_door(k);
  draw_purchase(terms);
  return true;
}

}  // namespace

HouseTerms house_terms(double price, double down) {
  // A price that is no fair sum counts as 0, and a down payment above the price as none. For a
  // price of 10000 with 2000 down, 8000 is financed at about 47.96 a month, closing costs are 230
  // and 2230 is due.
  if (!fair_sum(price)) price = 0;
  if (!fair_sum(down) || down > price) down = 0;
  const double financed = price - down;
  const double closing = price * kClosingCostRate;
  return {price, down, financed, financed * kPaymentPerGold, closing, closing + down};
}

int free_house_slot() {
  for (int h = 0; h < kHouseSlots; ++h)
    if (player.house[h].site[0] == 0) return h;
  return -1;
}

int slot_of_offer(int k) {
  for (int h = 0; h < kHouseSlots; ++h) {
    bool same = true;
    for (int i = 0; i < 5; ++i) same = same && player.house[h].site[i] == forsale[k].site[i];
    if (same) return h;
  }
  return -1;
}

// Takes the gold without testing the purse, so the caller must have compared the sum due with it
// first, as purchase does.
void settle_purchase(House& house, int k, const HouseTerms& terms) {
  for (int i = 0; i < 5; ++i) house.site[i] = forsale[k].site[i];
  house.principal = terms.financed;
  house.interest = 0;
  house.payment = terms.payment;
  for (Item& item : house.storage) item = Item{};
  player.gold -= terms.due;
}

void buy_house(int k) {
  // A record whose first site number is 999 is not offered.
  if (k < 0 || k >= forsale_records || forsale[k].site[0] == 999) return;
  HouseTerms terms = house_terms(forsale[k].price, 0);
  for (;;) {
    draw_purchase(terms);
    const int key = readkey();
    if (key == '0') return;
    // The whole set of terms is rebuilt, since the loan, the payment and the sum due all depend on
    // the down payment.
    if (key == '1') terms = house_terms(terms.price, new_down_payment(terms.price, terms.down));
    if (key == '2' && purchase(k, terms)) return;
  }
}
