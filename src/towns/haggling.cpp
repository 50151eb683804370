/*
 * Bargains over the price of one item and completes the sale. haggle keeps the state of the
 * bargain, has weigh_offer judge the offers from read_offer, and ends when the player walks away
 * or an offer is accepted. buy_at then moves the gold and hands the item over; its result is
 * final, so a purse that falls short also ends the bargain.
 */
#include "towns/haggling.h"

#include <algorithm>
#include <cstdio>

#include "character/experience.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/random.h"
#include "towns/hand_over.h"
#include "towns/money.h"

namespace {

constexpr int kAnswerRow = 21;
constexpr int kOfferRow = 23;
constexpr int kLineSize = 16;

// The count must match the u_random(5) in counter, which adds the new price straight after the
// text.
const char* const kCounters[5] = {
    "Don't you think that a little low, how about ",
    "I have a wife & kids to feed, how about ",
    "But look at the workmanship, say ",
    "But there is none better anywhere, say ",
    "Must I starve to serve thee, For you ",
};

void answer(const char* text, int color) {
  textcolor(color);
  // Blanks the row first, so a short answer leaves no tail of a longer one.
  write_at(15, kAnswerRow, "                                                          ");
  write_at(15, kAnswerRow, text);
}

// The offer typed at row 23; anything but a plain amount of gold is asked
// for again.
double read_offer() {
  for (;;) {
    textcolor(14);
    write_at(15, kOfferRow, "Your offer ?          ");
    gotoxy(28, kOfferRow);
    char line[kLineSize];
    read_line_or_escape(line, sizeof line);  // Escape: an empty line, no offer
    // The limit is kGoldLimit and not the purse, so an offer beyond the player's means still
    // reaches buy_at and gets its answer there.
    const TypedAmount offer = read_amount(line, kGoldLimit);
    if (offer.reading == AmountReading::kAmount) return offer.value;
    if (offer.reading == AmountReading::kEmpty) return 0;
    answer("Name a price in gold, friend.", 14);
  }
}

bool buy_at(double offer, double asking, const Item& item) {
  if (offer > player.gold) {
    answer("But you do not have that much!!", 15);
    return false;
  }
  Item bought = item;
  bought.level = -1;
  player.gold -= offer;
  // The gold is taken before the item is handed over, so every result but kTaken must give it
  // back.
  if (hand_over(bought) != HandOver::kTaken) {
    player.gold += offer;
    return false;
  }
  add_skill(kSkillCharm, offer < asking ? 5 : 1);
  return true;
}

void counter(const HaggleState& state) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%.0f", kCounters[u_random(5)], state.ask);
  answer(text, 14);
}

}  // namespace

HaggleState start_haggle(double asking, int charm_points) {
  const double p = charm_points / 100000.0;
  // The last value is the offer the player must beat. For a price of 1000 it is 900 with no charm
  // points and 850 with 1,000,000.
  return {asking, asking, asking * (0.9 - p / 200)};
}

OfferAnswer weigh_offer(HaggleState& s, double offer) {
  if (offer == 0) return OfferAnswer::kWalkAway;
  if (offer >= s.ask && s.asking > 0) return OfferAnswer::kAccept;
  if (offer <= s.last) return OfferAnswer::kInsult;
  // The ask drops by as much as the offer rose: with 1000 asked and 900 as the last offer, 920
  // brings the ask to 980. It stays at least 1 above the previous offer, so s.last may be replaced
  // only afterwards.
  const double next = std::min(s.ask - (offer - s.last), s.asking - 1);
  s.ask = s.last < next ? next : s.last + 1;
  s.last = offer;
  return OfferAnswer::kCounter;
}

bool haggle(double price, Item item) {
  // Written as a negation so that a price that is not a number is turned away too.
  if (!(price > 0)) return false;
  if (!fair_sum(price)) {
    answer("Alas, no purse in the land could pay for that.", 14);
    return false;
  }
  HaggleState state = start_haggle(price, player.skill[kSkillCharm]);
  for (;;) {
    const double offer = read_offer();
    switch (weigh_offer(state, offer)) {
      case OfferAnswer::kWalkAway: return false;
      case OfferAnswer::kAccept: return buy_at(offer, price, item);
      // An insult leaves the state unchanged, so the same ask still stands.
      case OfferAnswer::kInsult: answer("Please do not insult me!", 14); break;
      case OfferAnswer::kCounter: counter(state); break;
    }
  }
}
