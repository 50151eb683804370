/*
 * Turns the character's stored numbers, carried items and running effects into effective figures
 * and into the words shown for them. Bonuses are summed afresh from player.inv at each request, so
 * a change of equipment counts at the next call with no update step. Abilities work differently:
 * adjust_abilities stores them in player.ability and the ability display reads them from there, so
 * it must run again after an attribute changes. Intrinsics are looked up by number, first on the
 * items and then, for some numbers, among the timed effects.
 */
#include "character/attributes.h"

#include <cstdio>
#include <cstdlib>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "data/item_codes.h"

namespace {

const Item& worn(int slot) { return player.inv[slot]; }

// The slot number alone decides; whether the item lying there belongs in that slot is not checked
// here.
bool gives_bonuses(int slot) {
  return slot == kRightHand || slot == kNeck1 || slot == kNeck2 ||
         (slot >= kShieldSlot && slot <= kHelmSlot);
}

// A code packs its kind in the hundreds and its amount in the rest: for kind 3, a code of 305 adds
// 5 and one of 412 adds nothing. At most three codes are read, even if the item's count claims
// more.
int sum_kind(const int* codes, int count, int kind) {
  int sum = 0;
  for (int i = 0; i < count && i < 3; ++i)
    if (codes[i] / 100 == kind) sum += codes[i] - kind * 100;
  return sum;
}

bool resting() { return napping == '*'; }

bool has_own_intrinsic(const Item& item, int n) {
  return item.type != 0 && item.effect_class == kIntrinsic && item.effect_number == n;
}

// Carrying an item with the intrinsic is not enough: counts_for_intrinsic must also accept its
// type in that slot. A misplaced item is passed over and the search goes on.
bool worn_intrinsic(int n) {
  for (int slot = 1; slot <= kHelmSlot; ++slot) {
    const Item& item = worn(slot);
    if (has_own_intrinsic(item, n) && counts_for_intrinsic(slot, item.type)) return true;
  }
  return false;
}

// Whether the slot is the place of a wearable type (never for other types).
bool fits_wearable_slot(int type, int slot) {
  switch (type) {
    case kArmour: return slot == kArmourSlot;
    case kRing: return slot >= kRing1 && slot <= kRing4;
    case kNecklace: return slot == kNeck1 || slot == kNeck2;
    case kRobe: return slot == kRobeSlot;
    case kBoots: return slot == kBootsSlot;
    case kHelm: return slot == kHelmSlot;
    case kShield: return slot == kShieldSlot;
    default: return false;
  }
}

// Powers add up, so two items of power 3 and 4 give 7. The placing rule is looser than in
// counts_for_intrinsic: a wearable must be in its own slot, but anything else, weapons included,
// counts wherever it lies.
int hp_recovery_power() {
  int sum = 0;
  for (int slot = 1; slot <= kHelmSlot; ++slot) {
    const Item& item = worn(slot);
    if (!has_own_intrinsic(item, 8)) continue;
    if (!is_wearable_type(item.type) || fits_wearable_slot(item.type, slot)) sum += item.power;
  }
  return sum;
}

// Both ends are inclusive, and band_of takes the first band that fits, so the bands of one table
// must not overlap.
struct Band {
  int low, high, value;
};

// Ranges inside 3..99 that no band names give 0.
template <std::size_t N>
int band_of(const Band (&bands)[N], int attribute) {
  for (const Band& b : bands)
    if (attribute >= b.low && attribute <= b.high) return b.value;
  return 0;
}

// The gap from 11 to 15 is deliberate in effect: band_of answers 0 there, the neutral middle
// between penalty and bonus.
constexpr Band kAttackStr[] = {{3, 3, -3}, {4, 5, -2}, {6, 10, -1}, {16, 17, 1}, {18, 21, 2}, {22, 99, 3}};
constexpr Band kAttackDex[] = {{3, 4, -2}, {5, 8, -1}, {16, 20, 1}, {21, 22, 2}, {23, 24, 3}, {25, 99, 4}};
constexpr Band kDefenseBands[] = {{3, 4, -3}, {5, 6, -2}, {7, 7, -1}, {15, 16, 1}, {17, 20, 2}, {21, 24, 3}, {25, 99, 4}};
// Shared by damage, both saves and magic through ability_band, so a change here moves all four.
constexpr Band kDamageBands[] = {{3, 4, -2}, {5, 7, -1}, {15, 17, 1}, {18, 21, 2}, {22, 23, 3}, {24, 99, 4}};
constexpr Band kRangedBands[] = {{3, 3, -4}, {4, 5, -3}, {6, 7, -2}, {8, 10, -1}, {17, 22, 1}, {23, 25, 2}, {26, 99, 3}};
constexpr Band kStealthBands[] = {{3, 3, -5}, {4, 5, -4}, {6, 7, -3}, {8, 10, -2}, {11, 12, -1},
                                  {18, 21, 1}, {22, 23, 2}, {24, 25, 3}, {26, 99, 4}};
constexpr Band kDisarmBands[] = {{3, 3, -3}, {4, 5, -2}, {6, 9, -1}, {18, 21, 1}, {22, 24, 2}, {25, 99, 3}};
constexpr Band kSearchInt[] = {{3, 4, -2}, {5, 8, -1}, {16, 19, 1}, {20, 22, 2}, {23, 24, 3}, {25, 99, 4}};
constexpr Band kSearchCon[] = {{3, 3, -5}, {4, 4, -4}, {5, 5, -3}, {6, 6, -2}, {7, 7, -1},
                               {19, 20, 1}, {21, 23, 2}, {24, 99, 3}};

// The limits match the outer ends of the band tables; callers use them to tell an attribute with
// no adjustment from one the tables do not cover.
bool in_band_range(int attribute) { return attribute >= 3 && attribute <= 99; }

// The attribute each ability is read from, and for attack and search the
// one that adds to it.
int first_attribute(int ability) {
  switch (ability) {
    case kAbilityAttack: case kAbilityDamage: return get_str();
    case kAbilityDefense: case kAbilityRanged: case kAbilityStealth: case kAbilityDisarm: return get_dex();
    case kAbilityNormalSave: return get_con();
    case kAbilityMagicSave: return get_wis();
    default: return get_int();
  }
}

// Meaningful for attack and search alone; adjust_abilities asks for no other ability.
int second_attribute(int ability) { return ability == kAbilityAttack ? get_dex() : get_con(); }

struct Rating {
  int low, high;
  const char* word;
  int color;
};

// The ranges join without gaps from -99 to 99, so only a value beyond those ends has no rating.
constexpr Rating kRatings[] = {{-99, -5, "Pathetic", 12}, {-4, -3, "Bad", 4}, {-2, -1, "Poor", 5},
                               {0, 0, "Average", 14},     {1, 2, "Fair", 1},   {3, 4, "Good", 9},
                               {5, 99, "Excellent", 3}};

const Rating* rating_of(int value) {
  for (const Rating& r : kRatings)
    if (value >= r.low && value <= r.high) return &r;
  return nullptr;
}

// The result has exactly the given width, cut or filled with blanks, so a shorter word written
// over a longer one leaves no old letters behind.
std::string padded(const char* text, std::size_t width) {
  std::string s(text);
  if (s.size() > width) s.resize(width);
  s.resize(width, ' ');
  return s;
}

}  // namespace

