/*
 * Stands the player at chosen cells and asks business_target what can be dealt with there. The
 * answer depends on the player's town, cell and houses and on the forsale and shops tables, so the
 * cells are taken from those tables rather than written in.
 */
#include "../maploop/map_commands_fixture.h"

#include "data/tables.h"
#include "maploop/map_commands.h"

namespace {

class MapBusinessTest : public MapCommandsTest {
 protected:
  // In the town of the first house on offer, standing at (x, y).
  void in_town_at(int x, int y) {
    // site holds the land map, the town's x and y on it, and then the door's x and y.
    const HouseOffer& offer = forsale[0];
    player.in_place = 'Y';
    player.land_map = offer.site[0];
    player.place_x = static_cast<byte>(offer.site[1]);
    player.place_y = static_cast<byte>(offer.site[2]);
    player.pos_x = x;
    player.pos_y = y;
  }
  static int first_shop_of_this_town() {
    // Stops at the entry of kind 999 or at the end of the table. The -1 for a town with no shop
    // must be checked before it is used as an index.
    for (int k = 0; k < shops_records && shops[k].kind != 999; ++k)
      if (shops[k].region == player.land_map && shops[k].land_x == player.place_x &&
          shops[k].land_y == player.place_y)
        return k;
    return -1;
  }
};

TEST_F(MapBusinessTest, NextToAHouseForSaleOrToAnOwnedHouse) {
  const int* door = forsale[0].site;
  in_town_at(door[3] + 1, door[4] - 1);  // diagonally next to the door
  BusinessTarget t = business_target();
  EXPECT_EQ(t.kind, BusinessKind::kHouseForSale);
  EXPECT_EQ(t.index, 0);

  // The offer is still in forsale, so this also shows that an owned house comes before one for
  // sale.
  for (int i = 0; i < 5; ++i) player.house[3].site[i] = door[i];  // bought
  t = business_target();
  EXPECT_EQ(t.kind, BusinessKind::kOwnHouse);
  EXPECT_EQ(t.index, 3);

  player.pos_x = door[3] + 2;  // two cells away: neither
  EXPECT_EQ(business_target().kind, BusinessKind::kNone);
}

TEST_F(MapBusinessTest, NextToAMerchantsDoor) {
  in_town_at(1, 1);
  const int k = first_shop_of_this_town();
  ASSERT_GE(k, 0);
  player.pos_x = shops[k].x;
  player.pos_y = shops[k].y + 1;
  const BusinessTarget t = business_target();
  EXPECT_EQ(t.kind, BusinessKind::kShop);
  EXPECT_EQ(t.index, k);

  player.place_x += 1;  // the same cell in another town
  EXPECT_EQ(business_target().kind, BusinessKind::kNone);
}

TEST_F(MapBusinessTest, OutsideTownsThereIsNoBusiness) {
  const int* door = forsale[0].site;
  in_town_at(door[3], door[4]);
  // The player is on the door itself, so in_place alone rules the business out.
  player.in_place = 'N';
  EXPECT_EQ(business_target().kind, BusinessKind::kNone);
}

}  // namespace
