/*
 * Checks when a trophy is due, how it is announced and how the collected ones are listed.
 * Conditions are tested by handing trophy_condition trophies built by make and changing the global
 * player and stats around them. The announcements and the list use the real trophies table, with
 * their windows read from a headless terminal. Each announcement waits for Enter, so keys must be
 * queued, or steps given to on_waits, before a trophy is awarded.
 */
#include "scores/trophies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

constexpr int kEnter = 13;

class TrophiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    reset_console();
    set_terminal(&term);
    clrscr();
  }
  void TearDown() override { set_terminal(nullptr); }

  using Step = std::function<void(HeadlessTerminal&)>;
  // Runs one step each time a wait finds no key, so a step can look at the window being shown and
  // then push the keys that close it. The steps are kept in members because the handler is called
  // after this method has returned. Once they are used up the handler pushes nothing.
  void on_waits(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    term.set_exhaustion_handler([this](HeadlessTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    });
  }
  static std::string trimmed(const std::string& row) {
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }

  HeadlessTerminal term;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

// Parameters not given stay 0, and those past the eighth are dropped.
Trophy make(int kind, std::vector<int> p) {
  Trophy t{};
  t.kind = kind;
  for (std::size_t i = 0; i < p.size() && i < 8; ++i) t.p[i] = p[i];
  return t;
}

TEST_F(TrophiesTest, EachKindHoldsExactlyWhenItsConditionIsMet) {
  // Both functions run on the same state: almost starts from a cleared one and reach adds only
  // what is still missing, so the change of answer comes from that last step alone.
  struct Case {
    const char* what;
    Trophy trophy;
    std::function<void()> almost;  // one short of the condition
    std::function<void()> reach;
  };
  // Ranges include both ends: 266 to 277 are twelve entries, so 0xFFF is complete and 0x7FF lacks
  // the last. For the six dungeons 0x1F | 0x40 also has six bits set but lacks 0x20, so counting
  // bits would not do. The finds cases likewise fill a neighbouring slot, which must not count.
  const std::vector<Case> cases = {
      {"level", make(1, {10}), [] { player.level = 9; }, [] { player.level = 10; }},
      {"flying mount", make(2, {}), [] { player.mount = 1; }, [] { player.winged = 1; }},
      {"torches", make(3, {100}), [] { player.torches = 99; }, [] { player.torches = 100; }},
      {"steps", make(4, {50}), [] { stats.steps_taken = 49; }, [] { stats.steps_taken = 50; }},
      {"gold carried", make(7, {1000}), [] { player.gold = 999.5; }, [] { player.gold = 1000; }},
      {"counter pair", make(8, {23, 10, 4, 5, 2, 41}),
       [] { stats.alcohol_consumed = 10; stat_counter(stats, 41) = 1; },
       [] { stat_counter(stats, 41) = 2; }},
      {"counter alone when p4 is 0", make(22, {3, 7, 19, 0, 99, 41}),
       [] { stats.potions_drunk = 6; }, [] { stats.potions_drunk = 7; }},
      {"rare finds", make(11, {2}), [] { stats.picked_up[4] = 9; stats.picked_up[2] = 1; },
       [] { stats.picked_up[2] = 2; }},
      {"ultra rare finds", make(13, {1}), [] { stats.picked_up[3] = 5; },
       [] { stats.picked_up[4] = 1; }},
      {"paid-off house", make(15, {1}),
       [] { player.house[2].site[0] = 3; player.house[2].principal = 0.01;
            player.house[4].principal = 0; },  // an empty slot owes nothing but is no house
       [] { player.house[2].principal = 0; }},
      {"attributes at 99", make(23, {2}), [] { player.attr[1] = 99; player.attr[6] = 98; },
       [] { player.attr[6] = 99; }},
      {"set worn", make(34, {390, 391, 392, 393, 394, 395, 396, 44}), [] {},
       [] { stat_counter(stats, 44) = 1; }},
      {"all bits of a collection", make(35, {266, 277, 40}),
       [] { stat_counter(stats, 40) = 0x7FF; }, [] { stat_counter(stats, 40) = 0xFFF; }},
      {"talked to all", make(38, {1, 3, 0, 42}), [] { stat_counter(stats, 42) = 0b101; },
       [] { stat_counter(stats, 42) = 0b111; }},
      {"six dungeons", make(39, {}), [] { stats.cleared_mask = 0x1F | 0x40; },
       [] { stats.cleared_mask |= 0x20; }},
  };
  for (const Case& c : cases) {
    reset_state();
    c.almost();
    EXPECT_FALSE(trophy_condition(c.trophy)) << c.what;
    c.reach();
    EXPECT_TRUE(trophy_condition(c.trophy)) << c.what;
  }
}

TEST_F(TrophiesTest, KindsWithNoConditionNeverHoldAndEmptyBitRangesAlwaysDo) {
  // Level 50 would satisfy a level trophy with parameter 1, so a kind wrongly handled as one would
  // show up here.
  player.level = 50;
  for (int kind : {0, 41, 500, 998}) EXPECT_FALSE(trophy_condition(make(kind, {1}))) << kind;
  // The range runs from 10 down to 9 and holds nothing, so no bit can be missing.
  EXPECT_TRUE(trophy_condition(make(36, {10, 9, 45})));
}

