// The whole state of one game: the character record `player` and the play
// statistics `stats`. Both are written whole into the save file, so their
// field order and widths are a file format; the offsets are checked below.
#pragma once

#include "data/records.h"

// A house the character owns (or a free slot when site[0] is 0).
struct House {
  int site[5];  // copied from the house's offer: region, overland x, y, door x, y
  int pad;
  double principal;  // loan balance
  double payment;    // monthly payment
  double interest;   // interest charged at the last month's end
  Item storage[500];
};

constexpr int kMapSize = 101;  // cells 0..100 on both axes; play uses 1..100

struct Player {
  char name[21];
  byte age;
  byte sex;  // 'M' or 'F'
  unsigned short level;
  double exp;
  double next_exp;
  byte class_id;  // 1..12
  char title[26];
  byte race_id;  // 1..5
  int attr[7];   // from 1: str, dex, con, int, wis, chr
  int max_hp;
  int hp;
  byte health;  // nourishment 0..100
  int max_mana;
  int mana;
  int ability[11];  // from 1: attack, defense, damage, saves, ranged, stealth, ...
  int pos_x, pos_y;
  int view_x, view_y;
  int map[kMapSize][kMapSize];  // [x][y]
  byte seen[kMapSize][kMapSize];
  int land_map;
  int skill[17];  // from 1; level = points / 100,000
  int torches;
  int reserved_five;  // set to 5 at creation, never read
  int armour;
  int weapon;
  int mount;
  int winged;
  double gold;
  double bank;
  double bank_interest;
  byte dlevel;  // 0 on the overland
  byte difficulty;
  byte place_x, place_y;  // overland cell to return to
  char place_name[31];
  byte day, month, minute, hour;
  Item inv[20];   // 1..19 = letters a..s; 0 = spare for the exchange
  Item pack[33];  // from 1
  byte reserved_31[31];
  int effect[255];  // timed conditions, counts of turns
  byte reserved_1000[1000];
  Creature map_mon[6][61];  // [member 1..5][group 1..60]
  Creature party[6];        // from 1
  int align;
  byte in_place;   // 'Y' inside a town or fixed place
  byte place_map;  // fixed map of the current town, 13..17
  int hp_regen;
  int mana_regen;
  byte spell_known[56];  // from 1
  int phase_timer;
  byte gen_seen[5000];
  byte lore_seen[5000];
  Item pawn_stock[10][11];
  char spell_key[11][32];  // from 1: spells bound to F1..F10
  int ship_x, ship_y;
  int ship_map;
  byte on_ship;      // '*' aboard
  byte quest_state;  // ' ', '*' in the gateway, 'F' won
  byte beacon_x[11];
  byte beacon_y[11];
  byte beacon_map[11];  // 0 = beacon not set
  char beacon_name[11][32];
  byte salary_paid;
  Item floor[1000];  // items lying on the current map; cell 1000+k holds floor[k]
  Item reserved_items[1000];
  House house[5];
  int cur_link;  // links record of the current place; -1 village, 99 gateway
  byte quest[1000];  // 'N' open, 'Y' done, one per links record
  int time_played;   // seconds, summed over all runs
};

// Timed conditions in player.effect.
enum EffectSlot : int {
  kPoison = 0,
  kProtectTurns = 1,
  kProtectAmount = 2,
  kFireResist = 3,
  kHaste = 4,
  kGiantStrength = 5,
  kEthereal = 6,
  kFear = 7,
  kSleep = 8,
  kLight = 9,  // -1 = permanent
  kBlind = 10,
  kConfused = 11,
  kReadLanguages = 12,
  kReadLore = 13,
  kLevitation = 14,
};

struct Stats {
  int monsters_killed;
  int gold_looted;
  int steps_taken;
  int hours_napped;
  int alcohol_consumed;
  int reserved5;
  int picked_up[5];  // Common, Uncommon, Rare, Very Rare, Ultra Rare
  int levels_cleared;
  int cleared_mask;
  int dungeons_cleared;
  int items_crafted;
  int sockets_filled;
  int items_enchanted;
  int dragons_killed;
  int scrolls_read;
  int potions_drunk;
  int meals_eaten;
  int reserved21;
  int arrows_fired;
  int reserved23[4];
  int times_poisoned;
  int damage_dealt;
  int hardest_hit;
  int damage_taken;
  int hardest_taken;
  int items_sold;
  int gold_from_sales;
  int largest_sale;
  int interest_earned;
  int conversations;
  int items_identified;
  int courses_taken;
  int hard_kills;
  int reserved40[14];
  int total_hits;
  int total_misses;
  int total_crits;
  int reserved57[198];
  int trophy[255];  // trophies collected, most recent first
  int trophy_count;
};

// Counters are also reached by index (the trophy rules name them so).
int& stat_counter(Stats& s, int index);
// Adds `amount` to a counter of play, which stops at the largest (or
// smallest) number it can hold instead of overflowing.
void count_up(int& counter, long long amount = 1);

static_assert(sizeof(House) == 72048 && offsetof(House, principal) == 24);
static_assert(offsetof(House, storage) == 48);

static_assert(sizeof(Player) == 775648);
static_assert(offsetof(Player, level) == 24 && offsetof(Player, exp) == 32);
static_assert(offsetof(Player, attr) == 76 && offsetof(Player, health) == 112);
static_assert(offsetof(Player, max_mana) == 116 && offsetof(Player, pos_x) == 168);
static_assert(offsetof(Player, map) == 184 && offsetof(Player, seen) == 40988);
static_assert(offsetof(Player, land_map) == 51192 && offsetof(Player, gold) == 51288);
static_assert(offsetof(Player, dlevel) == 51312 && offsetof(Player, place_name) == 51316);
static_assert(offsetof(Player, hour) == 51350 && offsetof(Player, inv) == 51352);
static_assert(offsetof(Player, pack) == 54232 && offsetof(Player, effect) == 59016);
static_assert(offsetof(Player, map_mon) == 61040 && offsetof(Player, party) == 99104);
static_assert(offsetof(Player, align) == 99728 && offsetof(Player, hp_regen) == 99736);
static_assert(offsetof(Player, spell_known) == 99744 && offsetof(Player, gen_seen) == 99804);
static_assert(offsetof(Player, pawn_stock) == 109808 && offsetof(Player, spell_key) == 125648);
static_assert(offsetof(Player, ship_x) == 126000 && offsetof(Player, on_ship) == 126012);
static_assert(offsetof(Player, beacon_name) == 126047 && offsetof(Player, salary_paid) == 126399);
static_assert(offsetof(Player, floor) == 126400 && offsetof(Player, house) == 414400);
static_assert(offsetof(Player, cur_link) == 774640 && offsetof(Player, quest) == 774644);
static_assert(offsetof(Player, time_played) == 775644);

static_assert(sizeof(Stats) == 2044);
static_assert(offsetof(Stats, picked_up) == 6 * 4 && offsetof(Stats, levels_cleared) == 11 * 4);
static_assert(offsetof(Stats, arrows_fired) == 22 * 4 && offsetof(Stats, times_poisoned) == 27 * 4);
static_assert(offsetof(Stats, hard_kills) == 39 * 4 && offsetof(Stats, total_hits) == 54 * 4);
static_assert(offsetof(Stats, trophy) == 255 * 4 && offsetof(Stats, trophy_count) == 510 * 4);

extern Player player;
extern Stats stats;

// Empties both records (every field 0), as before a new game or a load.
void reset_state();
