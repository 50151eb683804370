// The travel agency of a harbour town: the ship, boarding it with 'E', and
// passage to another city.
#include "towns/travel_agency.h"

#include <string>

#include "data/swap_file.h"
#include "ui/prompts.h"
#include "view/map_display.h"
#include "town_fixture.h"
#include "towns/services.h"
#include "towns/ship.h"

namespace {

constexpr int kNorthwatch = 1;
constexpr int kShipCell = 12;
constexpr int kWaterCell = 4;

class TravelTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    enter_town_of(kNorthwatch);
  }
  static int city_row(int k) {  // the destination's number on the agency's list
    int l = 0;
    for (int j = 0; j <= k; ++j)
      if (links[j].kind == 5 && j != kNorthwatch) ++l;
    return l;
  }
};

TEST_F(TravelTest, TheShipIsBoughtOnceAndWaitsInTheHarbour) {
  ASSERT_GE(harbour_here(), 0);
  const Harbour& h = tr_ships[harbour_here()];
  player.gold = 2500;
  // Eight other cities, so the ship is number 9.
  visit(kTravelAgency, "9\r0\r");
  EXPECT_DOUBLE_EQ(player.gold, 0);
  EXPECT_EQ(player.map[h.x][h.y], kShipCell);
  // The ship waiting in the harbour is not sold him twice.
  player.gold = 5000;
  std::string seen = visit_and_look(kTravelAgency, "9\r", "0\r");
  EXPECT_NE(seen.find("You already own a ship!!"), std::string::npos) << seen;
  EXPECT_DOUBLE_EQ(player.gold, 5000);
  // He cannot afford one, and once he has left his ship anywhere the agency
  // sells him none.
  player.map[h.x][h.y] = kWaterCell;
  player.gold = 2499;
  seen = visit_and_look(kTravelAgency, "9\r", "0\r");
  EXPECT_NE(seen.find("You can not afford a ship!!"), std::string::npos) << seen;
  player.gold = 9000;
  player.ship_map = 3;
  seen = visit_and_look(kTravelAgency, "9\r", "0\r");
  EXPECT_NE(seen.find("You already own a ship!!"), std::string::npos) << seen;
  EXPECT_DOUBLE_EQ(player.gold, 9000);
}

TEST_F(TravelTest, BoardingInTheHarbourAndNoMooringInTown) {
  const Harbour& h = tr_ships[harbour_here()];
  player.map[h.x][h.y] = kShipCell;
  player.pos_x = h.x;
  player.pos_y = h.y;
  go_ship();
  EXPECT_EQ(player.on_ship, '*');
  EXPECT_EQ(player.map[h.x][h.y], kWaterCell);
  // Aboard in town: 'E' keeps him aboard and the ship is not lost.
  go_ship();
  EXPECT_EQ(player.on_ship, '*');
  EXPECT_EQ(player.ship_map, 0);
  EXPECT_EQ(std::string(messages[kMessageLines - 1]).substr(0, 17), "No mooring here!!");
  // On foot away from the ship, 'E' does nothing.
  player.on_ship = ' ';
  player.pos_x = h.x - 3;
  go_ship();
  EXPECT_EQ(player.on_ship, ' ');
}

TEST_F(TravelTest, PassageCarriesHimToTheCityForTheFare) {
  const int radon = 0;
  const int fare = passage_fare(kNorthwatch, radon);
  EXPECT_EQ(fare, 579);
  player.gold = fare;
  visit(kTravelAgency, std::to_string(city_row(radon)) + "\ry");
  EXPECT_DOUBLE_EQ(player.gold, 0);
  EXPECT_EQ(player.land_map, links[radon].region);
  EXPECT_EQ(player.place_x, links[radon].x);
  EXPECT_EQ(player.place_y, links[radon].y);
  EXPECT_EQ(player.place_map, links[radon].map_or_difficulty);
  EXPECT_EQ(player.pos_x, links[radon].entry_x);
  EXPECT_EQ(player.pos_y, links[radon].entry_y);
  EXPECT_EQ(std::string(player.place_name), "Radon");
  // Radon's merchants are marked and its people are out.
  const Shop& s = shops[merchant(kWeaponShop)];
  EXPECT_EQ(player.map[s.x][s.y], 520);
  EXPECT_GT(player.map_mon[1][1].hp, 0);
}

TEST_F(TravelTest, ShortOfTheFareOrSayingNoHeStays) {
  const int fare = passage_fare(kNorthwatch, 0);
  player.gold = fare - 1;
  std::string seen = visit_and_look(kTravelAgency, std::to_string(city_row(0)) + "\ry", "0\r");
  EXPECT_NE(seen.find("You do not have enough gold for that trip!!"), std::string::npos) << seen;
  visit(kTravelAgency, std::to_string(city_row(0)) + "\rn0\r");
  // Any other key leaves the question on the screen and asks again.
  visit(kTravelAgency, std::to_string(city_row(0)) + "\rq0\r");
  EXPECT_DOUBLE_EQ(player.gold, fare - 1);
  EXPECT_EQ(player.land_map, links[kNorthwatch].region);
}

TEST_F(TravelTest, TheAgencyListsEveryOtherCityWithItsFare) {
  term.push_text("0\r");
  travel("Harbour Passage");
  EXPECT_EQ(text_at(26, 2, 12), " 1> Radon   ");
  char fare[8];
  std::snprintf(fare, sizeof fare, "%4d", passage_fare(kNorthwatch, 0));
  EXPECT_EQ(text_at(49, 2, 4), fare);
  EXPECT_EQ(text_at(26, 10, 19), " 9> Purchase a ship");
  EXPECT_EQ(text_at(48, 10, 4), "2500");
}

}  // namespace
