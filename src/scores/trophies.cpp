/*
 * Tests the trophy table against the game state and keeps the collection in stats.trophy, newest
 * first, with stats.trophy_count as its length. check_trophies walks the table up to its end mark,
 * asks trophy_condition about what is not yet collected, and passes what is due to new_trophy,
 * which records it before announcing it. The stored count may be damaged, so the functions that
 * read the collection limit it to the size of the array before they use it as a bound.
 */
#include "scores/trophies.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "character/attributes.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEndKind = 998;  // a kind above this ends the table
// Taken from the array itself, so the bounds below follow when its size changes.
constexpr int kCollectionSize = sizeof(stats.trophy) / sizeof(stats.trophy[0]);
constexpr int kBestArmour = 250;
constexpr int kHighestAttribute = 99;

// These values index stats.picked_up, so their order must match that array.
enum Rarity { kCommon, kUncommon, kRare, kVeryRare, kUltraRare };

// Lets a trophy record name a counter by number, so one kind of condition can serve different
// counters.
int counter(int index) { return stat_counter(stats, index); }

// Counter p3 reaches p2 and, when p4 is positive, counter p6 reaches p5.
bool counters_reached(const int* p) {
  // The parameters are numbered from 1 above but from 0 in the array: p[1] = 10 and p[2] = 3 ask
  // for counter 3 to be at least 10. p[3] merely switches the second test on.
  if (counter(p[2]) < p[1]) return false;
  return p[3] <= 0 || counter(p[5]) >= p[4];
}

// The lowest hi - lo + 1 bits of the mask are all set; always so when hi < lo.
bool bits_set(int mask, int lo, int hi) {
  // Only the width matters, not the position: lo 0 and hi 5 need 0x3F, while lo 3 and hi 5 need
  // 0x7, which is bits 0 to 2.
  const int width = hi - lo + 1;
  if (width <= 0) return true;
  // Shifting a 32-bit value by 32 or more is undefined, so the full width is compared directly.
  if (width >= 32) return static_cast<unsigned>(mask) == 0xFFFFFFFFu;
  const unsigned need = (1u << width) - 1u;
  return (static_cast<unsigned>(mask) & need) == need;
}

// A slot whose site[0] is 0 holds no house. It must be skipped, or a principal of 0 there would
// count as a loan paid off.
int paid_off_houses() {
  int count = 0;
  for (const House& house : player.house)
    if (house.site[0] != 0 && house.principal == 0.0) ++count;
  return count;
}

bool all_read(const byte* marks, const TextRecord* table, int records) {
  const int count = count_texts(table, records);
  // Without this an empty table would pass the loop untested and count as fully read.
  if (count <= 0) return false;
  for (int r = 0; r < count; ++r)
    if (marks[r] == 0) return false;
  return true;
}

// player.quest runs parallel to links, whose end is marked by region 99. Counting the finished
// ones keeps an empty table from passing as all done.
bool all_quests_done() {
  int done = 0;
  for (int k = 0; k < links_records && links[k].region != 99; ++k) {
    if (player.quest[k] != 'Y') return false;
    ++done;
  }
  return done > 0;
}

int attributes_at_highest() {
  int count = 0;
  for (int a = 1; a <= 6; ++a)
    if (player.attr[a] == kHighestAttribute) ++count;
  return count;
}

// Gives the index one past the last trophy, which new_trophy also uses as the bound for a valid
// number.
int end_of_table() {
  int t = 0;
  while (t < trophies_records && trophies[t].kind <= kEndKind) ++t;
  return t;
}

// Half the length is taken off column 40: a text of 10 characters starts at column 35.
void centred(int row, const char* text) {
  write_at(40 - static_cast<int>(std::strlen(text)) / 2, row, text);
}

void wait_for_enter() {
  while (readkey() != kEnter) {
  }
}

void draw_bowl() {
  write_at(28, 2, "+----------------------+");
  for (int row = 3; row <= 5; ++row) write_at(28, row, "|                      |");
  // The bowl narrows by one column on each side per row.
  for (int i = 0; i < 8; ++i) {
    // The inside shrinks from 20 blanks at column 29 to 6 at column 36, where the stem drawn below
    // continues with the same width.
    const std::string inside(20 - 2 * i, ' ');
    write_at(29 + i, 6 + i, ("\\" + inside + "/").c_str());
  }
  write_at(36, 14, "/      \\");
  write_at(31, 15, "+---+--------+---+");
  write_at(30, 16, "/                  \\");
}

void draw_stand() {
  textcolor(6);
  write_at(20, 17, "+--------+--------------------+--------+");
  write_at(20, 18, "| +----------------------------------+ |");
  for (int row = 19; row <= 21; ++row) write_at(20, row, "| |                                  | |");
  write_at(20, 22, "| +----------------------------------+ |");
  write_at(20, 23, "+--------+--------------------+--------+");
  // The plaque is drawn over the stand in a second colour, so it has to come after it. Its blank
  // row 20 is where new_trophy writes the description.
  textcolor(14);
  write_at(22, 18, "+----------------------------------+");
  write_at(22, 19, "|               For:               |");
  write_at(22, 20, "|                                  |");
  write_at(22, 21, "|                                  |");
  write_at(22, 22, "+----------------------------------+");
}

}  // namespace

