// The map-loop commands that act on the character's surroundings: attacking,
// talking, getting and using things, torches, missiles and throws, business
// in towns, asking a creature to join, searching, the blow at a lone monster
// on the map and casting from the map. Each is one turn; the map loop runs
// the turn's upkeep afterwards. They work on `player` and its map.
#pragma once

#include "combat/throwing.h"
#include "data/records.h"
#include "ui/prompts.h"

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


// What 'b' deals with next to the character in a town.
enum class BusinessKind { kNone, kOwnHouse, kHouseForSale, kShop };
struct BusinessTarget {
  BusinessKind kind;
  int index;  // house slot 0..4, forsale record or shops record
};
BusinessTarget business_target();
