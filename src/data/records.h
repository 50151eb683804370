// Plain records shared by the world tables and the game state.
//
// Their layouts are file formats: the item and creature records are written
// whole into the save file, and the table records keep the widths the world
// data was designed around. Every size and offset is checked below, so a
// field moved by accident stops the build.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/types.h"

// A reference to a constant text in the compiled text pool (see tables.h).
// Four bytes wide so the table records keep their designed sizes.
using TextRef = std::uint32_t;

// One item: a template in `objects`, or anything carried, lying, stored or sold.
struct Item {
  int link;           // number by which other tables name this template; 0 for most
  int type;           // item type; 0 = empty slot
  int heal;           // >0: v/2 + u_random(v/2) hit points; <0: exactly -v
  int nourish;        // nourishment, same rule as heal
  byte effect_class;  // what using or wearing it does
  byte pad1[3];
  int effect_number;  // the effect's parameter, by class
  int month;          // 0 = any time; -m = only in month m
  byte weight;
  byte pad2[3];
  double cost;        // base value in gold
  int level;          // negative = identified, absolute value is the level
  int power;          // weapon damage, armour protection, effect strength
  int sprite;         // picture when lying on a map
  int rarity;         // finding weight out of 20,000; negated once counted
  int plus;           // enchantment bonus: positive blessed, negative cursed
  int charges;        // uses left; -1 = not a charged item
  double cost_per_unit;  // value added per plus and per charge
  char name[36];      // underscores join words kept whole while unidentified
  int enchant_count;  // 0 to 3
  int enchantments[3];  // bonus codes
  int socket_count;   // 0 to 3
  int sockets[3];     // bonus codes of set gems; 0 = empty socket
  int reserved;
};

// One creature: a template in `monsters`, a member of a map's groups, a
// combatant or a party member.
struct Creature {
  int speed;    // moves per round 1..4 (999 ends the table); negative = unaware
  int number;   // template index
  int hp;       // maximum (template) or current hit points; 0 = empty or dead
  int missile;  // bolt strength; 0 = none
  int level;    // 1..30; 99 for the two special foes
  int damage;   // largest damage of one blow
  int defence;  // combat skill, in attack and defence
  int reserved1;
  double exp;         // base experience (template) or total (live)
  double exp_per_hp;  // experience per hit point drawn
  byte attack_kind;   // <10 hostile, 10..19 peaceful, 20+ spoken to; +100 acted
  byte pad[3];
  int sprite;         // picture; 7 = invisible
  char name[16];
  int service;   // party term; 255 = permanent
  int sleep;     // turns asleep or held
  int fear;      // turns afraid
  int dazzled;   // turns dazzled
  int confused;  // turns confused
  int poison;    // turns poisoned
  int under;     // cell code under the creature
  int reserved2;
};

// A general or lore text.
struct TextRecord {
  int number;     // 0, or the book number for lore carried by a book
  byte region;    // region the text concerns, 0 for none; >98 ends the table
  char text[259];
};

// A place on the overland (`links`).
struct Place {
  int quest_order;  // intended visiting order; 0 for towns
  int region;       // 99 ends the table
  int x, y;         // overland cell
  int kind;         // 5 town, 11 dungeon
  int map_or_difficulty;  // town map number or dungeon difficulty
  char name[36];
  int quest_item;   // link of the quest item, or a lore-book number + 1000
  int fare;         // extra travel fare of a town (0 for all but one)
  int entry_x, entry_y;  // where a town is entered
};

// The kinds of place.
constexpr int kPlaceTown = 5;
constexpr int kPlaceDungeon = 11;

// A merchant (`shops`).
struct Shop {
  int kind;  // service kind; 999 ends the table
  int region;
  int land_x, land_y;  // the town's overland cell
  int x, y;            // the door inside the town map
  char name[40];
};

// A house on offer (`forsale`).
struct HouseOffer {
  int site[5];  // region, overland x, y, door x, y inside the town; 999 ends
  int pad;
  double price;
};

// A harbour (`tr_ships`).
struct Harbour {
  int town_map;  // >98 ends the table
  int x, y;
};

// A spell (`spells`).
struct Spell {
  byte heal;
  byte food;
  byte pad[2];
  int kind;  // 999 ends the table
  int value;
  byte school;  // 4 cleric, 5 druid, 6 mage, 12 enchanter
  byte number;  // equals the record's position
  byte level;
  byte cost;    // base mana cost
  char name[28];
};

