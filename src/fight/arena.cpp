#include "fight/arena.h"

#include "character/attributes.h"
#include "character/class_change.h"
#include "character/experience.h"
#include "fight/field.h"
#include "fight/field_commands.h"
#include "combat/monster_death.h"
#include "scores/damage_statistics.h"
#include "fight/opponents_round.h"
#include "data/last_harm.h"
#include "data/globals.h"
#include "data/state.h"
#include "view/side_panel.h"
#include "ui/prompts.h"
#include "frame/random.h"
#include "progress/advancement.h"

namespace {

constexpr int kHasteIntrinsic = 7;
constexpr int kMostLevelUps = 200;  // a broken experience curve cannot hold the action
constexpr int kDied = 6;
// No blow or spell puts the character to sleep for longer; a damaged save
// that says more would hold the fight without a key for hours.
constexpr int kLongestSleep = 2000;

int next_key() {
  // Only a count of turns is sleep: a spoilt negative count does not keep
  // the player from his keys.
  int key = player.effect[kSleep] > 0 ? ' ' : inkey();
  static constexpr char kDirections[] = "12346789";
  const bool direction = key >= '1' && key <= '9' && key != '5';
  if (player.effect[kConfused] > 0 && direction) key = kDirections[u_random(8)];
  return key;
}

void grow_in_levels() {
  if (player.align <= 0 && !class_has(kAssassinFlag)) make_assassin();
  for (int i = 0; i < kMostLevelUps && player.exp >= player.next_exp; ++i) {
    advancement();
    show_side();
  }
}

void monk_powers() {
  if (!class_has(kUnarmed)) return;
  if (player.level >= 14) player.effect[kFear] = 0;
  if (player.level >= 17) player.effect[kSleep] = 0;
  if (player.level >= 23) player.effect[kHaste] = 10;
  if (player.level >= 29) player.effect[kPoison] = 0;
  check_monk_weapon();
}

bool count_down(int& timer) {
  if (timer <= 0) return false;
  return --timer == 0;
}

void slow_timers() {
  if (--dc != 0) return;
  for (int slot : {kProtectTurns, kFireResist, kHaste, kGiantStrength})
    if (count_down(player.effect[slot])) show_side();
  dc = static_cast<byte>(player.level / 6 + 1);
}

void action_timers() {
  int& ethereal = player.effect[kEthereal];
  if (ethereal > 0 && (--ethereal == 0 || ethereal == 10)) show_side();
  if (player.effect[kPoison] > 0) {
    --player.effect[kPoison];
    note_harm("poison");
    stats_take_damage(1);
    --player.hp;
  }
  count_down(player.effect[kConfused]);
  if (h_count > 0) --h_count;
  for (int slot : {kReadLore, kReadLanguages, kFear, kSleep, kLevitation}) count_down(player.effect[slot]);
}

void regenerate() {
  player.hp_regen -= get_hpr();
  if (player.hp_regen <= 0) {
    player.hp_regen = 20;
    if (player.hp < get_mhp()) ++player.hp;
  }
  player.mana_regen -= get_manar();
  if (player.mana_regen <= 0) {
    player.mana_regen = 20;
    if (player.mana < get_mmana()) ++player.mana;
  }
}

void pass_turn_flag(Field& f) {
  if (f.turn_flag == '*') f.turn_flag = ' ';
  else if (has_intrinsic(kHasteIntrinsic)) f.turn_flag = '*';
}

// One action of the character and what follows it.
void one_action(Field& f) {
  field_command(next_key(), f);
  grow_in_levels();
  if (f.turn_flag == ' ') opponents_round(f.kind);
  monk_powers();
  pass_turn_flag(f);
  slow_timers();
  action_timers();
  regenerate();
  if (player.hp <= 0) exitf = kDied;
}

bool fight_over() {
  const int x = player.pos_x, y = player.pos_y;
  return x == kFieldLow || x == kFieldHigh || y == kFieldLow || y == kFieldHigh || exitf != 0;
}

}  // namespace

void arena(int group, int terrain) {
  if (!group_fightable(group)) return;
  // The fight has its own exit code; a quit or save asked for on the turn
  // the group was met still holds afterwards.
  const int callers_exit = exitf;
  if (player.effect[kSleep] > kLongestSleep) player.effect[kSleep] = kLongestSleep;
  Field field;
  lay_out_field(field, group, terrain);
  do {
    one_action(field);
  } while (!fight_over());
  end_fight(field);
  exitf = callers_exit;
}
