// The numbers an item record stores for its type and for what using or
// wearing it does. The values are the stored ones: save files and the world
// tables hold them.
#pragma once

// Item types.
enum ItemType : int {
  kEdgeWeapon = 1,
  kArmour = 2,
  kPotion = 3,
  kRing = 4,
  kStaff = 5,
  kFood = 6,
  kMiscellaneous = 7,
  kScroll = 8,
  kNecklace = 9,
  kRobe = 10,
  kBoots = 11,
  kHelm = 12,
  kShield = 13,
  kBook = 14,
  kPolearm = 15,
  kMissile = 16,
  kJewel = 19,
  kEnergy = 20,
  kDaggerType = 21,
  kCraftItem = 22,
  kAlcohol = 23,
  kBluntWeapon = 24,
  kWand = 25,
};

// Effect classes: what using or wearing an item does.
enum EffectClass : int {
  kNoEffect = 0,
  kHealing = 1,
  kArmourEffect = 2,
  kAttack = 3,
  kFearEffect = 4,
  kSleepEffect = 5,
  kTeleportation = 6,
  kSpecialEffect = 7,
  kPoisonEffect = 8,
  kBless = 9,
  kProtection = 10,
  kIntrinsic = 11,
  kToHit = 12,
  kHarm = 13,
  kSummonItem = 14,
  kManaEffect = 15,
  kGem = 16,
  kEnchanting = 17,
  kRolledItem = 18,
  kLegacyItem = 19,
};
