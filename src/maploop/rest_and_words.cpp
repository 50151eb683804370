/*
 * Turns a typed answer into a nap or a spoken word of power. A nap only sets the sleep counter and
 * a flag; the hours then pass turn by turn in the map loop, which reads no keys meanwhile. A word
 * is looked up in a table that pairs a chance with what success and failure do. Both commands
 * start the same wait in `word_counter`, which the turn upkeep runs down and the caller checks
 * before a word may be said.
 */
#include "maploop/rest_and_words.h"

#include <cstdio>
#include <strings.h>

#include "data/globals.h"
#include "data/state.h"
#include "dungeon/stairs.h"
#include "dungeon/teleports.h"
#include "frame/random.h"
#include "magic/effects.h"
#include "ui/answer_line.h"
#include "ui/prompts.h"
#include "view/map_display.h"
#include "view/side_panel.h"

namespace {

constexpr int kWordWait = 120;
constexpr int kTurnsPerHour = 60;
constexpr int kMostNapHours = 9999;
constexpr int kMostValue = 1000000000;
constexpr int kNapAnswerSize = 20;   // 19 characters
constexpr int kWordAnswerSize = 36;  // 35 characters

// The numbered effects the words call.
constexpr int kRecallEffect = 15, kClairaudienceEffect = 1, kLightEffect = 6,
              kSummonEffect = 42, kManaChargeEffect = 19, kHasteEffect = 3,
              kRemoveFearEffect = 36, kMappingEffect = 14;

void show_nap_answer(const char* answer) {
  char line[kNapAnswerSize + 16];
  std::snprintf(line, sizeof line, "How long ? %s_", answer);
  msg(line, -11);
}

void show_word_answer(const char* answer) {
  char line[kWordAnswerSize + 16];
  std::snprintf(line, sizeof line, "Say ? %s_", answer);
  clear_prompt();
  promptNS(line);  // the answer replaces the prompt's line
}

// Only the marks of exploring go; the cells themselves stay, so the level can be explored again.
void forget_the_map() {
  for (int x = 1; x <= 100; ++x)
    for (int y = 1; y <= 100; ++y) player.seen[x][y] = 0;
}

struct Word {
  const char* word;
  int most;  // success while u_random(100) is at most this
  void (*success)();
  void (*failure)();  // nullptr: nothing happens
};

void recall() { special(kRecallEffect); }
void hear() { special(kClairaudienceEffect); }
void light() { special(kLightEffect); }
void summon() { special(kSummonEffect); }
void charge() { special(kManaChargeEffect); }
void haste() { special(kHasteEffect); }
void brave() { special(kRemoveFearEffect); }
void mapping() { special(kMappingEffect); }
// Doubles a count without wrapping it round.
void twice(int& count) { count = count > kMostValue / 2 ? kMostValue : 2 * count; }

void cure_poison() { player.effect[kPoison] = 0; }
// Doubling 0 leaves 0, so this failure harms only a character who is already poisoned.
void double_poison() { twice(player.effect[kPoison]); }
void torch_out() { player.effect[kLight] = 0; }
void lose_mana() { player.mana = 0; }
// Added to any sleep already running. The nap flag is not set, so `monk_powers` may end it early.
void doze() { player.effect[kSleep] += 10; }
void double_fear() { twice(player.effect[kFear]); }

// The draw runs from 0 to 99, so 74 means 75 chances in 100. The stair words fail into their
// opposites: a failed "ilital" leads down.
constexpr Word kWords[] = {
    {"mintaal", 74, recall, go_bottom},  {"laatnim", 74, recall, go_bottom},
    {"ilital", 74, go_up, go_down},      {"latili", 74, go_down, go_up},
    {"indral", 89, cure_poison, double_poison},
    {"oraclal", 89, hear, nullptr},      {"illumina", 74, light, torch_out},
    {"auraral", 24, summon, nullptr},    {"manatal", 49, charge, lose_mana},
    {"hurar", 59, haste, doze},          {"fearaway", 59, brave, double_fear},
    {"blinkahl", 39, do_blink, nullptr}, {"visorae", 49, mapping, forget_the_map},
};

}  // namespace

// Characters other than digits are skipped: "1a2" gives 12, "-5" gives 5, and an empty answer 0.
int mval(const char* text) {
  int value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') continue;
    // Tested before multiplying, so the int cannot overflow: 99999999 still takes a digit,
    // anything larger sticks at the cap.
    value = value > (kMostValue - 9) / 10 ? kMostValue : value * 10 + (*c - '0');
  }
  return value;
}

void nap() {
  word_counter = kWordWait;
  msg("How long ? _", 11);
  char answer[kNapAnswerSize] = {};
  read_answer(answer, sizeof answer, show_nap_answer);
  char line[kNapAnswerSize + 16];
  std::snprintf(line, sizeof line, "How long ? %s", answer);
  msg(line, -11);
  const int hours = mval(answer);
  if (hours > kMostNapHours) {
    msg("That is far too long", 11);
  } else {
    // One turn is one minute, so 8 hours make 480 turns. An answer of 0 ends any sleep and sets no
    // flag.
    player.effect[kSleep] = kTurnsPerHour * hours;
    if (hours > 0) {
      napping = '*';
      count_up(stats.hours_napped, hours);
    }
  }
  clear_prompt();
  show_player();
}

void say_word() {
  // Set before the answer is read, so an empty or unknown word costs the full wait too.
  word_counter = kWordWait;
  prompt("Say ? _");
  char answer[kWordAnswerSize] = {};
  read_answer(answer, sizeof answer, show_word_answer);
  for (const Word& w : kWords) {
    if (strcasecmp(answer, w.word) != 0) continue;
    if (u_random(100) <= w.most) w.success();
    else if (w.failure != nullptr) w.failure();
    // This looks at the word, not at the outcome: a failure has wiped the explored marks, and the
    // screen must show that as well.
    if (w.success == mapping) show_screen();
    break;
  }
  clear_prompt();
  show_side();  // a light, a poison or the mana may have changed
}
