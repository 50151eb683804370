/*
 * Marks quests done in `player.quest` and counts dungeons by walking `links` up to its end record.
 */
#include "lore/quests.h"

#include "data/records.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

constexpr int kEndRegion = 99;  // the region of the record that ends the table
constexpr int kQuestFlags = static_cast<int>(sizeof(player.quest));

bool is_place(int k) {
  return k >= 0 && k < links_records && k < kQuestFlags && links[k].region != kEndRegion;
}

}  // namespace

void complete_current_quest() {
  const int k = player.cur_link;
  if (k < 0 || k >= kQuestFlags) return;
  // Taken before the flag is set, so finishing the same dungeon again leaves the tally alone.
  const bool first_time = player.quest[k] != 'Y';
  player.quest[k] = 'Y';
  if (first_time && is_place(k) && links[k].kind == kPlaceDungeon)
    count_up(stats.dungeons_cleared);
}

int dungeon_count() {
  int count = 0;
  for (int k = 0; is_place(k); ++k)
    if (links[k].kind == kPlaceDungeon) ++count;
  return count;
}
