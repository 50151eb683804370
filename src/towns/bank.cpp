/*
 * Runs the bank as a loop that redraws the whole screen, reads a key and moves gold between
 * player.gold and player.bank. Deposits and withdrawals both get their sum from ask_amount, which
 * gives 0 whenever nothing should move, and both ask room_for before either balance changes. The
 * redraw at the start of the next round shows the new balances and wipes old answers.
 */
#include "towns/bank.h"

#include <cstdio>

#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "towns/money.h"
#include "towns/service_screen.h"

namespace {

constexpr int kAmountRow = 19;
constexpr int kAnswerRow = 20;
constexpr int kLongPauseMs = 5000;

// The town a house stands in, by its region and overland cell.
const char* town_of(const House& house) {
  for (int k = 0; k < links_records && links[k].region != 99; ++k) {
    const Place& p = links[k];
    if (p.region == house.site[0] && p.x == house.site[1] && p.y == house.site[2]) return p.name;
  }
  return "";
}

// Rounds for display alone: 1234.6 is written as 1235 while the stored sum keeps its fraction.
void write_sum(int column, int row, double sum) {
  char text[24];
  std::snprintf(text, sizeof text, "%.0f", sum);
  write_at(column, row, text);
}

void draw_houses() {
  textcolor(11);
  write_at(15, 7, "House               Principle    Interest    Payment");
  textcolor(2);
  int row = 8;
  for (const House& h : player.house) {
    // Empty slots do not advance the row, so the houses owned are listed without gaps.
    if (h.site[0] == 0) continue;
    write_at(15, row, town_of(h));
    write_sum(35, row, h.principal);
    write_sum(48, row, h.interest);
    write_sum(60, row, h.payment);
    ++row;
  }
}

void draw_bank(const char* name) {
  textmode(0);
  welcome(name);
  char text[64];
  std::snprintf(text, sizeof text, "Your account contains %.0f gold", player.bank);
  write_at(25, 4, text);
  std::snprintf(text, sizeof text, "Interest paid last period: %.0f gold", player.bank_interest);
  write_at(25, 5, text);
  draw_houses();
  textcolor(14);
  write_at(34, 14, "1> Deposit");
  write_at(34, 15, "2> Withdrawal");
  write_at(34, 16, "0> Leave");
  write_at(37, 17, "Option ?");
  show_gold_at(35, 24);
}

// The pause is what makes the answer readable, since the screen is redrawn as soon as the caller
// returns.
void refuse(int column, const char* text) {
  textcolor(12);
  write_at(column, kAnswerRow, text);
  delay(kLongPauseMs);
}

// The amount typed after the question; answers anything that is not an
// amount of gold from 0 to `held` and gives 0.
double ask_amount(const char* question, double held, int column, const char* too_much) {
  textcolor(14);
  write_at(30, kAmountRow, question);
  char line[16];
  // The longer question, "How much to withdraw ?", has 22 characters, so typing starts right
  // behind it at column 52.
  read_line_at(30 + 22, kAmountRow, line, sizeof line);
  const TypedAmount amount = read_amount(line, held);
  switch (amount.reading) {
    case AmountReading::kAmount: return amount.value;
    case AmountReading::kEmpty: return 0;
    case AmountReading::kTooMuch: refuse(column, too_much); return 0;
    default: refuse(30, "We deal in gold, not in riddles!!!"); return 0;
  }
}

void deposit() {
  const double a = ask_amount("How much to deposit ?", player.gold, 30,
                              "You do not have that much!!!");
  if (a <= 0) return;
  // Tested before either balance is touched, so a refusal leaves both as they were.
  if (!room_for(player.bank, a)) {
    refuse(25, "Your account cannot hold that much!!!");
    return;
  }
  // Both balances change by the same sum: 100 in the purse and 500 banked become 70 and 530 after
  // a deposit of 30.
  player.bank += a;
  player.gold -= a;
}

void withdraw() {
  const double a = ask_amount("How much to withdraw ?", player.bank, 25,
                              "Your account does not have that much!!!");
  if (a <= 0) return;
  if (!room_for(player.gold, a)) {
    refuse(25, "Your purse cannot hold that much!!!");
    return;
  }
  player.bank -= a;
  player.gold += a;
}

}  // namespace

void bank(const char* name) {
  for (;;) {
    draw_bank(name);
    const int key = readkey();
    if (key == '0') return;
    // With nothing to move the key is ignored and the screen is simply drawn again.
    if (key == '1' && player.gold > 0) deposit();
    if (key == '2' && player.bank > 0) withdraw();
  }
}
