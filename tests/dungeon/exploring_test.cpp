/*
 * Checks which cells become explored and drawn around the character. Each test starts from an
 * unexplored map of one code with a lit character at (40, 40), changes light, skills, place or
 * view, then calls discover or auto_detect. The results are read from the marks in player.seen and
 * from the pictures on the screen.
 */
#include "dungeon/exploring.h"

#include "../view/map_screen_fixture.h"

namespace {

class ExploringTest : public MapScreenTest {
 protected:
  // The base set-up runs first, so that the values given here are the ones that last.
  void SetUp() override {
    MapScreenTest::SetUp();
    fill_map(7, 0);
    player.dlevel = 4;
    player.in_place = 'N';
    player.effect[kLight] = 20;
    player.pos_x = 40;
    player.pos_y = 40;
    player.view_x = 20;
    player.view_y = 30;
  }

  int explored() const {
    int n = 0;
    for (const auto& column : player.seen)
      for (byte b : column) n += b != 0;
    return n;
  }
  // Needs every cell of the square explored and the total equal to its area, 9 for a half-width of
  // 1 and 81 for 4, so a cell explored outside it fails as well. It indexes without bounds checks
  // and suits only positions away from the edge.
  bool explored_square(int half_width) const {
    for (int x = player.pos_x - half_width; x <= player.pos_x + half_width; ++x)
      for (int y = player.pos_y - half_width; y <= player.pos_y + half_width; ++y)
        if (player.seen[x][y] == 0) return false;
    return explored() == (2 * half_width + 1) * (2 * half_width + 1);
  }
};

TEST_F(ExploringTest, ALitCharacterExploresAndDrawsTheCellsAround) {
  fill_screen();
  discover();
  EXPECT_TRUE(explored_square(1));
  EXPECT_EQ(cell(41, 41), picture(7));
  EXPECT_EQ(cell(39, 39), picture(7));
  EXPECT_EQ(cell(42, 40), 'X');  // outside the square: untouched
}

TEST_F(ExploringTest, TheSquareGrowsWithXRayVisionAndOracle) {
  grant_intrinsic(12);             // XRay Vision
  // Skills are stored times 100000. The half-width is 1, plus one for the vision and two for the
  // skill, making 4.
  player.skill[13] = 25 * 100000;  // Oracle 25 adds two
  discover();
  EXPECT_TRUE(explored_square(4));
}

TEST_F(ExploringTest, TheSquareIsCutToTheWindowAndTheGrid) {
  player.skill[13] = 30 * 100000;  // half-width 4
  // Without the window the square would span columns 36 to 44; the window cuts it to 38 to 44.
  player.view_x = 38;              // window columns 38 .. 93
  discover();
  EXPECT_EQ(player.seen[37][40], 0);
  EXPECT_EQ(player.seen[38][40], 1);
  EXPECT_EQ(player.seen[44][44], 1);

  // Clears the explored marks as well. At (99, 2) the square would reach column 103 and row -2,
  // but exploring stops at column 99 and row 1.
  fill_map(7, 0);
  player.pos_x = 99;
  player.pos_y = 2;
  player.view_x = 45;
  player.view_y = 1;
  discover();
  EXPECT_EQ(player.seen[99][1], 1);
  EXPECT_EQ(player.seen[100][2], 0);
  EXPECT_EQ(player.seen[99][0], 0);
}

TEST_F(ExploringTest, OnlyLitSurroundingsAreExplored) {
  struct Case {
    const char* what;
    int light, dlevel;
    byte in_place, quest_state;
    bool vision, lit;
  } cases[] = {
      {"dark dungeon", 0, 4, 'N', ' ', false, false},
      {"dark town", 0, 1, 'Y', ' ', false, true},
      {"torch in the Gateway, level 3", 9, 3, 'N', '*', false, false},
      {"torch in the Gateway, level 4", 9, 4, 'N', '*', false, true},
      {"Gateway Vision in the dark", 0, 1, 'N', '*', true, true},
      {"Gateway Vision outside the Gateway", 0, 1, 'N', ' ', true, false},
  };
  for (const Case& c : cases) {
    fill_map(7, 0);
    player.effect[kLight] = c.light;
    player.dlevel = static_cast<byte>(c.dlevel);
    player.in_place = c.in_place;
    player.quest_state = c.quest_state;
    // Empties the neck slot, so that nothing worn there in an earlier case lights up the next.
    player.inv[kNeck1] = Item{};
    if (c.vision) grant_intrinsic(13);
    discover();
    EXPECT_EQ(explored(), c.lit ? 9 : 0) << c.what;
  }
}

TEST_F(ExploringTest, ExploredCellsAreNotRedrawn) {
  // Only newly explored cells are drawn: this one keeps the filler 'X' while its opposite
  // neighbour gets its picture.
  player.seen[41][40] = 1;
  fill_screen();
  discover();
  EXPECT_EQ(cell(41, 40), 'X');
  EXPECT_EQ(cell(39, 40), picture(7));
}

TEST_F(ExploringTest, DetectFoodExploresTheCellsHoldingFood) {
  player.floor[3].type = kFood;
  player.floor[3].sprite = 99;
  player.floor[4].type = kPotion;
  // A map code of 1000 plus an index stands for that floor item, so 1003 is the food and 1004 the
  // potion, both far outside the character's own square.
  player.map[90][95] = 1003;
  player.map[91][95] = 1004;
  auto_detect();
  EXPECT_EQ(explored(), 0);  // without the intrinsic nothing happens
  grant_intrinsic(20);
  // Moves the window over the food, so that its picture can be checked on the screen.
  player.view_x = 45;
  player.view_y = 77;
  auto_detect();
  EXPECT_EQ(explored(), 1);
  EXPECT_EQ(player.seen[90][95], 1);
  EXPECT_EQ(cell(90, 95), picture(99));
}

}  // namespace
