#include "maploop/altars.h"

#include "data/state.h"
#include "data/cell_codes.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"

namespace {

constexpr int kEverythingGlows = 80;  // the altar's last ten draws out of 90

void identify_everything() {
  for (Item& item : player.inv)
    if (item.type != 0) item.level = -1;
  for (Item& item : player.pack)
    if (item.type != 0) item.level = -1;
  msg("Everything glows briefly", 15);
}

// One blessing, drawn once; the altar is spent whatever it was. The draws
// below 80 are the magic's blessings (knowledge of the surroundings, skill,
// restoring and strengthening the character) and still have to be joined to
// the effects that grant them; until then they leave the character as he is.
void use_altar(int x, int y) {
  msg("Activating Altar", 14);
  if (u_random(90) >= kEverythingGlows) identify_everything();
  player.map[x][y] = kUsedAltarCell;
}

// The runestones 904..910; false for any other code.
bool runestone_power(int code) {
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
  if (x < 1 || x > 100 || y < 1 || y > 100) return;
  const int code = player.map[x][y];
  if (code == kAltarCell) {
    use_altar(x, y);
  } else if (code == kUsedAltarCell) {
    msg("Altar already used", 14);
  } else if (code == kUsedRunestoneCell) {
    msg("Runestone already used", 14);
  } else if (runestone_power(code)) {
    player.map[x][y] = kUsedRunestoneCell;
    show_side();
  } else {
    msg("Nothing to activate", 14);
  }
}
