/*
 * Checks where enter_map sets the character down: at a town's gate, on a dungeon's stairs up, or
 * where a saved game left him. The choice rests on global state prepared before the call, namely
 * mod_exit, player.dlevel and the overland place fields, and the results are read back from
 * player. Towns also use the swap file that the fixture opens in a temporary folder, with explored
 * cells stored under the town's map number. The last test calls recompute_mounts directly.
 */
#include "maploop/map_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "data/cell_codes.h"
#include "dungeon/stocking.h"
#include "../maploop/map_loop_fixture.h"

namespace {

class MapEntry : public MapLoopTest {
 protected:
  // Walks in from the overland cell of town record k of `links`.
  void enter_town(int k) {
    const Place& town = links[k];
    mod_exit = kModeTown;
    player.in_place = 'Y';
    // Level 0 means he arrives from the overland. In the dungeon's mode a level already set makes
    // enter_map go on with the map as it stands, as the saved-game tests show.
    player.dlevel = 0;
    player.land_map = town.region;
    player.place_x = static_cast<byte>(town.x);
    player.place_y = static_cast<byte>(town.y);
    player.place_map = static_cast<byte>(town.map_or_difficulty);
    enter_map();
  }
};

TEST_F(MapEntry, ATownIsEnteredAtItsGateWithTheCellsExploredBefore) {
  const Place& northwatch = links[1];
  SeenGrid remembered{};
  remembered[12][34] = 1;
  // The slot has to be written before the entry, which reads the explored cells back from it into
  // player.seen.
  ASSERT_TRUE(write_swap_slot(northwatch.map_or_difficulty, remembered).ok);
  exitf = 5;
  enter_town(1);
  EXPECT_EQ(player.dlevel, 1);
  EXPECT_EQ(player.pos_x, northwatch.entry_x);
  EXPECT_EQ(player.pos_y, northwatch.entry_y);
  EXPECT_EQ(player.seen[12][34], 1);
  EXPECT_EQ(exitf, 0);
  // The view starts 27 cells left of and 11 above the character, held within 1..45 and 1..77: an
  // entry_x of 10 would give 1, not -17.
  EXPECT_EQ(player.view_x, std::clamp(northwatch.entry_x - 27, 1, 45));
  EXPECT_EQ(player.view_y, std::clamp(northwatch.entry_y - 11, 1, 77));
  int people = 0;
  for (int g = 1; g <= kGroups; ++g) people += player.map_mon[1][g].hp > 0;
  EXPECT_EQ(people, kGroups);
}

TEST_F(MapEntry, ATownsMerchantsAndHousesAreMarkedAndOnlyItsOwn) {
  const Place& northwatch = links[1];
  // Entries 0 to 2 of site name the town by region and overland x and y; entries 3 and 4 are the
  // house's cell inside it.
  House& home = player.house[2];
  home.site[0] = northwatch.region;
  home.site[1] = northwatch.x;
  home.site[2] = northwatch.y;
  home.site[3] = 30;
  home.site[4] = 60;
  player.house[3].site[0] = 99;  // a house in another town
  player.house[3].site[3] = 31;
  player.house[3].site[4] = 60;
  enter_town(1);
  int merchants = 0, marked = 0;
  // The shop table ends at a record of kind 999.
  for (int k = 0; shops[k].kind != 999; ++k) {
    if (shops[k].region != northwatch.region || shops[k].land_x != northwatch.x) continue;
    ++merchants;
    marked += player.map[shops[k].x][shops[k].y] == 520;
  }
  // Without this check the next one would also pass with no merchants at all, as 0 == 0.
  EXPECT_GT(merchants, 5);
  EXPECT_EQ(marked, merchants);
  EXPECT_EQ(player.map[forsale[0].site[3]][forsale[0].site[4]], 247);
  EXPECT_EQ(player.map[30][60], 248);
  EXPECT_NE(player.map[31][60], 248);
}

TEST_F(MapEntry, NoInhabitantIsLostUnderAMarkedCell) {
  const Place& radon = links[0];
  // Houses owned on five cells of Radon's main street, where people walk.
  for (int k = 0; k < 5; ++k) {
    const int site[5] = {radon.region, radon.x, radon.y, 37, 20 + 2 * k};
    std::copy(site, site + 5, player.house[k].site);
  }
  // Many visits, because a single entry could miss a clash between a walker and a house by chance.
  for (int visit = 0; visit < 200; ++visit) {
    enter_town(0);
    int cells[kGroups + 1] = {};
    // A cell holding -g is where group g stands. Each count must be exactly 1: 0 would mean that a
    // house or merchant mark overwrote the group, 2 that it stands in two places.
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y)
        if (player.map[x][y] < 0) ++cells[-player.map[x][y]];
    for (int g = 1; g <= kGroups; ++g) ASSERT_EQ(cells[g], 1) << "visit " << visit;
  }
}