// With a mask of several bits, one matching bit is enough. A character without a valid class has
// no flags.
bool class_has(int flag) {
  const ClassRecord* c = own_class();
  return c != nullptr && (c->flags & flag) != 0;
}

// Class ids start at 1 and the table at 0, hence the subtraction. Callers must expect null for an
// id outside 1 to 12.
const ClassRecord* own_class() {
  if (player.class_id < 1 || player.class_id > 12) return nullptr;
  return &classes[player.class_id - 1];
}

// Only the hundreds of the code matter, as they name the kind to collect. Sockets and enchantments
// of one item both count, and equal bonuses on several items stack.
int get_bonus(int code) {
  const int kind = code / 100;
  int sum = 0;
  for (int slot = 1; slot <= kHelmSlot; ++slot) {
    const Item& item = worn(slot);
    // An empty slot may still hold old socket or enchantment data, so type 0 is passed over before
    // they are read.
    if (item.type == 0 || !gives_bonuses(slot)) continue;
    sum += sum_kind(item.sockets, item.socket_count, kind);
    sum += sum_kind(item.enchantments, item.enchant_count, kind);
  }
  return sum;
}

// A ring matches when its link is 265 plus the month: in month 4 that is link 269. The function
// returns at the first match, so a second matching ring adds nothing; k is the reward the caller
// wants.
int birthstone(int k) {
  for (int slot = kRing1; slot <= kRing4; ++slot) {
    const Item& ring = worn(slot);
    if (ring.type == kRing && ring.link - 265 == date[kMonth]) return k;
  }
  return 0;
}

