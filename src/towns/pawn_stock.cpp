// Restocking the pawn shops: every slot gets a template drawn at random,
// kept with a chance that grows with its commonness.
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/random.h"
#include "towns/pawn_stock.h"

namespace {

constexpr int kAlwaysKept = 200;  // rarity values from here on are never drawn again
constexpr int kDrawBound = 10000;

int template_count() {
  return NO_OF_OBJECTS < objects_records ? NO_OF_OBJECTS : objects_records;
}

// A template from 1 to the last before the table's end marker (template 0
// is never drawn), kept when u_random(200) falls below its rarity value.
// Past the bound, the first always-kept template from a random start.
const Item* draw_second_hand() {
  const int n = template_count();
  if (n < 2) return nullptr;
  for (int i = 0; i < kDrawBound; ++i) {
    const Item& t = objects[u_random(n - 1) + 1];
    if (u_random(kAlwaysKept) < t.rarity) return &t;
  }
  const int start = u_random(n - 1) + 1;
  for (int i = 0; i < n - 1; ++i) {
    const Item& t = objects[(start - 1 + i) % (n - 1) + 1];
    if (t.rarity >= kAlwaysKept) return &t;
  }
  return nullptr;
}

}  // namespace

void new_pawn() {
  for (int s = 1; s <= kPawnShops; ++s)
    for (int i = 1; i <= kPawnItems; ++i) {
      const Item* t = draw_second_hand();
      player.pawn_stock[s][i] = t != nullptr ? *t : Item{};
    }
}
