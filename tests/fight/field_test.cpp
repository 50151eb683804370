/*
 * Builds the battlefield for a fight and checks that the dungeon comes back afterwards.
 * lay_out_field replaces player.map with a walled arena and places the character, the group and
 * the party on it; end_fight, given the same Field, restores map, position and window and settles
 * who survived. Between the two calls the tests set hit points by hand to stand for the fight.
 * group_fightable is checked separately, on records alone.
 */
#include "fight/field.h"

#include "character/experience.h"
#include "../combat/combat_fixture.h"

namespace {

class FieldTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    player.map[50][50] = -4;  // the group stands where the character fights from
  }
  Field field;
};

int count_cells(int code) {
  int n = 0;
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) n += player.map[x][y] == code;
  return n;
}

TEST_F(FieldTest, EveryoneTakesHisPlaceOnAWalledField) {
  for (int k = 1; k <= 5; ++k) member(4, k, 10);
  // Writes over the record made in the loop above, leaving row 3 without hit points.
  member(4, 3, 0);  // an empty row gets no place
  companion(1, 20);
  companion(5, 20);
  lay_out_field(field, 4, kFloorCell);
  EXPECT_EQ(in_arena, 'Y');
  EXPECT_EQ(a_mon, 4);
  EXPECT_EQ(player.pos_x, 18);
  EXPECT_EQ(player.pos_y, 22);
  EXPECT_EQ(player.view_x, 10);
  EXPECT_EQ(player.view_y, 10);
  // Each row has its own fixed place, so member 4 does not move up into the place of the missing
  // member 3.
  const struct { int x, y, code; } places[] = {
      {18, 13, 401}, {15, 10, 402}, {12, 17, 404}, {24, 11, 405}, {15, 23, 301}, {18, 24, 305},
  };
  for (const auto& p : places) EXPECT_EQ(player.map[p.x][p.y], p.code) << p.code;
  EXPECT_EQ(player.map[21][12], kFloorCell);  // member 3's place stays empty
  EXPECT_EQ(count_cells(403), 0);
  EXPECT_EQ(player.map[1][40], kWallCell);
  EXPECT_EQ(player.map[100][1], kWallCell);
  EXPECT_EQ(player.map[40][100], kWallCell);
  EXPECT_EQ(player.map[60][60], kFloorCell);
  EXPECT_EQ(player.seen[60][60], 1);
  // The wall takes one cell on each side, leaving 98 by 98. Four monsters and two party members
  // stand on it; the character has no code on the map, so his cell counts as floor.
  EXPECT_EQ(count_cells(kFloorCell), 98 * 98 - 6);  // no obstacles on floor
}

TEST_F(FieldTest, ObstaclesByTerrainFallInsideTheFieldAndTheStartIsKeptClear) {
  member(4, 1, 10);
  // The counts are upper limits, though at least one obstacle of the first sort must appear.
  // Terrains 1 and 2 share an arena of kind 1 and differ in how many obstacles they may get, 4
  // against 35 of the first sort.
  const struct { int terrain, kind, most_first, first, most_second, second; } cases[] = {
      {1, 1, 4, 20, 4, 18}, {2, 1, 35, 20, 6, 18}, {8, 8, 6, 16, 6, 176}, {177, 177, 35, 3, 6, 178},
  };
  for (const auto& c : cases) {
    set_random_seed(static_cast<unsigned>(c.terrain));
    fill_map(kFloorCell, 1);
    Field f;
    lay_out_field(f, 4, c.terrain);
    EXPECT_EQ(f.kind, c.kind) << c.terrain;
    EXPECT_GT(count_cells(c.first), 0) << c.terrain;
    EXPECT_LE(count_cells(c.first), c.most_first) << c.terrain;
    EXPECT_LE(count_cells(c.second), c.most_second) << c.terrain;
    for (int x = 1; x <= 100; ++x)
      for (int y = 1; y <= 100; ++y) {
        const int code = player.map[x][y];
        if (code != c.first && code != c.second) continue;
        EXPECT_TRUE(x >= 10 && x <= 25 && y >= 10 && y <= 25) << c.terrain << " at " << x << "," << y;
      }
    // 18, 22 is where the character starts, so it must be bare ground whatever was scattered.
    EXPECT_EQ(player.map[18][22], c.kind);
    // Puts the map back before the next terrain is laid out.
    end_fight(f);
  }
}

