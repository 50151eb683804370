// Speaking to the creatures of the map: a word with a peaceful creature, and
// asking one to join the party.
#include "character/experience.h"
#include "data/state.h"
#include "data/tables.h"
#include "maploop/map_commands.h"
#include "view/map_display.h"
#include "maploop/map_entry.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "magic/effects.h"
#include "data/cell_codes.h"
#include "data/creature_states.h"
#include "party/members.h"

namespace {

constexpr int kCostumeTrophy = 38;
constexpr int kTrophyEnd = 998;
constexpr int kTreat = 84;
constexpr int kRealmLore = 51;
constexpr int kRegionNews = 20;
constexpr int kRealmMap = 17;

// Reads keys until a direction other than '5' comes; Escape gives up.
bool ask_direction(const char* question, KeypadStep& step) {
  prompt(question);
  for (;;) {
    const int key = inkey();
    if (key == keys::kEscape) return false;
    if (key >= '1' && key <= '9' && key != '5') {
      step = keypad_step(key);
      return true;
    }
  }
}

// The group whose code lies one step away, or 0; nobody stands beyond the
// edge of the map.
int group_at(KeypadStep step) {
  const int x = player.pos_x + step.dx, y = player.pos_y + step.dy;
  if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize) return 0;
  return group_of(player.map[x][y]);
}

// Calling in costume: the armour (slot 12) and the piece held in the right
// hand (slot 2) of a costume set mark that costume's bit in the counter the
// trophy names. Answers whether a costume was recognised.
bool greet_in_costume() {
  const Item& armour = player.inv[12];
  const Item& piece = player.inv[2];
  if (armour.type == 0 || piece.type == 0) return false;
  bool matched = false;
  for (int i = 0; i < trophies_records && trophies[i].kind <= kTrophyEnd; ++i) {
    const Trophy& t = trophies[i];
    if (t.kind != kCostumeTrophy) continue;
    if (armour.link < t.p[0] || armour.link > t.p[1] || piece.link != t.p[2]) continue;
    stat_counter(stats, t.p[3]) |= 1 << (armour.link - t.p[0]);
    msg("Trick or Treat", 15);
    special(kTreat);
    matched = true;
  }
  return matched;
}

// A creature greeted tells what it knows: the lore of the realm in the
// realm's own place, the news of the region elsewhere.
void greet(Creature& leader) {
  turn_friendlier(leader);
  if (!greet_in_costume()) {
    const bool in_the_realm = player.in_place == 'Y' && player.place_map == kRealmMap;
    special(in_the_realm ? kRealmLore : kRegionNews);
  }
  count_up(stats.conversations);
}

void welcome(Creature& leader, int g, int x, int y) {
  const int slot = free_party_slot();
  if (slot == 0) {
    msg("Your party seems full as it is!!", 14);
    return;
  }
  msg("I would be Honored!!!", 15);
  Creature& member = player.party[slot];
  member = leader;
  member.exp = needed(member.level);
  turn_hostiler(member);
  member.service = kPermanentService;
  player.map[x][y] = leader.under;
  for (int m = 1; m <= 5; ++m) player.map_mon[m][g] = Creature{};
  show_spot(x, y);
}

void ask_to_join(int g, int x, int y) {
  Creature& leader = player.map_mon[1][g];
  if (is_hostile(leader)) {
    msg("No Way Scum!!!", 14);
    return;
  }
  const int p = 5 * player.level - 5 * leader.level;
  if (was_spoken_to(leader) || 2 * p + 49 < u_random(100)) {
    msg("No Thanks.", 14);
    return;
  }
  welcome(leader, g, x, y);
}

}  // namespace

void talk_command() {
  KeypadStep step{};
  if (!ask_direction("Talk to who?", step)) return;
  const int g = group_at(step);
  if (g == 0) {
    msg("No one there ! ! !", 14);
    return;
  }
  Creature& leader = player.map_mon[1][g];
  if (is_hostile(leader)) prompt("Die Scum!!!");
  else if (!was_spoken_to(leader)) greet(leader);
  else msg("Hello!!", 9);
}

void join() {
  KeypadStep step{};
  if (ask_direction("Ask who to join?", step)) {
    const int g = group_at(step);
    if (g == 0) msg("No one there ! ! !", 14);
    else ask_to_join(g, player.pos_x + step.dx, player.pos_y + step.dy);
  }
  recompute_mounts();
}
