#include "items/pickup.h"

#include <cstdlib>

#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/random.h"
#include "items/item_record.h"

namespace {

constexpr int kTypeCount = 22;
constexpr int kLinkCount = 25;
constexpr int kLinkBits = 35;
constexpr int kTrophyEnd = 998;

// Lower bounds of the bands Common .. Very Rare; a rarity above none of them
// (but above 0) is Ultra Rare.
void count_in_bands(int rarity, const int (&bounds)[4]) {
  if (rarity <= 0) return;
  int band = 0;
  while (band < 4 && rarity <= bounds[band]) ++band;
  count_up(stats.picked_up[band]);
}

// One try of identification: a draw of u_random(range), less the Lore bonus,
// must come to 24 or less.
bool lucky_draw(int range, int lore_bonus) { return u_random(range) - lore_bonus <= 24; }

void identify(Item& item) { item.level = item.level == 0 ? -1 : -std::abs(item.level); }

void count_match(const Trophy& t, int value) {
  if (value == t.p[0]) count_up(stat_counter(stats, t.p[2]));
  if (t.p[3] > 0 && value == t.p[3]) count_up(stat_counter(stats, t.p[5]));
}

void set_link_bit(const Trophy& t, int link) {
  const int bit = link - t.p[0];
  // A counter holds 32 bits; a wider range in the data marks nothing beyond.
  if (link < t.p[0] || link > t.p[1] || bit >= 32) return;
  int& counter = stat_counter(stats, t.p[2]);
  counter = static_cast<int>(static_cast<unsigned>(counter) | (1u << bit));
}

}  // namespace

void count_pick_up(int rarity) { count_in_bands(rarity, {2500, 500, 100, 10}); }

void count_packed_pick_up(int rarity) { count_in_bands(rarity, {2500, 100, 50, 5}); }

void identify_by_chance(Item& item) {
  if (item.effect_class == kRolledItem || is_identified(item)) return;
  const int r = item.rarity;
  if (r > 2500) {
    identify(item);
    return;
  }
  const int lore = get_skill(kSkillLore);
  const bool found = (r > 500 && lucky_draw(100, 5 * lore)) ||
                     (r > 100 && lucky_draw(1000, 10 * lore)) ||
                     (r > 10 && lucky_draw(10000, 15 * lore)) ||
                     (r >= 1 && lucky_draw(100000, 20 * lore));
  if (found) identify(item);
}

void count_item_trophies(const Item& item) {
  for (int i = 0; i < trophies_records && trophies[i].kind <= kTrophyEnd; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind == kTypeCount) count_match(t, item.type);
    else if (t.kind == kLinkCount) count_match(t, item.link);
    else if (t.kind == kLinkBits) set_link_bit(t, item.link);
  }
}
