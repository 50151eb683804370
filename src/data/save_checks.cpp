/*
 * Tests the numbers of a loaded game against fixed ranges and ends its text fields. One Check
 * object travels through the helpers for places, character, creatures, items, houses and trophies,
 * and keeps the label of the first value that fails. The order of the calls therefore decides
 * which problem is reported when several values are bad. The range tests only read the game, while
 * ending the texts writes to it, and neither step calls the other.
 */
#include "data/save_checks.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "data/cell_codes.h"
#include "data/tables.h"

namespace {

// The ranges the game's numbers keep in play, with room to spare: far
// beyond any character, yet small enough that no sum or product the game
// makes of them can overflow.
constexpr long long kAmount = 1'000'000;        // hit points, mana, turns of a condition, counters of a turn
constexpr long long kSmallAmount = 100'000;     // attributes and abilities, weapon, armour, enchantments
constexpr long long kMaxSkillPoints = 200'000'000;  // 2,000 levels of 100,000 points
constexpr long long kSkillScale = 100'000;
constexpr long long kMaxLevel = 1'000;
constexpr long long kMaxDungeonLevel = 30;
// A thousand codes are accepted from kFirstLoreBookCell on, the first one included.
constexpr long long kMaxCell = kFirstLoreBookCell + 999;
constexpr long long kMonsterGroups = 60;  // a group stands on its cell as -1 .. -60
constexpr long long kLastSprite = 325;
constexpr long long kMaxItemType = 255;
constexpr long long kMaxRarity = 20'000;
constexpr long long kMaxPlus = 1'000;
constexpr long long kMaxSpeed = 100;  // beyond it a group's steps would go on for hours
constexpr long long kLastFixedMap = 17;
constexpr long long kLastRegion = 12;
constexpr long long kMaxCoordinate = kMapSize - 1;
constexpr long long kGatewayLink = 99;
constexpr double kMaxWealth = 1e15;  // gold, experience: doubles, but shown and compared as whole numbers

// Records the first value found outside its range.
class Check {
 public:
  // Both ends of the range are accepted. Once a problem is recorded, later tests change nothing.
  // Only the pointer `what` is kept, so it must outlive the Check; the string literals passed here
  // do.
  void in(const char* what, long long value, long long low, long long high) {
    if (problem_ == nullptr && (value < low || value > high)) problem_ = what;
  }
  void within(const char* what, long long value, long long limit) { in(what, value, -limit, limit); }
  // The condition is phrased as "not good" so that NaN and the infinities fail along with values
  // that are too large. Negative amounts pass down to -limit, so a debt of 500 is accepted.
  void sound(const char* what, double value, double limit = kMaxWealth) {
    if (problem_ == nullptr && !(std::isfinite(value) && std::fabs(value) <= limit)) problem_ = what;
  }
  void coordinate(const char* what, long long value) { in(what, value, 0, kMaxCoordinate); }
  const char* problem() const { return problem_; }

