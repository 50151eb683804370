/*
 * Draws one member's record in the lower part of the party screen and, in a town, goes on to offer
 * training. The drawing is split into labels and values at fixed columns, and both are drawn again
 * after a successful training so that the new figures show. The prompt rows are wiped before
 * control returns to the party screen.
 */
#include "party/party_statistics.h"

#include <cstdio>
#include <string>

#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "party/members.h"
#include "party/party_screen.h"

namespace {

void label(int column, int row, const char* text) {
  textcolor(2);
  write_at(column, row, text);
}

void value(int column, int row, const char* text) {
  textcolor(14);
  write_at(column, row, text);
}

void value_number(int row, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  value(28, row, text);
}

void draw_labels() {
  static constexpr const char* kLeft[] = {"Name   :", "Level  :", "Hp     :", "Mana   :",
                                          "Attack :", "Defense:", "Orders :"};
  static constexpr const char* kRight[] = {"Time      :", "Sleeping  :", "Scared    :",
                                           "Experience:", "Next Level:"};
  // The seven left labels fill rows 16 to 22 and the five right ones rows 17 to 21; `draw_values`
  // writes to these same rows, so the two must be changed together.
  for (int i = 0; i < 7; ++i) label(20, 16 + i, kLeft[i]);
  for (int i = 0; i < 5; ++i) label(40, 17 + i, kRight[i]);
}

void draw_values(const Creature& c) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof c.name), c.name);
  value(28, 16, text);
  value_number(17, c.level);
  value_number(18, c.hp);
  // Row 19, labelled Mana, shows the member's `missile` value.
  value_number(19, c.missile);
  value_number(20, c.damage);
  value_number(21, c.defence);
  // Both words are six characters wide, so either one fully covers the other.
  value(28, 22, evades(c) ? "Evade " : "Attack");
  if (c.service == kPermanentService) std::snprintf(text, sizeof text, "Perm");
  else std::snprintf(text, sizeof text, "%d      ", c.service);
  value(51, 17, text);
  value(51, 18, c.sleep != 0 ? "Yes " : "No ");
  value(51, 19, c.fear != 0 ? "Yes " : "No ");
  std::snprintf(text, sizeof text, "%9.0f", c.exp);
  value(51, 20, text);
  std::snprintf(text, sizeof text, "%9.0f", needed(c.level + 1));
  value(51, 21, text);
}

void draw_member(int m) {
  const std::string blanks(48, ' ');
  // The blanks run from column 28 to 75 and so take the right-hand labels with them; that is why
  // the labels are drawn after the wiping.
  for (int row = 16; row <= 22; ++row) write_at(28, row, blanks.c_str());
  draw_labels();
  draw_values(player.party[m]);
}

bool offer_training(int m) {
  const double cost = training_cost(m);
  // Without enough gold no question is put and no key is waited for.
  if (player.gold < cost) return false;
  char text[80];
  textcolor(14);
  std::snprintf(text, sizeof text, "Training to next level will cost %.0f Gold", cost);
  write_at(20, 23, text);
  write_at(20, 24, "Do you wish to train member ?");
  std::snprintf(text, sizeof text, "Gold=%.0f", player.gold);
  write_at(34, 25, text);
  int key = 0;
  while (key != 'y' && key != 'Y' && key != 'n' && key != 'N') key = readkey();
  // True means the member was really trained, which tells the caller to draw the statistics again.
  return (key == 'y' || key == 'Y') && train_member(m);
}

}  // namespace

void show_member(int m) {
  if (!member_present(m)) return;
  draw_member(m);
  if (!in_town()) return;
  if (offer_training(m)) draw_member(m);
  // Clears the cost, the question and the gold line, whether or not they were shown.
  const std::string wide(50, ' ');
  for (int row = 23; row <= 25; ++row) write_at(20, row, wide.c_str());
}
