// The cell codes of every map: the overland, the dungeon levels, the towns
// and the battlefield. A code that is also a picture number is drawn with it.
// The values are the stored ones (maps in the save file and the world's
// content hold them); the code asks these names and predicates, never the
// raw ranges.
#pragma once

enum CellCode : int {
  // Terrain of the overland and of fixed maps.
  kPlainsCell = 1,
  kForestCell = 2,
  kMountainCell = 3,
  kWaterCell = 4,
  kCityCell = 5,       // on a fixed map, a way down
  kFloorCell = 7,      // the only code the builder puts things on
  kHillsCell = 9,
  kDungeonCell = 11,   // a dungeon's entrance on the overland
  kShipCell = 12,      // the character's ship, on the overland
  kTownFloorCell = 15,
  kVillageCell = 17,
  // Dungeon building blocks.
  kWallCell = 21,
  kClosedDoorCell = 22,
  kOpenDoorCell = 23,
  kDownStairsCell = 24,
  kUpStairsCell = 25,
  kTownWallCell = 30,
  kOpenGatewayCell = 31,
  kClosedGatewayCell = 32,
  kJammedDoorCell = 33,
  kFireWallCell = 38,
  kWaterWallCell = 39,
  kDisarmedTrapCell = 40,
  kForceFieldCell = 41,
  kPhaseDoorCell = 42,
  kTreasureCell = 79,
  kSnakeCell = 143,       // a conjured snake on the battlefield
  kMovedSnakeCell = 144,  // one that has crawled this round  // gold left by the slain, or a chest: opened when taken
  kTorchCell = 84,
  kDiggingCell = 99,   // provisional: a room or corridor being dug
  // Towns.
  kHouseForSaleCell = 247,
  kOwnHouseCell = 248,
  kMerchantCell = 520,      // 520..535, a shop's entrance
  kLastMerchantCell = 535,
  // Traps, altars and runestones.
  kFirstTrapCell = 801,  // 801 sleep, 802 poison, 803 dart, 804 teleport
  kAltarCell = 901,
  kUsedAltarCell = 902,
  kUsedRunestoneCell = 903,
  kFirstRunestoneCell = 904,  // 904..910, seven kinds
  kLastRunestoneCell = 910,
};

constexpr int kTrapKinds = 4;
constexpr int kRunestoneKinds = 7;

// Impassable barriers that no creature walks through.
constexpr int kFirstBarrierCell = 600;
constexpr int kLastBarrierCell = 699;

// Monster groups: group g (1..60) stands on a cell holding -g.
constexpr int kGroups = 60;
constexpr bool is_group(int code) { return code < 0 && code >= -kGroups; }
// The group standing on a cell of `code`, or 0.
constexpr int group_of(int code) { return is_group(code) ? -code : 0; }
constexpr int group_cell(int g) { return -g; }

// Items: code 1000 + k means player.floor[k] lies here.
constexpr int kFirstItemCell = 1000;
constexpr int kLastItemCell = 1999;
constexpr bool is_item_cell(int code) { return code >= kFirstItemCell && code <= kLastItemCell; }
constexpr int floor_slot_of(int code) { return code - kFirstItemCell; }
constexpr int item_cell(int slot) { return kFirstItemCell + slot; }

// Lore books: code 2000 + n is the book of the lore text numbered 1000 + n.
constexpr int kFirstLoreBookCell = 2000;
constexpr int kLastLoreBookCell = 2999;
constexpr bool is_lore_book(int code) { return code >= kFirstLoreBookCell && code <= kLastLoreBookCell; }
constexpr int kFirstBookLore = 1000;  // the lore text of the first book cell
constexpr int lore_number_of(int code) { return code - kFirstLoreBookCell + kFirstBookLore; }
constexpr int lore_book_cell(int lore_number) { return lore_number - kFirstBookLore + kFirstLoreBookCell; }

// Traps, hidden or found.
constexpr bool is_trap(int code) { return code >= kFirstTrapCell && code < kFirstTrapCell + kTrapKinds; }
constexpr bool is_runestone(int code) { return code >= kFirstRunestoneCell && code <= kLastRunestoneCell; }
constexpr bool is_barrier(int code) { return code >= kFirstBarrierCell && code <= kLastBarrierCell; }
constexpr bool is_merchant_cell(int code) { return code >= kMerchantCell && code <= kLastMerchantCell; }
// The codes 800..899 (the traps among them) are drawn as floor until found,
// and the look passes over 801..898 as over floor.
constexpr bool looks_like_floor(int code) { return code >= 800 && code <= 899; }
constexpr bool is_hidden_trap(int code) { return code >= 801 && code <= 898; }

// The battlefield: party member m (1..5) stands on 300 + m, member k of the
// group fought (1..5) on 400 + k.
constexpr int kPartyCellBase = 300;
constexpr int kFoeCellBase = 400;
constexpr int kFieldPlaces = 5;
constexpr bool is_party_cell(int code) { return code > kPartyCellBase && code <= kPartyCellBase + kFieldPlaces; }
constexpr bool is_foe_cell(int code) { return code > kFoeCellBase && code <= kFoeCellBase + kFieldPlaces; }
constexpr int party_cell(int member) { return kPartyCellBase + member; }
constexpr int foe_cell(int member) { return kFoeCellBase + member; }
constexpr int party_member_of(int code) { return code - kPartyCellBase; }
constexpr int foe_member_of(int code) { return code - kFoeCellBase; }
