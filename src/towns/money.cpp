/*
 * Turns typed text into checked sums of gold and keeps sums and counters within their limits. Menu
 * numbers go through the same strict reading as gold and are then held to whole numbers, so both
 * refuse the same malformed text.
 */
#include "towns/money.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int kMostDigits = 12;  // more than the limit needs, fewer than a double holds exactly

const char* skip_blanks(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// The number from p: digits with at most one point. Sets `end` past it; false
// when there is no digit or too many.
bool scan_number(const char* p, double& value, const char*& end) {
  double whole = 0, scale = 1;
  int digits = 0;
  bool point = false;
  for (; *p != '\0'; ++p) {
    if (*p == '.' && !point) {
      point = true;
    } else if (std::isdigit(static_cast<unsigned char>(*p))) {
      // Digits on both sides of the point count, leading zeros too.
      if (++digits > kMostDigits) return false;
      if (point) scale /= 10;
      // For "12.5" the value runs 1, 12, then 12 + 5 * 0.1 = 12.5.
      whole = point ? whole + (*p - '0') * scale : whole * 10 + (*p - '0');
    } else {
      break;
    }
  }
  end = p;
  value = whole;
  return digits > 0;
}

}  // namespace

TypedAmount read_amount(const char* text, double most) {
  const char* p = skip_blanks(text == nullptr ? "" : text);
  if (*p == '\0') return {AmountReading::kEmpty, 0};
  const bool minus = *p == '-';
  if (minus) p = skip_blanks(p + 1);
  double value = 0;
  const char* end = p;
  // A second point stops the scan, so "1.2.3" leaves ".3" behind and is refused here.
  if (!scan_number(p, value, end) || *skip_blanks(end) != '\0')
    return {AmountReading::kNotNumber, 0};
  // "-0" passes as an amount of 0.
  if (minus && value > 0) return {AmountReading::kNegative, 0};
  if (value > most || value > kGoldLimit) return {AmountReading::kTooMuch, 0};
  return {AmountReading::kAmount, value};
}

AmountReading read_choice(const char* text, int& value) {
  const TypedAmount amount = read_amount(text, 999'999'999.0);
  if (amount.reading != AmountReading::kAmount) return amount.reading;
  if (amount.value != std::floor(amount.value)) return AmountReading::kNotNumber;
  value = static_cast<int>(amount.value);
  return AmountReading::kAmount;
}

bool fair_sum(double amount) {
  return std::isfinite(amount) && amount >= 0 && amount <= kGoldLimit;
}

bool room_for(double balance, double amount) {
  return fair_sum(amount) && fair_sum(balance) && balance + amount <= kGoldLimit;
}

void count_gold(int& counter, double amount) {
  // Written as a negation so that a NaN is turned away as well.
  if (!(amount > 0)) return;
  const double sum = static_cast<double>(counter) + std::floor(amount);
  // The sum is compared as a double first, because converting one too large for an int is
  // undefined.
  counter = sum >= INT_MAX ? INT_MAX : static_cast<int>(sum);
}