 private:
  const char* problem_ = nullptr;
};

// Taking the array by reference lets N come from the field itself, so the write always lands on
// its last element. A text that ended earlier reads the same afterwards; one that filled the whole
// field loses its last character.
template <std::size_t N>
void close_text(char (&text)[N]) {
  text[N - 1] = '\0';
}

void check_item(Check& c, const Item& item) {
  c.in("an item's type", item.type, 0, kMaxItemType);
  c.within("an item's link", item.link, kSmallAmount);
  c.within("an item's healing", item.heal, kSmallAmount);
  c.within("an item's nourishment", item.nourish, kSmallAmount);
  c.within("an item's effect", item.effect_number, kSmallAmount);
  c.within("an item's month", item.month, 12);
  c.within("an item's level", item.level, kMaxLevel);
  c.within("an item's power", item.power, kSmallAmount);
  c.in("an item's picture", item.sprite, 0, kLastSprite);
  c.within("an item's rarity", item.rarity, kMaxRarity);
  c.within("an item's plus", item.plus, kMaxPlus);
  // Unlike the other counts here, charges may also be -1.
  c.in("an item's charges", item.charges, -1, kSmallAmount);
  c.sound("an item's value", item.cost);
  c.sound("an item's value", item.cost_per_unit);
  // The two counts are held to 0 to 3, but the loops below test every slot of both arrays,
  // whatever the counts say.
  c.in("an item's enchantments", item.enchant_count, 0, 3);
  c.in("an item's sockets", item.socket_count, 0, 3);
  for (int code : item.enchantments) c.within("an item's enchantment", code, kSmallAmount);
  for (int code : item.sockets) c.within("an item's socket", code, kSmallAmount);
}

template <typename Items>
void check_items(Check& c, const Items& items) {
  for (const Item& item : items) check_item(c, item);
}

void check_creature(Check& c, const Creature& m) {
  c.within("a creature's speed", m.speed, kMaxSpeed);
  // The last valid kind is one less than the number of monster records, as for an index that
  // starts at zero.
  c.in("a creature's kind", m.number, 0, monsters_records - 1);
  c.within("a creature's hit points", m.hp, kAmount);
  c.in("a creature's missile", m.missile, 0, kSmallAmount);
  c.in("a creature's level", m.level, 0, kMaxLevel);
  c.within("a creature's damage", m.damage, kSmallAmount);
  c.within("a creature's defence", m.defence, kSmallAmount);
  c.sound("a creature's experience", m.exp);
  c.sound("a creature's experience", m.exp_per_hp);
  c.in("a creature's picture", m.sprite, 0, kLastSprite);
  c.within("a creature's service", m.service, kAmount);
  for (int turns : {m.sleep, m.fear, m.dazzled, m.confused, m.poison}) c.within("a creature's condition", turns, kAmount);
  // Negative codes, which on the map stand for a group, are refused here, so a group can't have
  // another group recorded as its ground.
  c.in("the ground under a creature", m.under, 0, kMaxCell);
}

void check_places(Check& c, const Player& p) {
  c.in("its class", p.class_id, 1, 12);
  c.in("its race", p.race_id, 1, 5);
  c.in("its region", p.land_map, 0, kLastRegion);
  // Zero passes untested. Any other value must lie above the regions, from 13 to 17, so 5 is
  // refused here although it is a valid region.
  if (p.place_map != 0) c.in("its town", p.place_map, kLastRegion + 1, kLastFixedMap);
  c.coordinate("its position", p.pos_x);
  c.coordinate("its position", p.pos_y);
  c.within("its view", p.view_x, 2 * kMapSize);
  c.within("its view", p.view_y, 2 * kMapSize);
  c.in("its dungeon level", p.dlevel, 0, kMaxDungeonLevel);
  c.coordinate("its way back", p.place_x);
  c.coordinate("its way back", p.place_y);
  // Each calendar field is tested by itself: zero passes for month and day, and day 31 passes in
  // any month.
  c.in("its calendar", p.month, 0, 12);
  c.in("its calendar", p.day, 0, 31);
  c.in("its calendar", p.hour, 0, 23);
  c.in("its calendar", p.minute, 0, 59);
  c.coordinate("its ship", p.ship_x);
  c.coordinate("its ship", p.ship_y);
  c.in("its ship", p.ship_map, 0, kLastFixedMap);
  // The bound must not exceed the length of any of the three beacon arrays.
  for (int b = 0; b < 11; ++b) {
    c.coordinate("a beacon", p.beacon_x[b]);
    c.coordinate("a beacon", p.beacon_y[b]);
    c.in("a beacon", p.beacon_map[b], 0, kLastFixedMap);
  }
  // The larger of the two numbers is the limit: with 40 link records it is 99, with 120 it is 120.
  const long long last_link = links_records > kGatewayLink ? links_records : kGatewayLink;
  c.in("its place", p.cur_link, -1, last_link);
  for (const auto& column : p.map)
    for (int cell : column) c.in("a map cell", cell, -kMonsterGroups, kMaxCell);
}

void check_character(Check& c, const Player& p, bool skill_levels) {
  c.in("its level", p.level, 0, kMaxLevel);
  c.sound("its experience", p.exp);
  c.sound("its experience", p.next_exp);
  for (int value : p.attr) c.within("an attribute", value, kSmallAmount);
  for (int value : p.ability) c.within("an ability", value, kSmallAmount);
  for (int value : {p.max_hp, p.hp, p.max_mana, p.mana, p.torches, p.mount, p.winged, p.align, p.hp_regen,
                    p.mana_regen, p.phase_timer})
    c.within("its hit points, mana or timers", value, kAmount);
  c.within("its weapon", p.weapon, kSmallAmount);
  c.within("its armour", p.armour, kSmallAmount);
  // Levels are capped at 200,000,000 / 100,000 = 2,000, so a level that passes still fits the
  // limit for points, and an int, once multiplied by kSkillScale.
  const long long most_skill = skill_levels ? kMaxSkillPoints / kSkillScale : kMaxSkillPoints;
  for (int points : p.skill) c.in("a skill", points, 0, most_skill);
  for (int turns : p.effect) c.within("a condition", turns, kAmount);
  c.sound("its gold", p.gold);
  c.sound("its gold", p.bank);
  c.sound("its gold", p.bank_interest);
  // Play time has no tighter cap than the largest int; a negative value fails.
  c.in("its time played", p.time_played, 0, INT_MAX);
}

void check_houses(Check& c, const Player& p) {
  for (const House& house : p.house) {
    // The first element of a site is a map number; the four after it are coordinates on a map.
    c.in("a house", house.site[0], 0, kLastFixedMap);
    for (int i = 1; i < 5; ++i) c.coordinate("a house", house.site[i]);
    c.sound("a house's loan", house.principal);
    c.sound("a house's loan", house.payment);
    c.sound("a house's loan", house.interest);
    // A bad item in storage is reported under an item's label, not as a house.
    check_items(c, house.storage);
  }
}

// Only the trophies and their count are tested.
void check_stats(Check& c, const Stats& s) {
  // The counters may hold any number (some are sets of bits); they grow
  // through count_up, which never overflows.
  for (int trophy : s.trophy) c.in("a trophy", trophy, 0, trophies_records);
  c.in("its trophies", s.trophy_count, 0, 255);
}

}  // namespace

