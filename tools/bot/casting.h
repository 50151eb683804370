// How the bot fights with magic as a player would: it picks an attack spell
// it knows and can pay for, sees a foe standing in a straight line with
// nothing between, and answers the spell prompt one key at a time.
#pragma once

#include <string>

// A bolt spell is in the spell book.
bool knows_bolt_spell();

// A known bolt spell the mana on the side panel pays for; 0 when none.
int affordable_bolt_spell();

// The direction key of a straight line of at most `reach` cells, over cells a
// bolt flies through, ending at a cell `is_foe` accepts; 0 when none.
int line_to_foe(bool (*is_foe)(int x, int y), bool (*open)(int x, int y), int reach);

// A known healing spell the mana pays for; 0 when none.
int affordable_healing_spell();

// The letters that choose `spell` at the casting prompt: its name's
// shortest start that no other known spell shares.
std::string spell_letters(int spell);

// The key to give at the new-spell prompt (`prompt` as it stands on the top
// row) to choose `spell`: the next letter of its name, or 0 once the prompt
// shows the name whole (Enter then takes it).
int spell_prompt_key(const std::string& prompt_row, const char* prompt, int spell);

// The spell a new spell list offers that the bot takes: a bolt first, then
// a healing spell, else the first one shown; 0 when the screen lists none.
int spell_to_learn(const std::string (&rows)[25]);
