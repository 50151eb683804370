/*
 * Plays one whole game through the real game code, with the bot as the keyboard. The game's state
 * is global, so each run first resets it, then starts up with the seed and types the creation
 * keys. From then on the terminal asks for a key whenever its queue is empty, and the handler
 * records progress before it gets one from the policy. The game ends by returning from its main
 * loop or by an exception when the budget is spent.
 */
#include "game.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "data/globals.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"
#include "game/command_line.h"
#include "game/creation.h"
#include "game/game.h"
#include "maploop/map_loop.h"
#include "overland/overland_loop.h"
#include "policy.h"

namespace {

// Thrown from the key handler to unwind the game's nested loops, wherever they are waiting for a
// key.
struct BudgetSpent {};

// Eighteen points spread for the class: '4' adds a point to the attribute
// under the arrow, '2' moves the arrow to the next one (strength first).
std::string points_for(int class_choice) {
  // strength, dexterity, constitution, intelligence, wisdom, charisma
  static const int kPlans[9][6] = {{0}, {8, 4, 6, 0, 0, 0}, {8, 2, 6, 0, 2, 0}, {6, 6, 6, 0, 0, 0},
                                   {4, 2, 6, 0, 6, 0},  {4, 2, 6, 0, 6, 0},  {0, 4, 6, 8, 0, 0},
                                   {8, 6, 4, 0, 0, 0},  {0, 4, 6, 8, 0, 0}};
  // Row 0 is a filler so that class numbers index directly; a class outside 1 to 8 gets the plan
  // of class 1.
  const int* plan = kPlans[class_choice >= 1 && class_choice <= 8 ? class_choice : 1];
  std::string keys;
  for (int a = 0; a < 6; ++a) {
    keys += std::string(plan[a], '4');
    // No arrow move after the sixth attribute. Class 1 gives eight 4s, a 2, four 4s, a 2, six 4s,
    // then three 2s.
    if (a < 5) keys += '2';
  }
  return keys;
}

std::string creation_keys(const BotGame& game) {
  return "Bot\rm" + std::to_string(game.race_choice) + std::to_string(game.class_choice) +
         points_for(game.class_choice) + "\r";
}

// The game's own start-up for a new game with the seed (the table counts,
// the level-up hook and the settings), with the lines it prints to the
// console's standard output kept out of the report.
void start_new_run(unsigned seed) {
  Options options;
  options.seed_given = true;
  options.seed = seed;
  // Text already buffered must go out first, or it would end up in the null device.
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  const int sink = ::open("/dev/null", O_WRONLY);
  if (sink >= 0) ::dup2(sink, STDOUT_FILENO);
  start_up(options);
  // Flushed while the redirection still holds; otherwise the buffered start-up lines would appear
  // once standard output is restored.
  std::fflush(stdout);
  if (saved >= 0) ::dup2(saved, STDOUT_FILENO);
  if (sink >= 0) ::close(sink);
  if (saved >= 0) ::close(saved);
}

int quests_done() {
  int done = 0;
  // The list ends at region 99 or at the table's size; each true comparison adds 1.
  for (int i = 0; i < links_records && links[i].region != 99; ++i) done += player.quest[i] == 'Y';
  return done;
}

void watch(BotResult& result, const BotMemory& memory) {
  if (player.dlevel > result.deepest_level && player.in_place != 'Y') result.deepest_level = player.dlevel;
  if (player.gold > result.most_gold) result.most_gold = player.gold;
  result.keys = memory.keys;
}

}  // namespace

BotResult play_bot_game(const BotGame& game) {
  BotResult result;
  release_swap_file();
  reset_run_state();
  reset_game_state();
  HeadlessTerminal terminal;
  set_terminal(&terminal);
  start_new_run(game.seed);
  // The policy draws its random steps from std::rand, so this makes them repeat for the same seed.
  std::srand(game.seed);
  lock_swap_file();
  BotMemory memory;
  terminal.push_text(creation_keys(game));
  // One key is pushed per call, so each choice is made on the screen the previous key produced.
  terminal.set_exhaustion_handler([&](HeadlessTerminal& t) {
    watch(result, memory);
    // Checked before a key is chosen, so the bot gives at most key_budget keys. The creation keys
    // are not counted.
    if (memory.keys >= game.key_budget) throw BudgetSpent{};
    const int key = next_bot_key(memory);
    if (const char* from = std::getenv("LUMIVAR_BOT_TRACE"); from && memory.keys >= std::atol(from)) std::fprintf(stderr, "[%d %c arena=%c pos=%d,%d]\n", key, key > 32 && key < 127 ? key : 32, in_arena, player.pos_x, player.pos_y);
    t.push_key(key);
  });
  try {
    make_char();
    mod_exit = kModeOverland;
    run_main_loop(GameLoops{.overland = up_land, .map = cave});
    result.died = mod_exit == kModeDead || player.hp <= 0 || player.health == 0;
    // Starvation outranks a foe. The foe named is the last one the bot moved to strike, not
    // necessarily the killer.
    result.cause = player.health == 0 ? "starvation"
                   : memory.last_foe.empty() ? "unknown"
                                             : memory.last_foe;
    if (!result.died) result.cause = "left the game";
  } catch (const BudgetSpent&) {
    result.cause = "alive at the key budget";
  }
  // The handler sees the state only before each key, so what the last key changed is recorded
  // here.
  watch(result, memory);
  // LUMIVAR_BOT_SCREEN=1 shows where each game ended, to see what the bot saw.
  if (std::getenv("LUMIVAR_BOT_SCREEN") != nullptr)
    std::fprintf(stderr, "--- %s (region %d at %d,%d, level %d, first spell %d)\n%s\n", result.cause.c_str(),
                 player.land_map, player.pos_x, player.pos_y, player.dlevel, player.spell_known[1],
                 terminal.screen_text().c_str());
  result.character_level = player.level;
  result.quests_done = quests_done();
  if (result.died) result.death_level = player.in_place == 'Y' ? 0 : player.dlevel;
  // The terminal is local to this function, so the game must drop the pointer before it returns.
  set_terminal(nullptr);
  remove_swap_file();
  return result;
}
