/*
 * Runs the party screen as a loop on single keys: each command asks for a place, changes the
 * records in `player.party` directly and, where the list shows the change, draws it again.
 * Training is reached from the statistics of one member, which call back into the cost and
 * training functions here. The mount flags are brought up to date once, on the way out.
 */
#include "party/party_screen.h"

#include <cstdio>
#include <string>

#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "party/members.h"
#include "party/mounts.h"
#include "party/party_statistics.h"

namespace {

constexpr int kPromptRow = 14;

void write_in(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

void draw_formation() {
  // Entry 0 is unused, so both tables can be read by member number: place 1 stands at column 30,
  // row 10, to the left of and below the P at column 40, row 9.
  static constexpr int kColumns[kPartySize + 1] = {0, 30, 50, 20, 60, 40};
  static constexpr int kRowsOf[kPartySize + 1] = {0, 10, 10, 11, 11, 11};
  write_in(40, 9, 14, "P");
  for (int m = 1; m <= kPartySize; ++m) {
    const char digit[2] = {static_cast<char>('0' + m), '\0'};
    write_in(kColumns[m], kRowsOf[m], member_present(m) ? 14 : 8, digit);
  }
}

void draw_member_row(int m) {
  char line[64];
  std::snprintf(line, sizeof line, "%2d: ", m);
  write_in(25, m + 2, 14, line);
  if (!member_present(m)) {
    // The blanks wipe the name, level and hit points of a member who was listed here before being
    // moved or dismissed.
    txt_write(std::string(50, ' ').c_str());
    return;
  }
  const Creature& c = player.party[m];
  // The precision stops at the size of the field, so a name that fills it without a closing NUL is
  // not read past its end.
  std::snprintf(line, sizeof line, "%.*s", static_cast<int>(sizeof c.name), c.name);
  txt_write(line);
  std::snprintf(line, sizeof line, "%2d    %3d", c.level, c.hp);
  write_at(49, m + 2, line);
}

void draw_party_list() {
  write_in(24, 1, 2, "  #  Name               Lvl     Hp");
  for (int m = 1; m <= kPartySize; ++m) draw_member_row(m);
  draw_formation();
}

// Reads keys until one of '0'..'5' and answers its number.
int read_place() {
  for (;;) {
    const int key = readkey();
    if (key >= '0' && key <= '5') return key - '0';
  }
}

// The answer 0 means nobody; it is passed on, and the callers must test for it before they touch a
// place.
int ask_place(const char* question) {
  write_in(20, kPromptRow, 10, question);
  const int place = read_place();
  write_at(20, kPromptRow, std::string(40, ' ').c_str());
  return place;
}

void change_places() {
  const int a = ask_place("Change whos position ?");
  const int b = ask_place("Change to what position ?");
  // Both questions have been asked by now, so a 0 given to the first still leads through the
  // second before the swap is dropped.
  if (a == 0 || b == 0) return;
  swap_places(a, b);
  draw_party_list();
}

void dismiss() {
  if (!in_town()) return;
  const int m = ask_place("Dismiss who ?");
  if (m == 0) return;
  remove_member(m);
  draw_party_list();
}

void change_orders() {
  const int m = ask_place("Change whos orders ?");
  write_in(20, kPromptRow, 10, "<A>ttack, or <E>vade ?");
  int key = 0;
  while (key != 'a' && key != 'e') key = readkey();
  write_at(20, kPromptRow, std::string(40, ' ').c_str());
  if (m != 0) give_orders(m, key);
}

}  // namespace

// `in_place` stays 'Y' on the overland after a town is left; only the map
// loop (which sets `dlevel` to 1 in a town) is in the town itself.
bool in_town() { return player.in_place == 'Y' && player.dlevel > 0; }

void swap_places(int a, int b) {
  if (a < 1 || a > kPartySize || b < 1 || b > kPartySize) return;
  const Creature held = player.party[a];
  player.party[a] = player.party[b];
  player.party[b] = held;
}

// An order of 'e' takes a manner of 3 through 13 to 23, and one of 12 straight to 22.
void give_orders(int m, int order) {
  if (!member_present(m)) return;
  byte& kind = player.party[m].attack_kind;
  if (order == 'a' && kind > kLastAttackOrder) kind -= kOrderStep;
  // A companion who joined on the map keeps his manner below 10, so one step
  // of 10 would leave him attacking still: evading takes as many steps as
  // it needs to pass 19.
  if (order == 'e')
    while (kind <= kLastAttackOrder) kind = static_cast<byte>(kind + kOrderStep);
}

// With 500 needed for the next level and 320 earned, the cost is 180; experience already past the
// mark gives 0. The place is not checked here, so m must be 1 to 5.
double training_cost(int m) {
  const Creature& c = player.party[m];
  const double cost = needed(c.level + 1) - c.exp;
  return cost > 0 ? cost : 0;
}

bool train_member(int m) {
  if (!member_present(m)) return false;
  // The cost depends on level and experience, so it is fixed before either is raised.
  const double cost = training_cost(m);
  if (player.gold < cost) return false;
  Creature& c = player.party[m];
  // In the case of 320 earned and a cost of 180 this makes 501, one past the 500 needed.
  c.exp += cost + 1;
  c.level += 1;
  c.damage += 2;
  c.defence += 2;
  if (c.missile != 0) c.missile += 25;
  // This uses the level just raised: a member trained from 4 to 5 has 45 hit points, whatever he
  // had before.
  c.hp = 9 * c.level;
  player.gold -= cost;
  return true;
}

void party() {
  saveScreen();
  textmode(0);
  draw_party_list();
  write_in(10, 13, 3, "<D>ismiss, <1-5>Statistics, <C>hange order, <O>orders, <Q>uit");
  for (;;) {
    const int key = readkey();
    if (key >= '1' && key <= '5' && member_present(key - '0')) {
      show_member(key - '0');
      // Training may have changed the level and hit points shown in the list.
      draw_party_list();
    }
    if (key == 'c') change_places();
    if (key == 'd') dismiss();
    if (key == 'o') change_orders();
    if (key == 'q') break;
  }
  // A dismissed member may have been the mount, so the flags are worked out again before the map
  // is back in use.
  recompute_mounts();
  restoreScreen();
}
