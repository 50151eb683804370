// The character's strike at one monster from afar, shared by bolts, bursts,
// area attacks, shots, throws, wands and turned-back bolts: the roll, the
// messages, the skill practised, the damage with its critical hit, and the
// kill, paid through the slain monster's rules or directly.
#pragma once

#include "data/records.h"

enum class KillPay {
  kDeadMonster,  // on the map the kill is counted and may drop; in a fight it earns shared experience
  kDirect,       // "Exp=..." and the whole worth to the character alone
};

struct StrikeRule {
  int chance;             // the hit lands when u_random(100) is below it
  const char* miss_text;  // on the prompt line
  bool counts_miss;       // total_misses grows on a miss
  int skill;              // practised on a hit; 0 for none
  bool may_crit;
  KillPay kill;
  bool wand_message = false;  // "HIT for %d" / "CRIT for %d" instead of "HIT !!!"
  const Item* thrown = nullptr;  // a thrown potion acts on the monster it hits
};

// The rule of the magic bolts and bursts: 90 out of 100, nothing against a
// monster proof against magic, the Magic skill, criticals, a counted kill.
StrikeRule magic_strike(const Creature& m);

// Strikes monster `m` standing on (x, y) with damage u_random(power) + 1.
void strike_monster(int x, int y, Creature& m, int power, const StrikeRule& rule);

// Strikes the monster of the target cell (x, y), if the cell holds one.
void strike_cell(int x, int y, int power, StrikeRule (*rule_for)(const Creature&));

// The slain monster of a direct kill: "Exp=..." and its whole worth.
void pay_direct_kill(Creature& m, int x, int y);
