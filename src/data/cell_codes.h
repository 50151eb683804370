// The cell codes of dungeon levels that the level builder writes and the map
// loop reads. A code that is also a picture number is drawn with it.
#pragma once

enum CellCode : int {
  kPlainsCell = 1,
  kForestCell = 2,
  kCityCell = 5,       // on a fixed map, a way down
  kFloorCell = 7,      // the only code the builder puts things on
  kHillsCell = 9,
  kWallCell = 21,
  kClosedDoorCell = 22,
  kOpenDoorCell = 23,
  kDownStairsCell = 24,
  kUpStairsCell = 25,
  kFireWallCell = 38,
  kWaterWallCell = 39,
  kForceFieldCell = 41,
  kDiggingCell = 99,   // provisional: a room or corridor being dug
  kFirstTrapCell = 801,  // 801 sleep, 802 poison, 803 dart, 804 teleport
  kAltarCell = 901,
  kFirstRunestoneCell = 904,  // 904..910, seven kinds
  kFirstItemCell = 1000,      // 1000 + k: player.floor[k] lies here
  kFirstLoreBookCell = 2000,  // 2000 + n: the lore text numbered 1000 + n
};

constexpr int kTrapKinds = 4;
constexpr int kRunestoneKinds = 7;
