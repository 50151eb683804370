// The numbered magical effects. A spell, an item, a word of power, an altar
// or a creature's talk names one effect by its number and `special` runs it.
// One effect is one small function; the number picks it from one table
// (effect_table.cpp), which also says what each does during a fight.
#pragma once

// Runs the effect numbered by the low byte of `code`. During a fight only the
// effects that work there act; 0 and 87..255 do nothing.
void special(int code);

// The effects altars and runestones call directly: each does what the effect
// of its number does outside a fight.
void special8();
void special9();
void special14();
void special22();
void special43();
void special53();
void special55();
void special61();
void special62();
void special63();
void special68();
void special69();
void special70();
void special71();
void special77();
void special80();

// The altar's gift of growth: a number b below 25 is drawn until b <= limit
// (the draws are bounded); 0, 1, 2 and 6 raise an attribute by 2, 3 hit
// points, 4 mana, 5 a skill by two levels; anything else fizzles.
void special31(int limit);

// How much longer a boosted timer runs: 25 + u_random(10 x (difficulty +
// Magic skill) + 1).
int timer_boost();

// The level gained when an effect raises experience past the next level is
// run by the level-up rules, which lie above magic; the game sets it here.
using LevelUpHook = void (*)();
void set_level_up_hook(LevelUpHook hook);
