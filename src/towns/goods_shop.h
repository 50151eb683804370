// The goods shops: each sells every common enough template of its category
// (weapons, armour, potions, jewellery, scrolls, robes, staffs, food,
// crafting supplies) at a price fitted to the character, by haggling.
#pragma once

#include "data/records.h"

// Goods categories, as the merchants' kinds name them.
enum GoodsCategory : int {
  kPotions = 1,
  kArmours = 2,
  kScrolls = 3,
  kRobes = 4,
  kJewellery = 5,
  kStaffs = 6,
  kWeapons = 7,
  kFoods = 8,
  kCraftSupplies = 17,
};

constexpr int kShopItemRoom = 100;
// The wares of the visit under way.
extern Item shop_items[kShopItemRoom];
extern byte n_shop_items;

// Fills the wares with the templates of up to five types (0: no type) whose
// rarity value is at least `minimum` and which are not seasonal.
void get_shop_items(int type1, int type2, int type3, int type4, int type5, int minimum);
// The wares of a category; an unknown category stocks nothing.
void stock_category(int category);

// One visit; returns when the player enters 0.
void shop(const char* name, int category);
