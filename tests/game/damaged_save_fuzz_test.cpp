// A real game, saved deep in a dungeon, damaged over and over (single bits
// flipped, extreme numbers written over fields) and resumed: every damaged
// save is either refused with its message or played on for a while, and
// nothing the game does with it may crash or overflow (the sanitizer build
// stops the test at the first fault). LUMIVAR_FUZZ_SAVES sets how many
// damaged saves are tried (a few thousand by default).
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../data/game_folder.h"
#include "data/globals.h"
#include "data/save_file.h"
#include "data/state.h"
#include "frame/console.h"
#include "frame/key_script.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"
#include "game/creation.h"
#include "game/game.h"
#include "maploop/map_loop.h"
#include "overland/overland_loop.h"
#include "scores/character_sheet.h"
#include "ui/sprites.h"

namespace {

// Ann the fighter walks to the Miller's Cellar, lights a torch and goes down
// to its second level, fighting on the way.
constexpr char kToTheCellar[] =
    "Ann <Enter> f 5 1 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 <Enter> <Enter> "
    "3 3 3 3 3 2 2 2 > l 8 8 8 8 8 8 8 8 8 7 8 9 8 7 4 7 8 8 8 7 4 4 4 4 4 4 4 4 4 "
    "4 4 4 4 4 4 4 4 > 3 1 1 4 4 6 4 4 7 7 1 2 2 2 2 2 2 2 2 2 2";
// What the resumed game is made to do: look at the sheet, walk every way,
// rest, search, look at the inventory and the character.
constexpr char kResumedPlay[] =
    "<Enter> 1 2 3 4 6 7 8 9 s 5 i <Esc> R <Esc> 8 8 2 2 4 6 z <Enter> 9 1 "
    "4 4 4 4 6 6 6 6 8 8 8 8 2 2 2 2 a <Esc> < 1 3 7 9 1 3 7 9";

constexpr int kDefaultTries = 3000;

void play_keys(HeadlessTerminal& term, const char* keys) {
  const KeyScript script = parse_key_script(keys);
  ASSERT_TRUE(script.error.empty()) << script.error;
  term.push_keys(script.keys);
  try {
    run_main_loop(GameLoops{.overland = up_land, .map = cave});
  } catch (const HeadlessTerminal::KeysExhausted&) {
  }
}

class DamagedSaves : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    reset_game_state();
    set_terminal(&term_);
    read_sprites();
    init_graph();
    set_random_seed(68);
    keep_save_files_when_loaded(true);
    ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    create_swap_file();
  }
  void TearDown() override {
    keep_save_files_when_loaded(false);
    disarm_termination_save();
    set_terminal(nullptr);
    reset_game_state();
    GameFolderTest::TearDown();
  }

  // The game Ann has after her walk, as a save's bytes.
  std::string real_save() {
    const KeyScript script = parse_key_script(kToTheCellar);
    EXPECT_TRUE(script.error.empty()) << script.error;
    term_.push_keys(script.keys);
    make_char();
    mod_exit = kModeOverland;
    play_keys(term_, "");
    EXPECT_NE(player.dlevel, 0) << "the walk should end below ground";
    EXPECT_TRUE(write_save_file("real.sav"));
    return contents("real.sav");
  }

  // Resumes f.sav as the command line does and plays a little; false when
  // the save was refused.
  bool resume_and_play() {
    reset_game_state();
    const LoadResult loaded = load_save_file("f");
    if (!loaded.ok) {
      EXPECT_NE(loaded.fatal_text.find("is damaged"), std::string::npos) << loaded.fatal_text;
      last_refusal_ = loaded.fatal_text;
      return false;
    }
    mod_exit = player.dlevel != 0 ? kModeDungeon : kModeOverland;
    const KeyScript script = parse_key_script(kResumedPlay);
    term_.push_keys(script.keys);
    try {
      disp_char();
    } catch (const HeadlessTerminal::KeysExhausted&) {
      return true;
    }
    play_keys(term_, "");
    return true;
  }

  HeadlessTerminal term_;
  std::string last_refusal_;
};

// Where extreme numbers do the most harm: the numbers of the character, his
// items and the creatures around him, and the statistics (the map, the
// explored flags, the texts read and the items lying about are left to the
// flipped bits, which reach everywhere).
struct Span {
  std::size_t begin, end;  // offsets in the save file
};
constexpr std::size_t kPlayerAt = kSaveHeaderSize;
constexpr Span kNumberSpans[] = {
    {kPlayerAt, kPlayerAt + offsetof(Player, map)},
    {kPlayerAt + offsetof(Player, land_map), kPlayerAt + offsetof(Player, gen_seen)},
    {kPlayerAt + offsetof(Player, pawn_stock), kPlayerAt + offsetof(Player, floor)},
    {kPlayerAt + offsetof(Player, cur_link), kPlayerAt + sizeof(Player)},
    {kSaveStatsOffset, kSaveFileSize},
};

