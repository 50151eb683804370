#include "items/object_placement.h"

#include <cstdlib>

#include "character/attributes.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

// Rarity is a weight out of 20,000 and most templates are far rarer than
// that, so thousands of draws are normal; past this many the choice falls
// back to a weighted pick among the templates that could ever be accepted.
constexpr int kTemplateDraws = 200000;
constexpr int kRarityScale = 20000;
constexpr int kBonusKinds = 21;

int template_count() {
  // The end record is the last one the draw may reach (and always refuses).
  const int n = NO_OF_OBJECTS > 0 ? NO_OF_OBJECTS : objects_records - 1;
  return n < objects_records ? n : objects_records - 1;
}

bool in_season_and_level(const Item& t, int level) {
  if (t.level == 0 || std::abs(t.level) > level) return false;
  return !(t.month < 0 && -t.month != date[kMonth]);
}

int fallback_template(int level, int count) {
  long total = 0;
  for (int d = 1; d <= count; ++d)
    if (in_season_and_level(objects[d], level) && objects[d].rarity > 0) total += objects[d].rarity;
  if (total == 0) return -1;
  long pick = static_cast<long>(u_random(32767)) * total / 32767;
  for (int d = 1; d <= count; ++d) {
    if (!in_season_and_level(objects[d], level) || objects[d].rarity <= 0) continue;
    pick -= objects[d].rarity;
    if (pick < 0) return d;
  }
  return -1;
}

int choose_template(int level) {
  const int count = template_count();
  if (count < 1) return -1;
  for (int i = 0; i < kTemplateDraws; ++i) {
    const int d = u_random(count) + 1;
    if (!in_season_and_level(objects[d], level)) continue;
    if (u_random(kRarityScale) - get_magic_find() < objects[d].rarity) return d;
  }
  return fallback_template(level, count);
}

// The kinds that can be blessed or cursed are the ones whose name shows it.
bool takes_plus(int type) { return shows_plus(type); }

bool takes_sockets(int type) { return takes_plus(type) || type == kRing || type == kNecklace; }

void roll_plus(Item& item) {
  if (!takes_plus(item.type) || u_random(100) > 19) return;
  const int n = player.difficulty / 4 + player.dlevel / 7 + 1;
  const int g = u_random(n);
  if (g == 0) item.plus = 0;
  else item.plus = u_random(g * g + 1) == 0 ? g : -g;
}

void roll_sockets(Item& item) {
  if (item.socket_count != 0 || !takes_sockets(item.type)) return;
  for (int& s : item.sockets) s = 0;
  for (int i = 0; i < 3; ++i)
    if (u_random(200) <= item.level) ++item.socket_count;
  static constexpr int kSocketCost[] = {0, 25, 150, 300};
  item.cost += kSocketCost[item.socket_count];
}

void roll_enchantments(Item& item) {
  if (item.enchant_count != 0 || !takes_sockets(item.type)) return;
  int n = 0;
  for (int i = 0; i < 3; ++i)
    if (u_random(1000) <= item.level * item.level) ++n;
  item.enchant_count = n;
  int* e = item.enchantments;
  e[0] = n >= 1 ? random_enchant(0, 0, 0) : 0;
  e[1] = n >= 2 ? random_enchant(e[0], 0, 0) : 0;
  e[2] = n >= 3 ? random_enchant(e[0], e[1], 0) : 0;
}

int bonus_amount(int kind) {
  if (kind == 7 || kind == 8 || kind == 17) return 10 + 10 * u_random(5);
  if (kind >= 9 && kind <= 11) return u_random(16) + 1;
  if (kind == 19) return 0;
  return u_random(5) + 1;
}

}  // namespace

int random_enchant(int a, int b, int c) {
  // Three kinds are excluded at most, so a free kind always exists; the
  // bound only guards the loop.
  int d = u_random(kBonusKinds) + 1;
  for (int i = 0; i < 10000 && (d == a / 100 || d == b / 100 || d == c / 100); ++i)
    d = u_random(kBonusKinds) + 1;
  for (int k = 1; d == a / 100 || d == b / 100 || d == c / 100; ++k) d = k;
  return d * 100 + bonus_amount(d);
}

int place_object(int level) {
  const int d = choose_template(level);
  if (d < 0) return -1;
  const int k = find_item_slot();
  if (k < 0) return -1;
  Item& item = player.floor[k];
  item = objects[d];
  if (item.charges > 0) item.charges = u_random(item.charges) + 1;
  roll_plus(item);
  roll_sockets(item);
  roll_enchantments(item);
  return k;
}
