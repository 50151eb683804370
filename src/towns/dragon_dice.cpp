#include "towns/dragon_dice.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "data/state.h"
#include "frame/console.h"
#include "frame/random.h"
#include "towns/service_basics.h"
#include "towns/service_screen.h"

namespace {

constexpr int kDieColumns[3] = {36, 40, 44};
constexpr int kDiceRow = 11;
// Wide enough for the longest answer of the table ("The table limit is 25
// gold" has 26 characters), so none leaves a letter behind.
constexpr int kMessageWidth = 30;

void draw_table() {
  clrscr();
  write_colored(35, 1, 12, "Dragon Dice");
  textcolor(14);
  write_at(34, 10, "+---+---+---+");
  write_at(34, 11, "|   |   |   |");
  write_at(34, 12, "+---+---+---+");
}

void table_message(const char* text) { write_colored(27, 5, 10, text); }

// Asks for the next bet; nothing for a line that is not a whole number.
std::optional<int> ask_bet() {
  show_gold_line(14);
  write_colored(27, 3, 11, "Enter bet (0 to leave) ?               ");
  write_at(27, 3, "Enter bet (0 to leave) ? ");
  char line[kNumberLineLength + 1];
  readln(line, sizeof line);
  blank_rows(5, 5, 27, kMessageWidth);
  write_colored(34, kDiceRow, 14, "|   |   |   |");
  return parse_whole_number(line);
}

// One die tumbles: faces flicker until the die comes to rest; at most
// 75 faces, since a face after the 75th can never be reached.
int roll_die(int column) {
  int face = 1;
  for (int i = 1;; ++i) {
    face = u_random(6) + 1;
    char text[2] = {static_cast<char>('0' + face), '\0'};
    write_colored(column, kDiceRow, 15, text);
    delay(10);
    if (u_random(50) + 25 < i) break;
  }
  return face;
}

void throw_dice(int bet) {
  std::array<int, 3> dice{};
  for (int d = 0; d < 3; ++d) dice[d] = roll_die(kDieColumns[d]);
  const int factor = dice_payout(dice);
  settle_bet(bet, factor);
  char text[48];
  if (factor == 0) std::snprintf(text, sizeof text, "Sorry!! you lost");
  else std::snprintf(text, sizeof text, "You won %.0f Gold", static_cast<double>(factor) * bet);
  table_message(text);
}

}  // namespace

int dice_payout(std::array<int, 3> dice) {
  std::sort(dice.begin(), dice.end());
  if (dice[0] < 1 || dice[2] > 6) return 0;
  static constexpr int kThreeOfAKind[7] = {0, 4, 8, 10, 12, 24, 36};
  if (dice[0] == dice[2]) return kThreeOfAKind[dice[0]];
  if (dice[1] == 6 && dice[2] == 6) return dice[0] + 1;
  return 0;
}

void settle_bet(int bet, int factor) {
  if (factor == 0) player.gold -= bet;
  else player.gold += static_cast<double>(factor) * bet;
}

void gamble() {
  textmode(0);
  dragon_dice();
}

void dragon_dice() {
  draw_table();
  for (;;) {
    const std::optional<int> bet = ask_bet();
    if (!bet) {
      table_message("Bets are whole gold pieces");
      continue;
    }
    if (*bet == 0) return;
    if (*bet > kTableLimit) table_message("The table limit is 25 gold");
    else if (*bet > player.gold) table_message("You do not have that much");
    else throw_dice(*bet);
  }
}
