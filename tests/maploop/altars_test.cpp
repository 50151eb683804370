/*
 * Activates map cells and checks what an altar or runestone gives and which code the cell has
 * afterwards. An altar's blessing hangs on a draw out of 90, so the tests pick a seed by trial
 * before they call activate. Nothing may draw from the generator between the two, or another
 * blessing could come out. The effects are read back from the global player.
 */
#include "maploop/altars.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/state.h"
#include "data/cell_codes.h"
#include "frame/random.h"
#include "../maploop/map_commands_fixture.h"

namespace {

constexpr int kUsedAltar = 902;
constexpr int kUsedRunestone = 903;

class AltarsTest : public MapCommandsTest {
 protected:
  // Seeds the generator so that the altar's draw out of 90 is at least
  // (glow) or below (!glow) 80.
  static void seed_altar_draw(bool glow) {
    for (unsigned s = 1; s < 10000; ++s) {
      set_random_seed(s);
      if ((u_random(90) >= 80) == glow) {
        // The trial draw has moved the generator on, so the seed is set again to make activate see
        // the same number.
        set_random_seed(s);
        return;
      }
    }
    ADD_FAILURE() << "no seed found";
  }
  static void carry_unknown_items() {
    // Levels 7 and 2 stand for items not yet identified; the last blessing turns them into -1.
    player.inv[3].type = 5;
    player.inv[3].level = 7;
    player.pack[12].type = 9;
    player.pack[12].level = 2;
    player.pack[13].level = 4;  // an empty slot (type 0) is left alone
  }
};

TEST_F(AltarsTest, RunestonesGrantTheirPowerOnce) {
  struct Case {
    int stone;
    int slot;   // effect slot, or -1 for hit points, -2 for mana
    int value;
  };
  const Case cases[] = {
      {904, -2, 30},   {905, -1, 40},  {906, kFireResist, 10000}, {907, kProtectTurns, 10000},
      {908, kLight, 20000}, {909, kLevitation, 5000}, {910, kHaste, 2000},
  };
  for (const Case& k : cases) {
    // Hit points and mana start below what their stones give, so a stone that did nothing would
    // show.
    player.hp = 3;
    player.max_mana = 30;
    player.mana = 1;
    player.map[50][50] = k.stone;
    activate(50, 50);
    const int got = k.slot == -1 ? player.hp : k.slot == -2 ? player.mana : player.effect[k.slot];
    EXPECT_EQ(got, k.value) << k.stone;
    EXPECT_EQ(player.map[50][50], kUsedRunestone) << k.stone;
  }
  EXPECT_EQ(player.effect[kProtectAmount], 10);
  player.hp = 3;
  // The cell still holds the used code from the last round, so this activation gives a message and
  // no power.
  activate(50, 50);
  EXPECT_EQ(player.hp, 3);
  EXPECT_TRUE(said("Runestone already used"));
}

TEST_F(AltarsTest, TheLastBlessingIdentifiesEverythingCarried) {
  carry_unknown_items();
  player.map[50][50] = kAltarCell;
  seed_altar_draw(true);
  activate(50, 50);
  EXPECT_EQ(player.inv[3].level, -1);
  EXPECT_EQ(player.pack[12].level, -1);
  EXPECT_EQ(player.pack[13].level, 4);
  EXPECT_TRUE(said("Everything glows briefly"));
  EXPECT_TRUE(ever_said("Activating Altar"));
  EXPECT_EQ(player.map[50][50], kUsedAltar);
}

TEST_F(AltarsTest, AnAltarIsSpentWhateverItsBlessing) {
  carry_unknown_items();
  player.map[50][50] = kAltarCell;
  seed_altar_draw(false);
  activate(50, 50);
  EXPECT_EQ(player.inv[3].level, 7);
  EXPECT_EQ(player.map[50][50], kUsedAltar);
  activate(50, 50);
  EXPECT_TRUE(said("Altar already used"));
}

// Seeds the generator so that the altar's draw out of 90 lies in [lo, hi).
void seed_draw_between(int lo, int hi) {
  for (unsigned s = 1; s < 20000; ++s) {
    set_random_seed(s);
    const int r = u_random(90);
    if (r >= lo && r < hi) {
      set_random_seed(s);
      return;
    }
  }
  ADD_FAILURE() << "no seed found for " << lo;
}

TEST_F(AltarsTest, EachBlessingByItsDraw) {
  struct Case {
    int lo, hi;
    const char* what;
    std::function<bool()> blessed;
  };
  // The results follow from the values set in the loop: weapon 6 goes to 11 or 1, armour 4 to 9
  // and mana 10 to 20. Draws of 40 to 44 and from 80 up have tests of their own; 48 to 54 and 60
  // to 64 are not among these cases.
  const Case cases[] = {
      {0, 10, "weapon enchanted", [] { return player.inv[2].plus == 1 && player.weapon == 11; }},
      {10, 20, "armour enchanted", [] { return player.inv[12].plus == 1 && player.armour == 9; }},
      {20, 30, "weapon corroded", [] { return player.inv[2].plus == -1 && player.weapon == 1; }},
      {30, 40, "armour corroded", [] { return player.inv[12].plus == -1; }},
      {45, 48, "the level mapped", [] { return player.seen[1][1] == 1 && player.seen[100][100] == 1; }},
      {55, 60, "the body changed", [] { return player.sex == 'F'; }},
      {65, 75, "mana doubled", [] { return player.max_mana == 20 && player.mana == 20; }},
      {75, 80, "every text known", [] { return player.lore_seen[0] == 255 && player.gen_seen[0] == 255; }},
  };
  for (const Case& c : cases) {
    // A blessing changes the shared player, so each round starts from a fresh setup before its own
    // values go in.
    SetUp();
    count_world_tables();
    player.sex = 'M';
    player.inv[2].type = 1;
    player.weapon = 6;
    player.inv[12].type = 2;
    player.armour = 4;
    player.max_mana = 10;
    fill_map(kFloorCell, 0);
    // Placed after the floor is laid, which would otherwise cover it.
    player.map[50][50] = kAltarCell;
    seed_draw_between(c.lo, c.hi);
    activate(50, 50);
    EXPECT_TRUE(c.blessed()) << c.what;
    EXPECT_EQ(player.map[50][50], kUsedAltar) << c.what;
  }
}

TEST_F(AltarsTest, TheSensingBlessingFindsTraps) {
  player.map[50][50] = kAltarCell;
  player.map[10][90] = 803;
  seed_draw_between(40, 45);
  activate(50, 50);
  EXPECT_EQ(player.map[10][90], kDisarmedTrapCell);
  EXPECT_TRUE(said("You sense your surroundings"));
}

TEST_F(AltarsTest, NothingElseActivates) {
  // 911 is one past the last runestone tested above, 910. The braces give the whole list one type,
  // int.
  for (int code : {int{kFloorCell}, int{kFirstTrapCell}, 911, -3}) {
    player.map[50][50] = code;
    activate(50, 50);
    EXPECT_EQ(player.map[50][50], code);
    EXPECT_TRUE(said("Nothing to activate")) << code;
  }
}

}  // namespace