// The base getters return the stored values without items or effects; the getters below them add
// those.
int get_base_str() { return player.attr[1]; }
int get_base_dex() { return player.attr[2]; }
int get_base_con() { return player.attr[3]; }
int get_base_int() { return player.attr[4]; }
int get_base_wis() { return player.attr[5]; }
int get_base_chr() { return player.attr[6]; }
int get_base_mmana() { return player.max_mana; }
int get_base_mhp() { return player.max_hp; }
int get_base_weapon() { return player.weapon; }
int get_base_armour() { return player.armour; }

// The sum is not clamped, so bonuses or penalties can carry an attribute outside 3 to 99, a case
// adjust_abilities handles. The same holds for the five getters that follow.
int get_str() { return player.attr[1] + get_bonus(bonus_code(kBonusStrength)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_dex() { return player.attr[2] + get_bonus(bonus_code(kBonusDexterity)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_con() { return player.attr[3] + get_bonus(bonus_code(kBonusConstitution)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_int() { return player.attr[4] + get_bonus(bonus_code(kBonusIntelligence)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_wis() { return player.attr[5] + get_bonus(bonus_code(kBonusWisdom)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_chr() { return player.attr[6] + get_bonus(bonus_code(kBonusCharisma)) + get_bonus(bonus_code(kBonusAllAttributes)) + birthstone(1); }
int get_mmana() { return player.max_mana + get_bonus(bonus_code(kBonusMana)) + get_bonus(bonus_code(kBonusHpAndMana)) + birthstone(10); }
int get_mhp() { return player.max_hp + get_bonus(bonus_code(kBonusHitPoints)) + get_bonus(bonus_code(kBonusHpAndMana)) + birthstone(10); }

int get_weapon() {
  const int w = player.weapon + get_bonus(bonus_code(kBonusWeapon));
  const ClassRecord* c = own_class();
  // An empty hand holds an item of type 0, the Monk's favoured weapon: the
  // Monk fights best unarmed, and no other class gains from an empty hand.
  const int held = worn(kRightHand).type;
  // The half is rounded toward zero: 7 becomes 10. It is taken after the item bonuses, so they are
  // raised too.
  if (c != nullptr && held == c->favoured_weapon) return w + w / 2;
  return w;
}

int get_armour() {
  int a = player.armour + get_bonus(bonus_code(kBonusArmour));
  // The amount counts only while turns remain, so a value left over from a spent protection has no
  // effect.
  if (player.effect[kProtectTurns] > 0) a += player.effect[kProtectAmount];
  return a;
}

// The start is 1 awake, 6 resting and 21 resting with improved sleep; item bonuses and recovery
// powers are then added in either state.
int get_hpr() {
  int start = 1;
  if (resting()) start = has_intrinsic(kIntrinsicImprovedSleep) ? 21 : 6;
  return start + get_bonus(bonus_code(kBonusHpRegen)) + hp_recovery_power();
}

// Neither get_hpr nor get_manar includes this figure; a caller that wants it has to add it.
int class_regen_bonus() {
  const ClassRecord* c = own_class();
  return c != nullptr ? c->regen_bonus : 0;
}

int get_manar() { return get_bonus(bonus_code(kBonusManaRegen)) + (resting() ? 6 : 1); }
int get_hit() { return get_bonus(bonus_code(kBonusToHit)); }
// Bonus points are percent: 25 gives a factor of 1.25, and none gives 1.0.
double get_exp_multiplier() { return get_bonus(bonus_code(kBonusExperience)) / 100.0 + 1.0; }
int get_magic_find() { return 20 * get_bonus(bonus_code(kBonusMagicFind)) + birthstone(20); }

// A fraction, not a percentage. A bonus of 10 with intelligence 15 makes 20 + 7 = 27, so 0.27;
// anything above 90 is held at 0.9, so items alone never bring full resistance.
double get_magic_resistance() {
  const int m = 2 * get_bonus(bonus_code(kBonusMagicResistance)) + get_int() / 2;
  return m > 90 ? 0.9 : m / 100.0;
}

int get_monster_level_plus() { return get_bonus(bonus_code(kBonusMonsterLevel)); }
int get_crit() { return get_dex() / 3 + get_bonus(bonus_code(kBonusCritical)); }

bool is_wearable_type(int type) {
  switch (type) {
    case kArmour: case kRing: case kNecklace: case kRobe: case kBoots: case kHelm: case kShield:
      return true;
    default:
      return false;
  }
}

bool is_weapon_type(int type) {
  return type == kEdgeWeapon || type == kPolearm || type == kMissile || type == kDaggerType ||
         type == kBluntWeapon;
}

// Wearables count in their own slot only. In the right hand any other item counts; elsewhere
// weapons do not, and the remaining types count except at the neck and from the shield slot
// upward.
bool counts_for_intrinsic(int slot, int type) {
  if (type == 0 || slot < 1 || slot > kHelmSlot) return false;
  if (is_wearable_type(type)) return fits_wearable_slot(type, slot);
  if (slot == kRightHand) return true;
  const bool wearable_place = slot == kNeck1 || slot == kNeck2 || slot >= kShieldSlot;
  return !wearable_place && !is_weapon_type(type);
}

// Items are asked first, for any number; the switch then adds the timed effects and the intrinsics
// that another one implies.
bool has_intrinsic(int n) {
  if (worn_intrinsic(n)) return true;
  const int* e = player.effect;
  switch (n) {
    // Intrinsic 5 on an item brings both 4 and 7 with it, so a single item can satisfy all three
    // questions.
    case 4: return e[kLevitation] > 0 || worn_intrinsic(5);
    case 7: return e[kHaste] > 0 || worn_intrinsic(5);
    case 10: return e[kFireResist] > 0;
    case 25: return e[kReadLore] > 0;
    case 26: return e[kReadLanguages] > 0;
    // Either of the two is enough, and asking has_intrinsic again lets their timed effects count
    // as well as items.
    case kIntrinsicReadAll: return has_intrinsic(kIntrinsicReadLore) || has_intrinsic(kIntrinsicReadLanguage);
    default: return false;
  }
}

// Unlike has_intrinsic, this counts copies and does not check that an item suits its slot. Two
// such items with intrinsic 10 and a running fire resistance give 3.
int intrinsic_count(int n) {
  int count = 0;
  for (int slot = kNeck1; slot <= kHelmSlot; ++slot) {
    if (slot > kNeck2 && slot < kRing1) continue;
    if (has_own_intrinsic(worn(slot), n)) ++count;
  }
  if (n == 10 && player.effect[kFireResist] > 0) ++count;
  return count;
}

// The fallback is returned for an attribute outside 3 to 99 or an unknown ability; inside the
// range a gap between bands gives 0 instead. For attack and search this is only the first part of
// the value.
int ability_band(int ability, int attribute, int fallback) {
  if (!in_band_range(attribute)) return fallback;
  switch (ability) {
    case kAbilityAttack: return band_of(kAttackStr, attribute);
    case kAbilityDefense: return band_of(kDefenseBands, attribute);
    case kAbilityDamage: case kAbilityNormalSave: case kAbilityMagicSave: case kAbilityMagic: return band_of(kDamageBands, attribute);
    case kAbilityRanged: return band_of(kRangedBands, attribute);
    case kAbilityStealth: return band_of(kStealthBands, attribute);
    case kAbilityDisarm: return band_of(kDisarmBands, attribute);
    case kAbilitySearch: return band_of(kSearchInt, attribute);
    default: return fallback;
  }
}

int ability_extra_band(int ability, int attribute) {
  if (!in_band_range(attribute)) return 0;
  if (ability == kAbilityAttack) return band_of(kAttackDex, attribute);
  if (ability == kAbilitySearch) return band_of(kSearchCon, attribute);
  return 0;
}

// Values are replaced, not added to, so running it twice changes nothing more. With strength 18
// and dexterity 16, attack becomes 2 + 1 = 3.
void adjust_abilities() {
  for (int a = kAbilityAttack; a <= kAbilityMagic; ++a) {
    const int first = first_attribute(a);
    // An attribute outside the bands keeps the stored value whole: adding the
    // second attribute to it again would let it grow at every recompute.
    if (!in_band_range(first)) continue;
    int value = ability_band(a, first, player.ability[a]);
    if (a == kAbilityAttack || a == kAbilitySearch) value += ability_extra_band(a, second_attribute(a));
    player.ability[a] = value;
  }
}

const char* rating_word(int value) {
  const Rating* r = rating_of(value);
  return r ? r->word : nullptr;
}

// -1 marks a value without a rating and is not a colour; check for it before passing the result
// on.
int rating_color(int value) {
  const Rating* r = rating_of(value);
  return r ? r->color : -1;
}

void display_abilities() {
  for (int a = kAbilityAttack; a <= kAbilityMagic; ++a) {
    const Rating* r = rating_of(player.ability[a]);
    if (r == nullptr) continue;
    textcolor(r->color);
    // The ability's number doubles as its screen row. Nine cells fit the longest word,
    // "Excellent".
    write_at(65, a, padded(r->word, 9).c_str());
  }
}

// Right-aligned in nine cells, so "Good" gets five blanks before it. A bad index or an unrated
// value repeats the last word made, or blanks if there was none yet.
std::string fix_ability(int i) {
  static std::string last = std::string(9, ' ');
  if (i < kAbilityAttack || i > kAbilityMagic) return last;
  if (const char* word = rating_word(player.ability[i])) {
    const std::string w(word);
    last = std::string(9 - w.size(), ' ') + w;
  }
  return last;
}

std::string fix_name(const char* text) { return padded(text ? text : "", 25); }

const char* get_class() {
  const ClassRecord* c = own_class();
  return c ? text_of(c->name) : "";
}

const char* get_race() {
  if (player.race_id < 1 || player.race_id > 5) return "";
  return text_of(races[player.race_id - 1].name);
}

const char* get_sex() { return player.sex == 'F' ? "Female" : "Male"; }

namespace {

// The argument moves only the border between "Healthy" and "Hungry". At health 80 get_health says
// "Hungry" while side_health_word says "Healthy".
const char* health_word(int healthy_above) {
  const int h = player.health;
  if (h > 100) return "Satiated";
  if (h > healthy_above) return "Healthy";
  if (h >= 50) return "Hungry";
  if (h > 24) return "Starving";
  if (h > 0) return "Faint";
  return "DEAD!!";
}

}  // namespace

const char* get_health() { return health_word(84); }
const char* side_health_word() { return health_word(73); }
void show_health() { write_at(10, 9, padded(side_health_word(), 8).c_str()); }

// The tests run from the top down, each relying on the ones before it, so their order must stay:
// 72 fails the first and stops at the second.
const char* get_align() {
  const int a = player.align;
  if (a > 84) return "Lawfull Good";
  if (a >= 70) return "Chaotic Good";
  if (a >= 55) return "Chaotic Neutral";
  if (a >= 40) return "Neutral";
  if (a >= 30) return "Lawfull Neutral";
  if (a >= 20) return "Lawfull Evil";
  if (a >= 1) return "Chaotic Evil";
  return "The Essence of Evil!!";
}

// 21 cells hold the longest text exactly, the one for alignment below 1.
void show_align() { write_at(10, 10, padded(get_align(), 21).c_str()); }

// The last fitting entry wins, so a class's titles must stand in rising order of level: with
// entries for levels 1, 4 and 8, level 5 gets the one for 4. Class id 99 ends the table early.
// Without a match the old title stays.
void set_title() {
  const Title* found = nullptr;
  for (int i = 0; i < titles_records && titles[i].class_id != 99; ++i)
    if (titles[i].class_id == player.class_id && titles[i].lowest_level <= player.level) found = &titles[i];
  if (found == nullptr) return;
  const char* t = text_of(player.sex == 'F' ? found->female : found->male);
  // Copying through "%s" keeps any percent sign in the title literal, and a title too long for the
  // field is cut but still terminated.
  std::snprintf(player.title, sizeof player.title, "%s", t);
}
