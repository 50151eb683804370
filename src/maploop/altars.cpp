/*
 * Spends the altar or runestone on a map cell. The cell's code decides the path: a fresh altar
 * gets one random blessing from a table, while codes that are not altars or spent stones are tried
 * as runestones with a fixed power each. That code is also the only record of use, so both paths
 * overwrite it with a spent code.
 */
#include "maploop/altars.h"

#include "data/state.h"
#include "data/cell_codes.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/item_mutation.h"
#include "magic/effects.h"

namespace {


void identify_everything() {
  for (Item& item : player.inv)
    if (item.type != 0) identify_and_roll(item);
  for (Item& item : player.pack)
    if (item.type != 0) identify_and_roll(item);
  msg("Everything glows briefly", 15);
}

void sense_surroundings() {
  special8();
  special9();
  special22();
  special43();
  msg("You sense your surroundings", 15);
}

void grow_in_skill() {
  special31(6);
  msg("You feel more skillful", 15);
}

void fear_blindness_and_fog() {
  special61();
  special62();
  special63();
}

// The blessings by the altar's draw out of 90: each covers the draws below
// its bound and from the previous one.
struct Blessing {
  int below;
  void (*bless)();
};

// Bounds must rise and end at the size of the draw, since the first one above the draw wins. A
// draw of 46 passes 45 and stops at 48, so special14 has 3 chances in 90.
constexpr Blessing kBlessings[] = {
    {10, special68}, {20, special69},           {30, special70},
    {40, special71}, {45, sense_surroundings},  {48, special14},
    {50, grow_in_skill}, {55, fear_blindness_and_fog}, {60, special77},
    {65, special80}, {75, special55},           {80, special53},
    {90, identify_everything},
};

// One blessing, drawn once; the altar is spent whatever it was.
void use_altar(int x, int y) {
  msg("Activating Altar", 14);
  const int r = u_random(90);
  for (const Blessing& b : kBlessings)
    if (r < b.below) {
      b.bless();
      break;
    }
  player.map[x][y] = kUsedAltarCell;
  show_side();
}

// The runestones 904..910; false for any other code.
bool runestone_power(int code) {
  // Powers are assigned, not added, so a longer effect still running drops to the figure here.
  switch (code) {
    case kFirstRunestoneCell: player.mana = player.max_mana; break;
    case kFirstRunestoneCell + 1: player.hp = player.max_hp; break;
    case kFirstRunestoneCell + 2: player.effect[kFireResist] = 10000; break;
    case kFirstRunestoneCell + 3:
      player.effect[kProtectTurns] = 10000;
      player.effect[kProtectAmount] = 10;
      break;
    case kFirstRunestoneCell + 4: player.effect[kLight] = 20000; break;
    case kFirstRunestoneCell + 5: player.effect[kLevitation] = 5000; break;
    case kFirstRunestoneCell + 6: player.effect[kHaste] = 2000; break;
    default: return false;
  }
  return true;
}

}  // namespace

void activate(int x, int y) {
  // Must come before the map is indexed.
  if (x < 1 || x > 100 || y < 1 || y > 100) return;
  const int code = player.map[x][y];
  if (code == kAltarCell) {
    use_altar(x, y);
  } else if (code == kUsedAltarCell) {
    msg("Altar already used", 14);
  } else if (code == kUsedRunestoneCell) {
    msg("Runestone already used", 14);
  } else if (runestone_power(code)) {
    // Reached only when a power was granted, so an unrelated cell keeps its code.
    player.map[x][y] = kUsedRunestoneCell;
    show_side();
  } else {
    msg("Nothing to activate", 14);
  }
}