std::size_t number_offset(std::mt19937& random) {
  std::size_t total = 0;
  for (const Span& span : kNumberSpans) total += span.end - span.begin;
  std::size_t pick = std::uniform_int_distribution<std::size_t>(0, total - 1)(random);
  for (const Span& span : kNumberSpans) {
    if (pick < span.end - span.begin) return (span.begin + pick) & ~std::size_t{3};
    pick -= span.end - span.begin;
  }
  return kPlayerAt;
}

// The fields the game computes with, as offsets in the save file: the
// character's numbers, those of his carried items, of his companions and of
// the creatures around him, and every counter of the statistics.
std::vector<std::size_t> number_fields() {
  std::vector<std::size_t> at;
  auto add = [&](std::size_t offset, std::size_t count = 1, std::size_t step = sizeof(int)) {
    for (std::size_t i = 0; i < count; ++i) at.push_back(kPlayerAt + offset + i * step);
  };
  for (std::size_t field : {offsetof(Player, max_hp), offsetof(Player, hp), offsetof(Player, max_mana),
                            offsetof(Player, mana), offsetof(Player, pos_x), offsetof(Player, pos_y),
                            offsetof(Player, view_x), offsetof(Player, view_y), offsetof(Player, land_map),
                            offsetof(Player, torches), offsetof(Player, armour), offsetof(Player, weapon),
                            offsetof(Player, mount), offsetof(Player, winged), offsetof(Player, align),
                            offsetof(Player, hp_regen), offsetof(Player, mana_regen), offsetof(Player, phase_timer),
                            offsetof(Player, ship_x), offsetof(Player, ship_y), offsetof(Player, ship_map),
                            offsetof(Player, cur_link), offsetof(Player, time_played)})
    add(field);
  add(offsetof(Player, attr), 7);
  add(offsetof(Player, ability), 11);
  add(offsetof(Player, skill), 17);
  add(offsetof(Player, effect), 16);
  for (std::size_t item = 0; item < 20 + 33; ++item) {
    const std::size_t base = item < 20 ? offsetof(Player, inv) + item * sizeof(Item)
                                       : offsetof(Player, pack) + (item - 20) * sizeof(Item);
    for (std::size_t field : {offsetof(Item, link), offsetof(Item, type), offsetof(Item, heal),
                              offsetof(Item, effect_number), offsetof(Item, level), offsetof(Item, power),
                              offsetof(Item, sprite), offsetof(Item, rarity), offsetof(Item, plus),
                              offsetof(Item, charges), offsetof(Item, enchant_count), offsetof(Item, socket_count)})
      add(base + field);
  }
  for (std::size_t creature = 0; creature < 6 * 61 + 6; ++creature) {
    const std::size_t base = creature < 6 * 61 ? offsetof(Player, map_mon) + creature * sizeof(Creature)
                                               : offsetof(Player, party) + (creature - 6 * 61) * sizeof(Creature);
    for (std::size_t field : {offsetof(Creature, speed), offsetof(Creature, number), offsetof(Creature, hp),
                              offsetof(Creature, missile), offsetof(Creature, level), offsetof(Creature, damage),
                              offsetof(Creature, defence), offsetof(Creature, sprite), offsetof(Creature, sleep),
                              offsetof(Creature, under)})
      add(base + field);
  }
  for (std::size_t counter = 0; counter < sizeof(Stats) / sizeof(int); ++counter)
    at.push_back(kSaveStatsOffset + counter * sizeof(int));
  return at;
}

// One damage: a flipped bit anywhere, or an extreme number over one of the
// fields the game computes with, or over any number of the character.
void damage(std::string& bytes, std::mt19937& random) {
  if (random() % 2 == 0) {
    std::uniform_int_distribution<std::size_t> anywhere(kSaveHeaderSize, bytes.size() - 1);
    bytes[anywhere(random)] ^= static_cast<char>(1u << (random() % 8));
    return;
  }
  static const std::vector<std::size_t> fields = number_fields();
  static constexpr int kExtremes[] = {INT_MAX, INT_MIN, -1, INT_MAX / 2 + 1, 1 << 20, -(1 << 20)};
  const int value = kExtremes[random() % std::size(kExtremes)];
  const std::size_t at = random() % 2 == 0 ? fields[random() % fields.size()] : number_offset(random);
  if (at + sizeof value <= bytes.size()) std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST_F(DamagedSaves, AreRefusedOrPlayedWithoutAFault) {
  const std::string good = real_save();
  ASSERT_EQ(good.size(), kSaveFileSize);
  write("f.sav", good);
  ASSERT_TRUE(resume_and_play()) << "the undamaged save must be played: " << last_refusal_;

  const char* asked = std::getenv("LUMIVAR_FUZZ_SAVES");
  const int tries = asked != nullptr ? std::atoi(asked) : kDefaultTries;
  std::mt19937 random(18);
  int refused = 0;
  for (int t = 0; t < tries; ++t) {
    std::string bytes = good;
    const int damages = 1 + static_cast<int>(random() % 3);
    for (int d = 0; d < damages; ++d) damage(bytes, random);
    write("f.sav", bytes);
    refused += !resume_and_play();
    if (HasFailure()) break;
  }
  std::printf("%d damaged saves: %d refused, %d played on, 0 faults\n", tries, refused, tries - refused);
}

}  // namespace