TEST_F(FieldTest, TheMapComesBackExactlyAndSurvivorsMoveUpInOrder) {
  player.map[50][50] = -4;
  player.map[30][30] = kDownStairsCell;
  player.seen[30][30] = 0;
  for (int k = 1; k <= 5; ++k) member(4, k, 10 + k).under = kUpStairsCell;
  // A full copy, so that map and seen can be compared byte for byte after the fight.
  const Player before = player;
  lay_out_field(field, 4, kFloorCell);
  player.map_mon[1][4].hp = 0;
  // Zero and negative hit points both count as dead.
  player.map_mon[3][4].hp = -5;
  player.pos_x = 25;  // left by the edge
  end_fight(field);
  EXPECT_EQ(std::memcmp(player.map, before.map, sizeof player.map), 0);
  EXPECT_EQ(std::memcmp(player.seen, before.seen, sizeof player.seen), 0);
  EXPECT_EQ(player.pos_x, 50);
  EXPECT_EQ(player.view_x, before.view_x);
  // The values are 10 + k for the survivors. Rows 4 and 5 must be emptied, or members moved up
  // would exist twice.
  const int rows[] = {0, 12, 14, 15, 0, 0};  // members 2, 4 and 5 in rows 1 to 3
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(player.map_mon[k][4].hp, rows[k]) << k;
  EXPECT_EQ(player.map_mon[1][4].under, kUpStairsCell);  // what the group stood on
  EXPECT_EQ(in_arena, 'N');
}

TEST_F(FieldTest, AGroupWithNoSurvivorLeavesTheMapAndWhatItStoodOnStays) {
  member(4, 1, 10).under = kDownStairsCell;
  member(4, 2, 10);
  lay_out_field(field, 4, kFloorCell);
  player.map_mon[1][4].hp = 0;
  player.map_mon[2][4].hp = -1;
  end_fight(field);
  // The ground comes from member 1's record, although member 1 is dead.
  EXPECT_EQ(player.map[50][50], kDownStairsCell);
  EXPECT_EQ(player.map_mon[2][4].hp, 0);
}

TEST_F(FieldTest, ThePartyIsPromotedAndHealedAndTheFallenStayFallen) {
  member(4, 1, 10);
  Creature& squire = companion(1, 3, 1);
  squire.exp = 1000;
  squire.missile = 10;
  companion(2, 5, 2).exp = 0;
  Creature& fallen = companion(3, 5, 1);
  Creature& horse = companion(4, 5, 1);
  horse.sprite = 131;
  lay_out_field(field, 4, kFloorCell);
  fallen.hp = -3;
  end_fight(field);
  // The expected level is worked out with needed itself. The experience has to exceed the
  // threshold, so exactly reaching it is not enough.
  int level = 1;
  while (1000 > needed(level + 1)) ++level;
  EXPECT_EQ(squire.level, level);
  EXPECT_GT(level, 1);
  // Each level gained adds 2 damage and 25 missile, and healing brings hit points to 9 per level.
  // At level 3 that would be 9, 60 and 27.
  EXPECT_EQ(squire.damage, 5 + 2 * (level - 1));
  EXPECT_EQ(squire.missile, 10 + 25 * (level - 1));
  EXPECT_EQ(squire.hp, 9 * level);
  // Not promoted, only healed from 5 to 9 * 2.
  EXPECT_EQ(player.party[2].hp, 18);
  EXPECT_EQ(fallen.hp, 0);
  // The companion with sprite 131 counts as a mount, but not as a winged one.
  EXPECT_EQ(player.mount, 1);
  EXPECT_EQ(player.winged, 0);
}

TEST_F(FieldTest, AGroupWithWildFieldsIsRefused) {
  member(4, 1, 10);
  EXPECT_TRUE(group_fightable(4));
  // One wild value in a living row is enough to refuse the whole group.
  member(4, 2, 10).speed = 2000000000;
  EXPECT_FALSE(group_fightable(4));
  member(4, 2, 0).speed = 2000000000;  // an empty row does not count
  EXPECT_TRUE(group_fightable(4));
  member(4, 3, 10).level = -2000000000;
  EXPECT_FALSE(group_fightable(4));
  // 0 and 61 are refused as group numbers, whatever the records hold.
  EXPECT_FALSE(group_fightable(0));
  EXPECT_FALSE(group_fightable(61));
}

}  // namespace
