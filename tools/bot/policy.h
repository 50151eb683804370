// The bot's way of playing: a careful new player's habits, one key at a
// time. It looks only at what the screen shows a player (the cells explored,
// the side panel's values, the creatures in view, the quest compass's aim)
// and answers the screen it is on.
#pragma once

#include <set>
#include <string>
#include <tuple>

struct BotMemory {
  int last_x = 0, last_y = 0, same_place = 0;  // to notice being stuck
  int wander_left = 0;  // random steps to get unstuck
  int fled_at_hp = 0;
  int inventory_step = 0;  // keys given on the inventory screen so far
  bool using_item = false;  // the inventory was opened to use something
  std::string queued;  // the keys that answer the prompts of a command given
  // Items the bot tried to take up and could not keep (a full pack): left
  // lying, by level and cell.
  std::set<std::tuple<int, int, int>> left_lying;
  std::tuple<int, int, int> last_taken{-1, 0, 0};
  std::string last_foe;  // the name of the last hostile creature next to us
  long keys = 0;
};

// The next key for the screen the game is on.
int next_bot_key(BotMemory& memory);
