// One whole game played by the bot, headless, through the real game code:
// creation with a chosen class and race, then the overland, towns, dungeons
// and fights until the character dies or the key budget runs out.
#pragma once

#include <string>

struct BotGame {
  int class_choice = 1;  // the creation menu's numbers: 1 Fighter .. 8 Enchanter
  int race_choice = 1;   // 1 Human .. 5 Hobbit
  unsigned seed = 1;
  long key_budget = 20000;
};

struct BotResult {
  bool died = false;
  int death_level = -1;  // the dungeon level he died on (0 overland, -1 alive)
  long keys = 0;
  int deepest_level = 0;
  int character_level = 1;
  int quests_done = 0;
  double most_gold = 0;
  std::string cause;  // what ended the game

  bool entered_dungeon() const { return deepest_level >= 1; }
  // The first dungeon level was survived: he went deeper or lived on.
  bool survived_first_level() const { return entered_dungeon() && !(died && deepest_level == 1); }
};

// Plays the game in the current folder (it writes the level swap file there).
BotResult play_bot_game(const BotGame& game);