TEST_F(TrophiesTest, EveryTextRead) {
  EXPECT_FALSE(trophy_condition(make(17, {})));
  std::memset(player.lore_seen, 255, sizeof(player.lore_seen));
  EXPECT_TRUE(trophy_condition(make(17, {})));
  // Having read everything in lore_seen meets kind 17 only; kind 18 must not be met by it.
  EXPECT_FALSE(trophy_condition(make(18, {})));
}

// Every place done, towns included: earned only by dungeons done in play and
// every flag set, so neither flags alone (a damaged save) nor every dungeon
// done with the towns still open earn it.
TEST_F(TrophiesTest, EveryPlaceDoneNeedsEveryDungeonDoneInPlayAndEveryFlag) {
  const Trophy every_place = make(40, {});
  int dungeons = 0;
  // The table ends at region 99 or at its full size, whichever comes first. A place has the same
  // index in links and in player.quest.
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].kind == kPlaceDungeon) {
      player.quest[k] = 'Y';
      ++dungeons;
    }
  // With no dungeon in the table the counts below would prove nothing.
  ASSERT_GT(dungeons, 0);
  stats.dungeons_cleared = dungeons;
  EXPECT_FALSE(trophy_condition(every_place)) << "the towns are still open";

  std::memset(player.quest, 'Y', sizeof(player.quest));
  stats.dungeons_cleared = 0;
  EXPECT_FALSE(trophy_condition(every_place)) << "flags no quest set";
  stats.dungeons_cleared = dungeons - 1;
  EXPECT_FALSE(trophy_condition(every_place));
  stats.dungeons_cleared = dungeons;
  EXPECT_TRUE(trophy_condition(every_place));
  // The dungeon count is still full, so one open flag alone must be enough to refuse the trophy.
  player.quest[0] = 'N';
  EXPECT_FALSE(trophy_condition(every_place));
}

TEST_F(TrophiesTest, TwoDueTrophiesAreAnnouncedInTableOrderAndOnlyOnce) {
  // The texts and numbers expected below depend on these two standing first in the table.
  ASSERT_STREQ(trophies[0].name, "Level 10");
  ASSERT_STREQ(trophies[1].name, "Level 20");
  // Level 25 meets both level 10 and level 20 but no higher step of ten, so exactly two trophies
  // are due.
  player.level = 25;
  gotoxy(1, 25);
  txt_write("under the cup");
  std::vector<std::string> names;
  const Step announce = [&](HeadlessTerminal& t) {
    names.push_back(trimmed(t.row_text(3)));
    t.push_keys({'x', ' ', 27, kEnter});  // only Enter closes it
  };
  on_waits({[&](HeadlessTerminal& t) {
              EXPECT_EQ(t.row_text(3).substr(35, 8), "Level 10");
              EXPECT_EQ(t.row_text(19).substr(30, 18), "Achieving level 10");
              EXPECT_EQ(t.row_text(18).substr(21, 36), "|               For:               |");
              EXPECT_EQ(t.row_text(5).substr(28, 22), "\\                    /");
              EXPECT_EQ(screen[19][16].color, 6);
              announce(t);
            },
            announce});
  check_trophies();
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(stats.trophy_count, 2);
  // The newest trophy is put in front: number 1 was announced last and stands in slot 0.
  EXPECT_EQ(stats.trophy[0], 1);
  EXPECT_EQ(stats.trophy[1], 0);
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(term.row_text(24).substr(0, 13), "under the cup");

  const long keys_before = term.keys_read();
  // No keys are queued now; an unchanged count of keys read shows that no window waited for one.
  check_trophies();
  new_trophy(0);
  EXPECT_EQ(stats.trophy_count, 2);
  EXPECT_EQ(term.keys_read(), keys_before);
  EXPECT_TRUE(has_trophy(1));
  EXPECT_FALSE(has_trophy(2));
}

TEST_F(TrophiesTest, TheListShowsTheTwentyMostRecent) {
  for (int t = 0; t < 25; ++t) {
    // One Enter for each award. new_trophy does not ask for the condition, so the cleared player
    // can be given all 25.
    term.push_key(kEnter);
    new_trophy(t);
  }
  ASSERT_EQ(stats.trophy_count, 25);
  on_waits({[](HeadlessTerminal& t) {
    EXPECT_EQ(t.row_text(0).substr(30, 19), "Trophies Collected:");
    EXPECT_EQ(t.row_text(2).substr(0, std::strlen(trophies[24].name)), trophies[24].name);
    EXPECT_EQ(t.row_text(2).substr(19, std::strlen(trophies[24].description)),
              trophies[24].description);
    // Newest first, twenty rows from 2 to 21 hold trophies 24 down to 5; the five oldest are left
    // out and row 22 stays blank.
    EXPECT_EQ(t.row_text(21).substr(0, std::strlen(trophies[5].name)), trophies[5].name);
    EXPECT_EQ(trimmed(t.row_text(22)), "");
    t.push_keys({'q', kEnter});
  }});
  show_trophies();
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(TrophiesTest, NumbersOutsideTheTableAreNotAwardedAndADamagedCountStartsOver) {
  // No key is queued, so an announcement would also make itself known here.
  new_trophy(-1);
  new_trophy(trophies_records + 5);
  EXPECT_EQ(stats.trophy_count, 0);

  // A negative count is taken as an empty list, so the next award makes it 1 and not -2.
  stats.trophy_count = -3;
  term.push_key(kEnter);
  new_trophy(4);
  EXPECT_EQ(stats.trophy_count, 1);
  EXPECT_TRUE(has_trophy(4));
}

}  // namespace
