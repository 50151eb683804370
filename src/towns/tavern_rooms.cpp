// The rooms of the five inns: where a guest who takes a room is put up.
#include <cstdlib>

#include "frame/random.h"
#include "towns/tavern.h"

namespace {

bool near(int x, int y, int inn_x, int inn_y) {
  return std::abs(x - inn_x) <= 1 && std::abs(y - inn_y) <= 1;
}

RoomCell town13_room() {
  const int wing = u_random(3);
  const int x = 52 + 3 * u_random(5);
  static constexpr int kRows[] = {18, 24, 26};
  return {x, kRows[wing]};
}

RoomCell town14_room() {
  switch (u_random(5)) {
    case 0: return {40, 17 + 2 * u_random(4)};
    case 1: return {61, 17 + 2 * u_random(4)};
    case 2: return {41 + 2 * u_random(11), 33};
    case 3: return {40 + 2 * u_random(5), 25};
    default: return {53 + 2 * u_random(5), 25};
  }
}

RoomCell town16_north_room() {
  if (u_random(2) == 0) return {9 + 2 * u_random(8), 62};
  return {9 + 2 * u_random(10), 70};
}

RoomCell town16_south_room() {
  switch (u_random(4)) {
    case 0: return {18 + 2 * u_random(7), 74};
    case 1: return {22 + 2 * u_random(5), 82};
    case 2: return {9, 74 + 2 * u_random(10)};
    default: return {17, 86 + 2 * u_random(4)};
  }
}

}  // namespace

bool inn_room(int town, int x, int y, RoomCell& room) {
  if (town == 13 && near(x, y, 59, 13)) room = town13_room();
  else if (town == 14 && near(x, y, 53, 17)) room = town14_room();
  else if (town == 16 && near(x, y, 28, 54)) room = town16_north_room();
  else if (town == 16 && near(x, y, 20, 84)) room = town16_south_room();
  else if (town == 17 && near(x, y, 43, 22)) room = {12 + 2 * u_random(12), 22};
  else return false;
  return true;
}
