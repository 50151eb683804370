// The travel agency: passage to any other city for a fare that grows with
// the distance, and in a harbour town a ship of the character's own.
#pragma once

constexpr int kShipPrice = 2500;

// The world cell of an overland cell of region r: the regions lie four
// across and three down, each 100 cells square.
struct WorldCell {
  int x, y;
};
WorldCell world_cell(int region, int x, int y);

// The fare from the city of `links` record `from` to record `to`: three gold
// a cell of the distance along both axes, and the city's own extra fare.
int passage_fare(int from, int to);

// The `links` record of the current town, or -1 (a village has none).
int home_city();
// The harbour record of the current town map, or -1.
int harbour_here();

// Buys the ship at harbour record `harbour`: false, with the answer shown,
// when he owns one or cannot afford it. The ship waits on the harbour cell.
bool buy_ship(int harbour, int column, int row);

// The map loop's part of a journey, which lies above the services: on
// leaving, the old town's explored cells put away; on arriving (the new town
// already the current place), its map copied with its explored cells, the
// window placed and its merchants and houses marked.
enum class TownArrivalStep { kLeave, kArrive };
using TownArrival = void (*)(TownArrivalStep step);
void set_town_arrival(TownArrival arrive);

// Carries the character to the city of `links` record `to` for `fare`: the
// map loop goes on in that town, its people on the streets.
void journey(int to, int fare);

// One visit; returns when he leaves or after a journey.
void travel(const char* name);
