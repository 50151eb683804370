// The map-loop commands that act on the character's surroundings: attacking,
// talking, getting and using things, torches, missiles and throws, business
// in towns, asking a creature to join, searching, the blow at a lone monster
// on the map and casting from the map. Each is one turn; the map loop runs
// the turn's upkeep afterwards. They work on `player` and its map.
#pragma once

#include "data/records.h"

// 'a': asks "Attack who ?" and fights the group in that direction, hostile or
// peaceful, from its cell; the character is back on his own cell afterwards.
void attack_command();
// 't': asks "Talk to who?" and speaks to the creature in that direction.
void talk_command();
// 'g': takes up what lies on the character's cell (item, torch, chest, lore
// book), or opens the inventory screen when there is nothing.
void get_command();
// 'u': uses an item, the one lying underfoot offered first.
void use_command();
// The item chosen on the inventory screen, or nullptr; the item lying
// underfoot is taken up into the screen first.
Item* choose_item_to_use();
// Spends one charge of the item and applies it; a used-up item lying where
// the character stands leaves bare floor.
void use_up(Item& item);
// The map screen after an item screen: the map (unless a clairvoyant view
// must stay), the small map, exploring, the panel and the character.
void redraw_map_screen();
// 'l': lights a torch, when one is carried.
void light_command();
// 'f': fires the missile weapon, wand or missile item held in slot 2.
void fire_command();
// 'T': asks for a hand and throws what it holds; the hand is empty after.
void throw_command();
// 'b': the owned house, a house for sale or the shop next to the character.
void business_command();
// 'j': asks a peaceful creature in a direction to join the party.
void join();
// 's', and every turn with the search intrinsic: hidden traps around the
// character show, secret doors may open up, the cells are explored.
void search();

// Fights the group on the character's cell, as when stepping onto it: a lone
// monster (unless every fight is tactical) takes a blow on the map.
void fight_group_here();
// The character's blow at the leader of the group on his cell.
void hit_enemy();
// 'm' (n = 0, a spell is asked for) and F1..F10 (n = 1..10, the spell bound
// to that key).
void cast_spell(int n);

// The step of a keypad direction key '1'..'9' ('5' and other keys: 0, 0).
struct KeypadStep {
  int dx;
  int dy;
};
KeypadStep keypad_step(int key);

// The damage bound of a thrown item: 8, or four times the Dagger's power for
// a dagger.
int throw_bound(const Item& item);
// The inventory slot a hand key names: 'L'/'l' 1, 'R'/'r' 2, else 0.
int throw_hand(int key);

// What 'b' deals with next to the character in a town.
enum class BusinessKind { kNone, kOwnHouse, kHouseForSale, kShop };
struct BusinessTarget {
  BusinessKind kind;
  int index;  // house slot 0..4, forsale record or shops record
};
BusinessTarget business_target();
