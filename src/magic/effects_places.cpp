// Effects that change the cells around the character, and the devices that
// answer to words: the rod and the three relics of might.
#include <cstdio>
#include <strings.h>

#include "data/cell_codes.h"
#include "data/globals.h"
#include "data/state.h"
#include "magic/effect_list.h"
#include "magic/effects.h"
#include "ui/answer_line.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

constexpr int kRodWordSize = 36;
constexpr int kRelicQuests[] = {37, 51, 24};

bool inside_walls(int x, int y) { return x >= 2 && x <= 98 && y >= 2 && y <= 98; }
bool on_grid(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

void show_rod_answer(const char* answer) {
  char line[kRodWordSize + 16];
  std::snprintf(line, sizeof line, "Function ? %s_", answer);
  promptNS(line);  // the answer replaces the prompt's line
}

// Level 0 is the surface. Unlike effects::recall, this makes no test for a gateway.
void to_the_surface() { player.dlevel = 0; }

struct RodWord {
  const char* word;
  void (*effect)();
};

constexpr RodWord kRodWords[] = {
    {"auralal", effects::hear_monsters},  {"litraal", effects::light},
    {"suraal", to_the_surface},           {"reahl", effects::read_languages},
    {"mala", effects::detect_magic},      {"loeer", effects::read_lore},
    {"detral", effects::find_traps},      {"idahl", effects::identify_monster},
};

}  // namespace

namespace effects {

void dispel() {
  // Covers the character's own cell and the eight around it; on_grid drops those beyond the map's
  // edge before the map is read.
  for (int x = player.pos_x - 1; x <= player.pos_x + 1; ++x)
    for (int y = player.pos_y - 1; y <= player.pos_y + 1; ++y)
      if (on_grid(x, y) && player.map[x][y] == kForceFieldCell) {
        player.map[x][y] = kFloorCell;
        show_spot(x, y);
      }
}

void force_field() {
  const Direction d = get_dir();
  const int x = player.pos_x + d.dx, y = player.pos_y + d.dy;
  if (!on_grid(x, y) || player.map[x][y] != kFloorCell) {
    prompt("Fizzle. . .");
    return;
  }
  // The character's level is kept in the cell code itself: level 5 stores kFirstBarrierCell + 5.
  player.map[x][y] = kFirstBarrierCell + player.level;
  show_map();
  show_player();
}

void phase_door() {
  const Direction d = get_dir();
  int x = player.pos_x + d.dx, y = player.pos_y + d.dy;
  if (!on_grid(x, y) || player.map[x][y] != kWallCell) return;
  // Opens the whole unbroken run of wall in the chosen direction, not just the first cell.
  while (player.map[x][y] == kWallCell) {
    player.map[x][y] = kPhaseDoorCell;
    // Looks at the next cell before stepping, which keeps the walk on the map: heading towards
    // higher x from 98, the cell at 98 is opened and 99 ends it.
    if (!inside_walls(x + d.dx, y + d.dy)) break;
    x += d.dx;
    y += d.dy;
  }
  // Set, not added to, so a second use restarts the time.
  player.phase_timer = player.level;
  show_map();
}

void rod_words() {
  prompt("Function ? _");
  char answer[kRodWordSize] = {};
  read_answer(answer, sizeof answer, show_rod_answer, true);
  // The whole word must match, in either case. The effect runs directly, not through `special`,
  // and an unknown word ends without a message.
  for (const RodWord& w : kRodWords)
    if (strcasecmp(answer, w.word) == 0) return w.effect();
}

void trio_of_might() {
  for (int q : kRelicQuests)
    if (player.quest[q] != 'Y') {
      prompt("The Triad is Incomplete");
      return;
    }
  clair = '*';
  sense_level(true);
  // Added to what is still running, so repeated uses lengthen the strength.
  player.effect[kGiantStrength] += timer_boost();
}

}  // namespace effects
