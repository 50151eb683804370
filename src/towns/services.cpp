#include "towns/services.h"

#include "frame/console.h"
#include "towns/bank.h"
#include "towns/goods_shop.h"
#include "towns/pawn_shop.h"
#include "towns/service_screen.h"
#include "towns/travel_agency.h"

namespace {

constexpr int kTownPawnShop = 1;
constexpr int kShutPauseMs = 2000;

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

// A shut door: the greeting and a notice, then back to the street.
void shut(const char* name, const char* notice) {
  textmode(0);
  welcome(name);
  textcolor(14);
  write_at(20, 5, notice);
  write_at(20, 7, "Come back another day.");
  textcolor(10);
  write_at(20, 24, "Press any key");
  readkey();
}

}  // namespace

void library_closed(const char* name) { shut(name, "The library's doors are barred; the scholars are away."); }
void tavern_closed(const char* name) { shut(name, "The tavern is shut; the barrels are empty."); }
void school_closed(const char* name) { shut(name, "The school is closed; the masters are not teaching."); }
void temple_closed(const char* name) { shut(name, "The temple is closed; the priests are at prayer."); }
void guild_closed(const char* name) { shut(name, "The guild hall is locked; its members are abroad."); }
void stables_closed(const char* name) { shut(name, "The stables are closed; the grooms are out riding."); }

Service services[kMerchantKinds] = {
    weapons, armour, potions, jewellery, scrolls, robes, staffs,
    library_closed,  // kLibrary
    tavern_closed,   // kTavern
    school_closed,   // kSchool
    travel,          // kTravelAgency
    food, pawn_shop,
    temple_closed,   // kTemple
    guild_closed,    // kGuild
    stables_closed,  // kStables
    bank, crafting,
};

void run_service(int kind, const char* name) {
  if (kind < 0 || kind >= kMerchantKinds || services[kind] == nullptr) return;
  services[kind](name);
}
