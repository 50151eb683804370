// The spell book: the spells the character knows, choosing one to cast at the
// prompt line or by a function key, learning a new one at a level-up, and the
// mana a spell costs.
#pragma once

constexpr int kSpellSlots = 55;  // places in player.spell_known, from 1
constexpr int kSpellKeys = 10;   // player.spell_key slots, F1..F10

// Asks for a known spell on the prompt line ('m' gives quick 0; F1..F10 give
// the key slot 1..10) and answers its number, 0 when none was chosen, or
// kSpellLetGo when the player left the question with Escape.
constexpr int kSpellLetGo = -1;
int castspell(int quick);

// The last spell_known slot holding spell n, or 0.
int has_spell(int n);

// The mana a spell of cost byte c takes, at least 1.
int mana_cost(int c);

// Lets the player choose a spell of the class's school and reach, records it
// and answers its number; 0 when nothing can be learned or the book is full.
// Lists longer than one screen turn their pages with Tab.
int new_spell();

// Reads a spell name on row 1 from column col; with match 1 it runs
// check_spell_1 after every key. Answers the chosen spell or 0.
int get_spell_name(int col, int match, int max_level, int school);

// The learnable-spell matcher: unknown spells of the school up to max_level
// whose name begins with text (ignoring case); acts when exactly one matches.
int check_spell_1(const char* text, int max_level, int school, int col);

// 1..10 for the codes of F1..F10, else 0.
int function_key_slot(int key);