// A character class (`classes`).
struct ClassRecord {
  TextRef name;
  int reserved[7];
  double first_step;    // next_exp at level 1
  double step_factor;   // growth of next_exp at each level
  int start_slots[4];   // inventory slots filled at creation; 0 = none
  int start_items[4];   // link numbers of the items for those slots
  int hit_points;       // plus constitution / 4 at creation
  int start_mana;
  int first_spell_level;
  int bonus_skills[3];
  int bonus_skill_level;
  int start_skills[4];
  int start_skill_levels[4];  // n>0: random 0..n-1; -n: exactly n
  int flags;
  int group;
  int levelup_skills[4];
  int spell_school;
  int regen_bonus;
  int favoured_weapon;
};

// Class flags.
enum ClassFlag : int {
  kUnarmed = 1,
  kFirstSpell = 2,
  kNobleFlag = 4,
  kAssassinFlag = 8,
  kCavalierFlag = 16,
  kTempleHealing = 32,
  kProtect1 = 64,
  kProtect2 = 128,
  kProtect3 = 256,
  kHierophantFlag = 512,
  kDruidTemple = 1024,
  kChoosable = 2048,
};

// A race (`races`): name and modifiers to Str, Dex, Con, Int, Wis, Chr.
struct Race {
  TextRef name;
  int mod[6];
};

// A title (`titles`).
struct Title {
  int class_id;  // 99 ends the table
  int lowest_level;
  TextRef male;
  TextRef female;
};

// A class change (`class_changes`).
struct ClassChange {
  int from;  // 99 ends the table
  int lowest_level;
  int to;
};

// A crafting recipe (`recipes`): all link numbers, 0 = none.
struct Recipe {
  int result;  // >998 ends the table
  int tool;
  int ingredients[10];
};

// A trophy (`trophies`).
struct Trophy {
  int kind;  // >998 ends the table
  int p[8];
  char name[32];
  char description[128];
};

// A built-in entry of the score lists (`default_scores`).
struct DefaultScore {
  TextRef name;
  TextRef title;
  double exp;
};

static_assert(sizeof(Item) == 144);
static_assert(offsetof(Item, effect_class) == 16 && offsetof(Item, effect_number) == 20);
static_assert(offsetof(Item, weight) == 28 && offsetof(Item, cost) == 32);
static_assert(offsetof(Item, level) == 40 && offsetof(Item, cost_per_unit) == 64);
static_assert(offsetof(Item, name) == 72 && offsetof(Item, enchant_count) == 108);
static_assert(offsetof(Item, socket_count) == 124 && offsetof(Item, reserved) == 140);

static_assert(sizeof(Creature) == 104);
static_assert(offsetof(Creature, exp) == 32 && offsetof(Creature, attack_kind) == 48);
static_assert(offsetof(Creature, sprite) == 52 && offsetof(Creature, name) == 56);
static_assert(offsetof(Creature, service) == 72 && offsetof(Creature, under) == 96);
static_assert(offsetof(Creature, reserved2) == 100);

static_assert(sizeof(TextRecord) == 264 && offsetof(TextRecord, text) == 5);
static_assert(sizeof(Place) == 76 && offsetof(Place, name) == 24);
static_assert(offsetof(Place, quest_item) == 60 && offsetof(Place, entry_y) == 72);
static_assert(sizeof(Shop) == 64 && offsetof(Shop, name) == 24);
static_assert(sizeof(HouseOffer) == 32 && offsetof(HouseOffer, price) == 24);
static_assert(sizeof(Harbour) == 12);
static_assert(sizeof(Spell) == 44 && offsetof(Spell, kind) == 4);
static_assert(offsetof(Spell, school) == 12 && offsetof(Spell, name) == 16);
static_assert(sizeof(ClassRecord) == 176 && offsetof(ClassRecord, first_step) == 32);
static_assert(offsetof(ClassRecord, hit_points) == 80 && offsetof(ClassRecord, flags) == 140);
static_assert(offsetof(ClassRecord, favoured_weapon) == 172);
static_assert(sizeof(Race) == 28);
static_assert(sizeof(Title) == 16);
static_assert(sizeof(ClassChange) == 12);
static_assert(sizeof(Recipe) == 48);
static_assert(sizeof(Trophy) == 196 && offsetof(Trophy, name) == 36);
static_assert(offsetof(Trophy, description) == 68);
static_assert(sizeof(DefaultScore) == 16 && offsetof(DefaultScore, exp) == 8);
