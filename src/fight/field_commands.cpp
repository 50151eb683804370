/*
 * Turns one key into one action of the character. Direction keys are tried first, then function
 * keys as spell slots, then the letters. Commands work directly on the player record and the map,
 * and those that open a full screen bring the field back before they return. A blocked step, a
 * refused item or an unknown key simply returns.
 */
#include "fight/field_commands.h"

#include <cstdio>

#include "character/attributes.h"
#include "combat/combat_targets.h"
#include "fight/field_blows.h"
#include "combat/missiles.h"
#include "data/globals.h"
#include "data/state.h"
#include "data/cell_codes.h"
#include "view/help_screens.h"
#include "dungeon/look.h"
#include "combat/throwing.h"
#include "dungeon/exploring.h"
#include "magic/effects.h"
#include "magic/item_choice.h"
#include "magic/spell_casting.h"
#include "party/party_screen.h"
#include "view/map_display.h"
#include "view/side_panel.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "ui/message_panel.h"
#include "magic/spell_book.h"
#include "scores/character_sheet.h"

namespace {

// The fight's unlisted key fills the mana to its most.
constexpr int kManaFullEffect = 54;

constexpr int kBookType = 14;

bool blocks_character(int c) {
  switch (c) {
    case 3: case 4: case 16: case 18: case 20: case 22: case 143: case 176: case 178:
      return true;
    default:
      return false;
  }
}

// A direction key means a blow if a monster stands there and a step otherwise. A blocked step
// leaves him in place but is still counted in steps_taken, as is a blow.
void step_or_strike(int key) {
  const KeypadStep s = keypad_step(key);
  const int x = player.pos_x + s.dx, y = player.pos_y + s.dy;
  show_spot(player.pos_x, player.pos_y);
  // The limit is the whole grid and not the field's 10..25, because crossing the field's edge is
  // how he leaves the fight.
  if (x >= 1 && x <= 100 && y >= 1 && y <= 100) {
    const int c = player.map[x][y];
    if (is_foe_cell(c)) {
      const int home_x = player.pos_x, home_y = player.pos_y;
      // hit_enemy takes its target from the cell under the character, so he is put there for the
      // blow and then back. He does not advance even if the monster dies.
      player.pos_x = x;
      player.pos_y = y;
      field::hit_enemy();
      player.pos_x = home_x;
      player.pos_y = home_y;
    } else if (c > 254 || !blocks_character(c)) {
      player.pos_x = x;
      player.pos_y = y;
    }
  }
  show_player();
  count_up(stats.steps_taken);
}

// Works from the right hand only; with an item of any other type there, the key does nothing.
void fire_held() {
  const Item& held = player.inv[kRightHand];
  if (held.type == kMissile) fire(held.power, nullptr);
  if (player.inv[kRightHand].type == kEnergy) missile(player.inv[kRightHand].power);
}

void pick_up_gold() {
  // On level 3 at difficulty 2 the draw is u_random(103), so difficulty weighs far more than
  // depth.
  const int n = u_random(player.dlevel + 50 * player.difficulty);
  char line[40];
  std::snprintf(line, sizeof line, "Found %d Gold Pieces", n);
  msg(line, 14);
  player.gold += n;
  player.map[player.pos_x][player.pos_y] = kFloorCell;
  show_spot(player.pos_x, player.pos_y);
  show_player();
}

void inventory_screen() {
  saveScreen();
  Item selection{};
  inventory(nullptr, selection);
  restoreScreen();
}

// The item is taken off the field before the screen opens, so that one put
// down again always finds a free floor record.
void take_item(int code) {
  // Copied before the next line frees the floor record, since the inventory screen still needs the
  // item.
  const Item found = player.floor[floor_slot_of(code)];
  player.floor[floor_slot_of(code)].type = 0;
  player.map[player.pos_x][player.pos_y] = kFloorCell;
  saveScreen();
  Item selection{};
  inventory(&found, selection);
  restoreScreen();
}

void get_here() {
  // A reference into the map, so assigning to it changes the cell itself.
  int& here = player.map[player.pos_x][player.pos_y];
  // Returns at once because pick_up_gold clears and redraws the cell on its own.
  if (here == kTreasureCell) return pick_up_gold();
  if (is_item_cell(here)) {
    // The code is passed by value: take_item overwrites this very cell while it works.
    take_item(here);
  } else if (here == kTorchCell) {
    here = kFloorCell;
    player.torches += 1;
  } else {
    // With nothing to pick up, the key opens the inventory instead.
    inventory_screen();
  }
  show_spot(player.pos_x, player.pos_y);
  show_player();
}

// The field after an item screen: the map unless a clairvoyant view must
// stay, the small map, the explored cells, the panel and the character.
void redraw_field() {
  graphmode();
  if (clair != '*') show_map();
  show_sm_map();
  discover();
  show_side();
  show_player();
  // Cleared once used, so the clairvoyant view survives one redraw and the next one shows the map
  // again.
  clair = ' ';
}

// q, r, u and z: an item of the kinds the command takes is used.
template <typename Takes>
void use_item(Takes takes) {
  inv_item = 0;
  Item selection{};
  Item* chosen = choose_item_to_use(selection);
  // Choosing nothing, an empty slot or an item of the wrong kind uses nothing up, but the field is
  // redrawn all the same.
  if (chosen != nullptr && chosen->type != 0 && takes(chosen->type)) use_up(*chosen);
  redraw_field();
}

void character_record() {
  disp_char();
  show_screen();
}

void pack_here(const Field& f) {
  // Cells with codes up to 999 have nothing to pack, and the key then passes.
  if (player.map[player.pos_x][player.pos_y] > 999) pack_it(f.kind);
}

// The party screen; a member dismissed there leaves the field.
void party_commands(const Field& f) {
  party();
  // The party records do not say where a member stands, so the whole map is searched for codes
  // whose member has no hp left. Without this a dismissed member's code would stay on the field.
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) {
      const Creature* c = party_of_code(player.map[x][y]);
      if (c != nullptr && c->hp <= 0) player.map[x][y] = f.kind;
    }
  show_screen();
}

// The middle key 5 is no direction; it falls through to the default below, which makes it a way to
// wait.
bool is_direction(int key) { return key >= '1' && key <= '9' && key != '5'; }

}  // namespace

void field_command(int key, Field& f) {
  if (is_direction(key)) return step_or_strike(key);
  // Slot 0 means that the key is no function key. The same 0 is what 'm' passes to cast_spell, so
  // the letter has its own case.
  if (const int slot = function_key_slot(key)) return cast_spell(slot);
  switch (key) {
    case 'f': fire_held(); break;
    case 'g': get_here(); break;
    case 'H': show_icons(); break;
    case 'i': inventory_screen(); break;
    case 'm': cast_spell(0); break;
    case 'p': party_commands(f); break;
    case 'P': pack_here(f); break;
    case 'q': use_item([](int t) { return t == kPotion; }); break;
    case 'r': use_item([](int t) { return t == kBookType || t == kScroll; }); break;
    case 'R': character_record(); break;
    case 'T': throw_from_hand(); break;
    // Takes an item of any type, where q, r and z each accept only their own kinds.
    case 'u': use_item([](int) { return true; }); break;
    case 'v': view(f.kind); break;
    case 'V': soundon = soundon == 'Y' ? 'N' : 'Y'; break;
    case 'z': use_item([](int t) { return t == kStaff; }); break;
    case '?': combat_help(); break;
    case ':': special(kManaFullEffect); break;  // not on the help screen
    default: break;  // every other key: the action passes
  }
}
