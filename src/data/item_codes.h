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

// Intrinsic powers: an item of effect class kIntrinsic gives the one its
// effect number names while it is worn.
enum Intrinsic : int {
  kIntrinsicNoSleep = 1,
  kIntrinsicNoPoison = 2,
  kIntrinsicResistFear = 3,
  kIntrinsicLevitation = 4,
  kIntrinsicLevitationSpeed = 5,
  kIntrinsicAutoSearch = 6,
  kIntrinsicSpeed = 7,
  kIntrinsicHpRecover = 8,
  kIntrinsicReflection = 9,
  kIntrinsicResistFire = 10,
  kIntrinsicResistElemental = 11,
  kIntrinsicXRayVision = 12,
  kIntrinsicGatewayVision = 13,
  kIntrinsicReducedMana = 14,
  kIntrinsicNoFear = 15,
  kIntrinsicDetectTraps = 16,
  kIntrinsicIdentification = 17,
  kIntrinsicDetectCurse = 18,
  kIntrinsicImprovedSleep = 19,
  kIntrinsicDetectFood = 20,
  kIntrinsicDetectUp = 21,
  kIntrinsicDetectDown = 22,
  kIntrinsicDoubleExperience = 23,
  kIntrinsicIncreaseExperience = 24,
  kIntrinsicReadLore = 25,
  kIntrinsicReadLanguage = 26,
  kIntrinsicReadAll = 27,
  kIntrinsicActivateGateway = 28,
  kIntrinsicSeeGateway = 29,
  kIntrinsicTardis = 30,       // the time-travel beacons
  kIntrinsicDirection = 31,    // the quest compass
  kIntrinsicNoHunger = 32,
  kIntrinsicWaterTravel = 33,  // the folding boat
  kIntrinsicFlight = 34,
  kIntrinsicFieldWard = 35,    // no harm from force fields
};

// Bonus codes are kind * 100 + amount (enchantments, sockets, get_bonus).
enum BonusKind : int {
  kBonusStrength = 1,
  kBonusDexterity = 2,
  kBonusIntelligence = 3,
  kBonusWisdom = 4,
  kBonusConstitution = 5,
  kBonusCharisma = 6,
  kBonusMana = 7,
  kBonusHitPoints = 8,
  kBonusWeapon = 9,
  kBonusArmour = 10,
  kBonusToHit = 11,
  kBonusHpRegen = 12,
  kBonusManaRegen = 13,
  kBonusAllAttributes = 14,
  kBonusExperience = 15,
  kBonusMagicFind = 16,
  kBonusHpAndMana = 17,
  kBonusMagicResistance = 18,
  kBonusMonsterLevel = 19,
  kBonusCritical = 20,
  kBonusDodge = 21,
};
constexpr int kBonusCodeStep = 100;
constexpr int bonus_code(int kind) { return kind * kBonusCodeStep; }
constexpr int bonus_kind_of(int code) { return code / kBonusCodeStep; }
