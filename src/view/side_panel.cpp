/*
 * Writes the player's current values and status pictures beside the map, reading everything from
 * the shared player record. show_side sets colour 14 first, then show_values puts down the texts
 * and show_status_icons the pictures. Nothing is cleared here, so the hit point and mana texts end
 * in spaces and the hunger words are padded: a shorter text then covers a longer one.
 */
#include "view/side_panel.h"

#include <cmath>
#include <cstdio>

#include "character/attributes.h"
#include "data/state.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "ui/sprites.h"

namespace {

constexpr int kValues = 520;

struct StatusIcon {
  int x;
  int slot;
  int picture;
};

constexpr StatusIcon kIcons[] = {
    {1450, kLight, 43},       {1485, kProtectTurns, 47},  {1520, kPoison, 46},
    {1555, kHaste, 50},       {1590, kGiantStrength, 45}, {1625, kFireResist, 44},
    {1660, kLevitation, 325},
};

void show_values() {
  char text[48];
  outtextxy(kValues, 10, make_str(player.dlevel));
  std::snprintf(text, sizeof text, "%2d/%2d  %2d:%2d", player.month, player.day, player.hour,
                player.minute);
  outtextxy(kValues, 20, text);
  std::snprintf(text, sizeof text, "%d/%d    ", player.hp, get_mhp());
  outtextxy(kValues, 30, text);
  std::snprintf(text, sizeof text, "%d/%d    ", player.mana, get_mmana());
  outtextxy(kValues, 40, text);
  outtextxy(kValues, 50, make_str(player.level));
  // The fraction is cut before formatting because %.0f rounds: 99.6 shows as (99), not (100).
  std::snprintf(text, sizeof text, "(%.0f)", std::trunc(player.exp));
  outtextxy(550, 50, text);
  outtextxy(kValues, 60, hunger_word(player.health));
}

void show_status_icons() {
  for (const StatusIcon& icon : kIcons)
    putimage(icon.x, 280, select_sprite(player.effect[icon.slot] != 0 ? icon.picture : 10));
}

}  // namespace

// The tests run from the top down, so each needs just its lower bound: 74 fails 75 and gives
// "Hungry". From 75 to 100 the answer is eight blanks, which wipe out the word shown before.
const char* hunger_word(int health) {
  if (health > 100) return "Satiated";
  if (health >= 75) return "        ";
  if (health >= 50) return "Hungry  ";
  if (health >= 25) return "Starving";
  if (health >= 1) return "Faint   ";
  return "DEAD!!";
}

void show_side() {
  setcolor(14);
  show_values();
  show_status_icons();
}