TEST_F(MapEntry, ATownWithoutItsPlaceRecordIsEnteredFromTheTop) {
  mod_exit = kModeTown;
  player.in_place = 'Y';
  // With no place record for this region and cell there is no gate to read, so the entry falls
  // back to (50, 2). The fixture had put him at (50, 50), so the move shows.
  player.land_map = 12;
  player.place_x = player.place_y = 3;
  player.place_map = 15;
  enter_map();
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.pos_y, 2);
}

TEST_F(MapEntry, ADungeonFromTheOverlandStartsOnLevelOneOnItsStairsUp) {
  mod_exit = kModeDungeon;
  player.dlevel = 0;
  player.cur_link = 9;
  enter_map();
  EXPECT_EQ(player.dlevel, 1);
  EXPECT_EQ(player.map[player.pos_x][player.pos_y], kUpStairsCell);
  EXPECT_EQ(stats.cleared_mask, 0);
}

TEST_F(MapEntry, AGameSavedDownBelowGoesOnOnTheSameLevel) {
  mod_exit = kModeDungeon;
  player.dlevel = 4;
  // The altar is a marker on the fixture's plain floor: a newly made level would wipe it out.
  player.map[33][44] = kAltarCell;
  enter_map();
  EXPECT_EQ(player.dlevel, 4);
  EXPECT_EQ(player.map[33][44], kAltarCell);
  EXPECT_EQ(player.pos_x, 50);
}

TEST_F(MapEntry, AGameSavedInATownGoesOnInThatTown) {
  enter_town(1);
  // He is moved away from the gate so that being placed there anew would be noticed.
  player.pos_x = 40;
  player.pos_y = 30;
  // The copy must be taken before the second entry, to compare every cell and group with it. It
  // lives on the heap because Player holds whole grids.
  const auto saved = std::make_unique<Player>(player);
  // A loaded game with a level number comes back through the dungeon's mode.
  mod_exit = kModeDungeon;
  enter_map();
  EXPECT_EQ(player.dlevel, 1);
  EXPECT_EQ(player.pos_x, 40);
  EXPECT_EQ(player.pos_y, 30);
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) ASSERT_EQ(player.map[x][y], saved->map[x][y]) << x << "," << y;
  for (int g = 1; g <= kGroups; ++g) EXPECT_EQ(player.map_mon[1][g].hp, saved->map_mon[1][g].hp);
}

TEST_F(MapEntry, MountsComeFromTheLivingPartyOnly) {
  player.party[1].hp = 5;
  player.party[1].sprite = 131;  // a horse
  recompute_mounts();
  EXPECT_EQ(player.mount, 1);
  EXPECT_EQ(player.winged, 0);
  player.party[2].hp = 5;
  player.party[2].sprite = 155;  // a winged mount
  recompute_mounts();
  EXPECT_EQ(player.winged, 1);
  // The sprites stay in their slots and only the hit points drop to 0, so this shows that dead
  // members are passed over.
  player.party[1].hp = player.party[2].hp = 0;
  recompute_mounts();
  EXPECT_EQ(player.mount, 0);
  EXPECT_EQ(player.winged, 0);
}

}  // namespace
