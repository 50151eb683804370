#include "towns/stables.h"

#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/random.h"
#include "party/members.h"
#include "party/mounts.h"
#include "towns/service_basics.h"

namespace {

struct MountOffer {
  const char* line;
  const char* price_text;
  double price;
  int template_index;
};

constexpr MountOffer kOffers[kMountKinds + 1] = {
    {"", "", 0, 0},
    {"1> Horse", "  1000", 1000, 121},
    {"2> Centaur", " 75000", 75000, 95},
    {"3> Pegasus", "125000", 125000, 72},
    {"4> Nightmare", "160000", 160000, 64},
    {"5> Green Dragon", "450000", 450000, 109},
    {"6> Platinum Dragon", "750000", 750000, 113},
};

void draw_stables(const char* name) {
  service_welcome(name);
  textcolor(14);
  for (int k = 1; k <= kMountKinds; ++k) {
    write_at(27, k + 2, kOffers[k].line);
    write_at(51, k + 2, kOffers[k].price_text);
  }
  write_at(27, 10, "0> Leave");
  write_at(30, 12, "Option ?");
  show_gold_line(14);
}

void report(MountSale sale) {
  if (sale == MountSale::kTooDear) write_colored(30, 14, 4, "You do not have enough gold!!!!");
  if (sale == MountSale::kPartyFull) write_colored(30, 14, 11, "No room in party for mount.");
  if (sale == MountSale::kObtained) write_colored(30, 14, 11, "Mount Obtained.");
  delay(1500);
}

}  // namespace

double mount_price(int kind) {
  if (kind < 1 || kind > kMountKinds) return -1;
  return kOffers[kind].price;
}

MountSale buy_mount(int kind) {
  if (kind < 1 || kind > kMountKinds) return MountSale::kNoSuchMount;
  const MountOffer& offer = kOffers[kind];
  if (player.gold < offer.price) return MountSale::kTooDear;
  const int slot = free_party_slot();
  if (slot == 0) return MountSale::kPartyFull;
  const Creature& breed = monsters[offer.template_index];
  Creature& mount = player.party[slot];
  mount = breed;
  mount.hp = 1 + u_random(breed.hp);
  mount.service = kPermanentService;
  mount.exp = needed(breed.level) * 10;
  pay(offer.price);
  return MountSale::kObtained;
}

void mounts(const char* name) {
  draw_stables(name);
  for (;;) {
    write_colored(30, 12, 14, "Option ?");
    const int key = readkey();
    if (key == '0') {
      recompute_mounts();
      return;
    }
    if (key >= '1' && key <= '6') report(buy_mount(key - '0'));
    draw_stables(name);
  }
}
