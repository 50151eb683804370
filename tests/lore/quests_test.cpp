// Quests done, and the dungeons cleared by doing them.
#include "lore/quests.h"

#include <gtest/gtest.h>

#include "data/records.h"
#include "data/state.h"
#include "data/tables.h"

namespace {

// Checks what finishing the current quest does to the place's flag and to the count of cleared
// dungeons. Places are found by kind in the link table, so the cases do not depend on where a
// dungeon or town stands in it. The search ends at the row with region 99 and gives -1 when the
// kind is absent.
int first_place_of_kind(int kind) {
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].kind == kind) return k;
  return -1;
}

TEST(Quests, OnlyADungeonDoneForTheFirstTimeCountsAsCleared) {
  const int dungeon = first_place_of_kind(kPlaceDungeon);
  const int town = first_place_of_kind(kPlaceTown);
  ASSERT_GE(dungeon, 0);
  ASSERT_GE(town, 0);
  struct Case {
    const char* what;
    int link;
    byte flag_before;
    int cleared_after;
  } cases[] = {
      {"a dungeon's open quest", dungeon, 'N', 1},
      {"a dungeon already done", dungeon, 'Y', 0},
      {"a town", town, 'N', 0},
      {"a village (no place)", -1, 'N', 0},
      {"the Gateway (past the table's end)", 99, 'N', 0},
  };
  for (const Case& c : cases) {
    reset_state();
    player.cur_link = c.link;
    // Link -1 has no flag, so the array is touched only from 0 up.
    if (c.link >= 0) player.quest[c.link] = c.flag_before;
    complete_current_quest();
    EXPECT_EQ(stats.dungeons_cleared, c.cleared_after) << c.what;
    if (c.link >= 0) {
      EXPECT_EQ(player.quest[c.link], 'Y') << c.what;
    }
  }
}

TEST(Quests, SixtyDungeonsLieInTheWorld) { EXPECT_EQ(dungeon_count(), 60); }

}  // namespace