// What the entries of p mean depends on the kind. An unknown kind is false, so check_trophies does
// not award it.
bool trophy_condition(const Trophy& trophy) {
  const int* p = trophy.p;
  switch (trophy.kind) {
    case 1: return player.level >= p[0];
    case 2: return player.mount != 0 && player.winged != 0;
    case 3: return player.torches >= p[0];
    case 4: return stats.steps_taken >= p[0];
    case 5: return stats.hours_napped >= p[0];
    case 6: return stats.gold_looted >= p[0];
    case 7: return player.gold >= p[0];
    case 8: case 9: case 22: case 25: return counters_reached(p);
    case 10: return stats.picked_up[kCommon] >= p[0];
    case 11: return stats.picked_up[kRare] >= p[0];
    case 12: return stats.picked_up[kVeryRare] >= p[0];
    case 13: return stats.picked_up[kUltraRare] >= p[0];
    case 14: return stats.levels_cleared >= p[0];
    case 15: return paid_off_houses() >= p[0];
    case 16: return stats.items_crafted >= p[0];
    case 17: return all_read(player.lore_seen, lore, lore_records);
    case 18: return all_read(player.gen_seen, gen, gen_records);
    case 19: return stats.sockets_filled >= p[0];
    case 20: return stats.items_enchanted >= p[0];
    case 21: return stats.dragons_killed >= p[0];
    case 23: return attributes_at_highest() >= p[0];
    case 24: return stats.arrows_fired >= p[0];
    case 26: return stats.times_poisoned >= p[0];
    case 27: return get_armour() >= kBestArmour;
    case 28: return stats.damage_dealt >= p[0];
    case 29: return stats.damage_taken >= p[0];
    case 30: return stats.items_sold >= p[0];
    case 31: return stats.conversations >= p[0];
    case 32: return stats.courses_taken >= p[0];
    case 33: return stats.items_identified >= p[0];
    case 34: return counter(p[7]) > 0;
    // The bit range is in p[0] and p[1] for these kinds and for 38, but the counter number is in
    // p[2] here and in p[3] there.
    case 35: case 36: return bits_set(counter(p[2]), p[0], p[1]);
    case 37: return stats.hard_kills >= p[0];
    case 38: return bits_set(counter(p[3]), p[0], p[1]);
    // The six lowest bits must all be set: 0x1F fails, and higher bits are ignored.
    case 39: return (stats.cleared_mask & 0x3F) == 0x3F;
    case 40: return all_quests_done();
    default: return false;
  }
}

bool has_trophy(int t) {
  // Keeps a count that is too large from reading past the array; a negative one gives no pass at
  // all.
  const int count = std::min(stats.trophy_count, kCollectionSize);
  for (int i = 0; i < count; ++i)
    if (stats.trophy[i] == t) return true;
  return false;
}

// The collected test comes first, so conditions are not evaluated again for trophies already held.
// When several are due at once, each waits for Enter before the next is tested.
void check_trophies() {
  const int end = end_of_table();
  for (int t = 0; t < end; ++t)
    if (!has_trophy(t) && trophy_condition(trophies[t])) new_trophy(t);
}

void new_trophy(int t) {
  if (t < 0 || t >= end_of_table() || has_trophy(t)) return;
  if (stats.trophy_count < 0) stats.trophy_count = 0;  // a damaged count starts over
  if (stats.trophy_count >= kCollectionSize) return;
  // Moves the entries up from the far end, so that none is overwritten before it is copied: 7, 2
  // becomes 5, 7, 2 when 5 is added. The capacity check above keeps the highest index inside the
  // array.
  for (int i = stats.trophy_count; i > 0; --i) stats.trophy[i] = stats.trophy[i - 1];
  stats.trophy[0] = t;
  count_up(stats.trophy_count);

  saveScreen();
  draw_trophy();
  textcolor(14);
  centred(4, trophies[t].name);
  centred(20, trophies[t].description);
  wait_for_enter();
  restoreScreen();
}

void draw_trophy() {
  textcolor(14);
  draw_bowl();
  draw_stand();
}

int collected_count() { return std::clamp(stats.trophy_count, 0, kCollectionSize); }

// The pointer leads into the trophies table, so the caller must not free it.
const Trophy* collected_trophy(int i) {
  if (i < 0 || i >= collected_count()) return nullptr;
  const int t = stats.trophy[i];
  if (t < 0 || t >= trophies_records) return nullptr;
  return &trophies[t];
}

void show_trophies() {
  textmode(0);
  textcolor(10);
  write_at(31, 1, "Trophies Collected:");
  const int shown = std::min(collected_count(), kTrophiesShown);
  for (int i = 0; i < shown; ++i) {
    const Trophy* trophy = collected_trophy(i);
    if (trophy == nullptr) continue;
    // The row follows i, so a damaged entry leaves a blank row instead of moving the later ones
    // up.
    write_at(1, 3 + i, trophy->name);
    write_at(20, 3 + i, trophy->description);
  }
  wait_for_enter();
}
