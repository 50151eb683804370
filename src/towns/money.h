// Gold in the game's purses, accounts and price tags: amounts are whole or
// fractional gold held as doubles, but never below nothing and never past
// the most any purse or account can hold, so a long game cannot drift into
// sums the screens and the statistics cannot show.
#pragma once

// The most gold a purse, an account, a price or a loan may come to.
constexpr double kGoldLimit = 2'000'000'000.0;

// How a typed amount of gold reads.
enum class AmountReading {
  kAmount,     // a number from 0 to the limit given
  kEmpty,      // nothing but blanks
  kNotNumber,  // letters, signs or anything but one number
  kNegative,   // a number below 0
  kTooMuch,    // more than the limit given
};

struct TypedAmount {
  AmountReading reading;
  double value;  // the amount when reading is kAmount, else 0
};

// Reads a typed amount strictly: blanks around one number of digits with at
// most one decimal point, nothing else. `most` bounds it (a purse, a balance).
TypedAmount read_amount(const char* text, double most);

// Reads a typed whole number of a menu (no fraction, at most 9 digits); an
// answer other than kAmount leaves `value` alone.
AmountReading read_choice(const char* text, int& value);

// True when `amount` may be added to `balance` without passing the limit.
bool room_for(double balance, double amount);

// A price or offer that is a real sum of gold: finite, not negative and
// within the limit.
bool fair_sum(double amount);

// Adds whole gold to an int counter of the statistics, stopping at the
// largest int instead of wrapping.
void count_gold(int& counter, double amount);
