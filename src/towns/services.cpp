#include "towns/services.h"

#include <cstdio>

#include "frame/console.h"
#include "towns/cavalier_guild.h"
#include "towns/library.h"
#include "towns/school.h"
#include "towns/stables.h"
#include "towns/tavern.h"
#include "towns/temple.h"
#include "towns/bank.h"
#include "towns/goods_shop.h"
#include "towns/pawn_shop.h"
#include "towns/service_screen.h"
#include "towns/travel_agency.h"

namespace {

constexpr int kTownPawnShop = 1;

void weapons(const char* name) { shop(name, kWeapons); }
void armour(const char* name) { shop(name, kArmours); }
void potions(const char* name) { shop(name, kPotions); }
void jewellery(const char* name) { shop(name, kJewellery); }
void scrolls(const char* name) { shop(name, kScrolls); }
void robes(const char* name) { shop(name, kRobes); }
void staffs(const char* name) { shop(name, kStaffs); }
void food(const char* name) { shop(name, kFoods); }
void crafting(const char* name) { shop(name, kCraftSupplies); }
void pawn_shop(const char* name) { pawn(name, kTownPawnShop); }

// The records' names fill their field; a copy ends them for the screens.
template <void (*Run)(const char*)>
void named(const char* name) {
  char title[48];
  std::snprintf(title, sizeof title, "%.39s", name);
  Run(title);
}

}  // namespace

Service services[kMerchantKinds] = {
    weapons, armour, potions, jewellery, scrolls, robes, staffs,
    named<library>, named<tavern>, named<school>,
    travel,          // kTravelAgency
    food, pawn_shop,
    named<temple>, named<cavalier>, named<mounts>,
    bank, crafting,
};

void run_service(int kind, const char* name) {
  if (kind < 0 || kind >= kMerchantKinds || services[kind] == nullptr) return;
  services[kind](name);
}
