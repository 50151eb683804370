// Dragon Dice, the game at the tavern's table: three dice against the house,
// a stake of at most 25 gold a throw.
#pragma once

#include <array>

constexpr int kTableLimit = 25;

// The tavern's option: text mode, then the table until a bet of 0.
void gamble();
// The table itself.
void dragon_dice();

// How many times the stake a throw pays (0: the stake is lost): three of a
// kind 4, 8, 10, 12, 24 or 36 for ones to sixes; two sixes with a low die of
// 1 to 5 pay 2 to 6; the dice in any order.
int dice_payout(std::array<int, 3> dice);
// Settles a throw: the winnings added, or the stake taken.
void settle_bet(int bet, int factor);
