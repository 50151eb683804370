// The merchants' services by kind: what a merchant of each kind of the
// world does when the character does business at his door.
#pragma once

// Merchant kinds, as the merchants' records give them.
enum MerchantKind : int {
  kWeaponShop = 0,
  kArmourShop = 1,
  kPotionShop = 2,
  kJewellerShop = 3,
  kScrollShop = 4,
  kRobeShop = 5,
  kStaffShop = 6,
  kLibrary = 7,
  kTavern = 8,
  kSchool = 9,
  kTravelAgency = 10,
  kFoodShop = 11,
  kPawnShop = 12,
  kTemple = 13,
  kGuild = 14,
  kStables = 15,
  kBank = 16,
  kCraftShop = 17,
  kMerchantKinds = 18,
};

using Service = void (*)(const char* name);

// The service of each kind, indexed by kind. A kind out of range runs nothing.
extern Service services[kMerchantKinds];

// Runs the service of `kind` for the merchant `name`.
void run_service(int kind, const char* name);