// Visits the same item and creature containers that save_problem checks, plus the player's own
// texts. A new container of either type must be added in both functions, or its names stay unended
// and its numbers untested. Calling it twice does no harm.
void end_texts(Player& p) {
  close_text(p.name);
  close_text(p.title);
  close_text(p.place_name);
  for (auto& key : p.spell_key) close_text(key);
  for (auto& name : p.beacon_name) close_text(name);
  auto end_item = [](Item& item) { close_text(item.name); };
  for (Item& item : p.inv) end_item(item);
  for (Item& item : p.pack) end_item(item);
  for (auto& row : p.pawn_stock)
    for (Item& item : row) end_item(item);
  for (Item& item : p.floor) end_item(item);
  for (Item& item : p.reserved_items) end_item(item);
  for (House& house : p.house)
    for (Item& item : house.storage) end_item(item);
  for (auto& group : p.map_mon)
    for (Creature& creature : group) close_text(creature.name);
  for (Creature& creature : p.party) close_text(creature.name);
}

// All helpers run even after a failure, but the first label stands: with a bad class and a bad
// item, "its class" is returned.
const char* save_problem(const Player& p, const Stats& s, bool skill_levels) {
  Check c;
  check_places(c, p);
  check_character(c, p, skill_levels);
  for (const auto& members : p.map_mon)
    for (const Creature& creature : members) check_creature(c, creature);
  for (const Creature& creature : p.party) check_creature(c, creature);
  check_items(c, p.inv);
  check_items(c, p.pack);
  for (const auto& row : p.pawn_stock) check_items(c, row);
  check_items(c, p.floor);
  check_items(c, p.reserved_items);
  check_houses(c, p);
  check_stats(c, s);
  // The label is a string literal, so the pointer stays valid after `c` is gone.
  return c.problem();
}
