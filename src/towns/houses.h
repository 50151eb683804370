// Houses bought on credit: the closing costs and a chosen down payment at
// once, then a fixed payment every month from the bank account until the
// loan is repaid.
#pragma once

#include "data/state.h"

// The monthly payment of a loan over 360 months at half a percent a month,
// per gold borrowed.
constexpr double kPaymentPerGold = 0.0059955052515275695;
constexpr double kClosingCostRate = 0.023;
constexpr int kHouseSlots = 5;

// The terms of buying a house at `price` with `down` paid at once.
struct HouseTerms {
  double price, down, financed, payment, closing, due;
};
HouseTerms house_terms(double price, double down);

// The first free house slot, or -1 when he owns five.
int free_house_slot();
// The slot holding the house of `forsale` record k, or -1.
int slot_of_offer(int k);
// Fills slot h with the house of `forsale` record k bought on `terms`: the
// loan, an empty store room and the gold due taken.
void settle_purchase(House& house, int k, const HouseTerms& terms);

// The purchase screen of `forsale` record k.
void buy_house(int k);
