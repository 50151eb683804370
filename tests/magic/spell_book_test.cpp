/*
 * Plays the spell prompt and the learning list through a terminal held in memory, and checks the
 * spell number returned, the text on the screen and the changes to player. A test sets up the
 * global player, queues its keys ahead or hands them out through on_waits, and then calls
 * castspell, new_spell or check_spell_1. Keys queued ahead are used first; a step runs once the
 * queue is empty, which makes it the place to look at the screen.
 */
#include "magic/spell_book.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "character/attributes.h"
#include "character/experience.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/key_decoding.h"
#include "ui/prompts.h"
#include "frame/terminal_headless.h"
#include "items/item_record.h"

namespace {

constexpr int kBurningHands = 1;
constexpr int kLight = 2;
constexpr int kLightning = 11;
constexpr int kFirstPrayer = 60;  // the cleric school's first spell, level 1
constexpr int kSuperManaLow = 176;
constexpr int kSuperManaHigh = 208;
constexpr int kMageClass = 6;
constexpr int kPaladinClass = 2;
constexpr int kEnchanterClass = 12;
constexpr int kEnter = 13;
constexpr int kTab = 9;

class SpellBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    reset_console();
    reset_messages();
    set_terminal(&term);
    clrscr();
    num_spells = count_spells(spells, spells_records, stderr);
  }
  // The terminal is a member of the fixture and dies with it, so the global pointer to it is
  // cleared first.
  void TearDown() override { set_terminal(nullptr); }

  // What to look at and which keys to give each time the game waits for a
  // key with none queued, in order.
  using Step = std::function<void(HeadlessTerminal&)>;
  void on_waits(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    // The index moves on before the step runs, and once the steps are used up a wait gets no key
    // from here. Calling on_waits again starts at the first step of the new list.
    term.set_exhaustion_handler([this](HeadlessTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    });
  }

  // Fills from slot 1 up, as has_spell answers 0 for a spell that is not known. Slots past the end
  // of the list keep what they held.
  void know(std::initializer_list<int> list) {
    int slot = 1;
    for (int s : list) player.spell_known[slot++] = static_cast<byte>(s);
  }
  void be(int class_id, int level) {
    player.class_id = static_cast<byte>(class_id);
    player.level = static_cast<unsigned short>(level);
  }
  // The newest line of the message log, trailing blanks trimmed.
  static std::string prompt_line() {
    std::string text = messages[kMessageLines - 1];
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  std::string row(int r) const { return term.row_text(r - 1); }

  HeadlessTerminal term;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

TEST_F(SpellBookTest, ManaCostFollowsMagicSkillAndReducedMana) {
  struct Case {
    int magic;
    int cost_byte;
    int expected;
  };
  // The rows at 13 and 14 stand on either side of a step: one more level of magic takes a cost of
  // 125 down to 1. The last row shows that a spell of cost 0 is still priced at 1.
  const Case cases[] = {{0, 125, 125}, {4, 30, 30},  {13, 125, 125}, {14, 125, 1},
                        {23, 125, 1},  {24, 125, 1}, {40, 200, 1},   {0, 0, 1}};
  for (const Case& c : cases) {
    player.skill[kSkillMagic] = c.magic * kSkillPointsPerLevel;
    EXPECT_EQ(mana_cost(c.cost_byte), c.expected) << "magic " << c.magic << " cost " << c.cost_byte;
  }
}

TEST_F(SpellBookTest, ReducedManaHalvesButNeverBelowOne) {
  Item& amulet = player.inv[kNeck1];
  amulet.type = kNecklace;
  amulet.effect_class = kIntrinsic;
  amulet.effect_number = 14;
  ASSERT_TRUE(has_intrinsic(14));
  // At magic 4 a spell is charged in full, as the row {4, 30, 30} above shows, so a lower price
  // here comes from the amulet. Half of 51 is rounded down to 25; half of 1 would be 0 but is held
  // at 1.
  player.skill[kSkillMagic] = 4 * kSkillPointsPerLevel;
  EXPECT_EQ(mana_cost(1), 1);
  EXPECT_EQ(mana_cost(51), 25);
}

TEST_F(SpellBookTest, HasSpellAnswersTheLastSlotHoldingIt) {
  know({kLight, kLightning, kLight});
  EXPECT_EQ(has_spell(kLight), 3);
  EXPECT_EQ(has_spell(kLightning), 2);
  EXPECT_EQ(has_spell(kBurningHands), 0);
}

TEST_F(SpellBookTest, EnterAloneCastsNothingButAPrefixThenEnterCasts) {
  know({kBurningHands});
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), 0);

  term.push_text("b");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), kBurningHands);
  EXPECT_EQ(prompt_line(), "Spell ? Burning Hands");
  EXPECT_STREQ(player.spell_key[1], "Burning Hands");
}

TEST_F(SpellBookTest, F1RepeatsTheLastSpellAndAsksForEnter) {
  know({kBurningHands, kLightning});
  std::strcpy(player.spell_key[1], "Lightning");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(1), kLightning);

  // A key other than Enter turns the offered spell down: the call gives 0 and the key is used up,
  // not left for the next prompt.
  term.push_text("x");
  EXPECT_EQ(castspell(1), 0);
  EXPECT_EQ(prompt_line(), "Spell ? Lightning_");
  EXPECT_EQ(term.keys_left(), 0u);
}

TEST_F(SpellBookTest, AKeyBoundToLightCannotCastOnceLightningIsKnown) {
  know({kLight});
  std::strcpy(player.spell_key[2], "Light");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(2), kLight);

  // Light is also the start of Lightning, so the bound text now fits two known spells and picks
  // neither.
  know({kLight, kLightning});
  const long keys_before = term.keys_read();
  EXPECT_EQ(castspell(2), 0);
  EXPECT_EQ(term.keys_read(), keys_before) << "an ambiguous name reads no key";
  // Typed until it is told apart, Lightning shows its full name at once.
  term.push_text("lightn");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), kLightning);
}

TEST_F(SpellBookTest, AFunctionKeyAtTheFullNameBindsIt) {
  know({kLight, kLightning});
  // Five letters fit both spells; the sixth, n, leaves Lightning alone, and the next key answers
  // the full name instead of adding a letter. The function key stores that name in its own slot,
  // and spell_key[1] stays empty because nothing was cast.
  term.push_text("lightn");
  term.push_key(keys::kFunction[3]);
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), 0);
  EXPECT_STREQ(player.spell_key[3], "Lightning");
  EXPECT_STREQ(player.spell_key[1], "");
}

TEST_F(SpellBookTest, BackspaceAndDeleteEditTheTypedText) {
  know({kBurningHands, kLightning});
  // "x" matches nothing; Backspace removes it; "l" then picks Lightning.
  term.push_text("x");
  term.push_key(8);
  term.push_text("l");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), kLightning);
  // Delete runs the matcher on the text as it is: "b" is already unique.
  term.push_text("b");
  term.push_text("q");  // not Enter: the matcher declines
  term.push_key(127);
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), kBurningHands);
}

TEST_F(SpellBookTest, TheQuestionMarkListShowsTheRawCostAndRestoresTheScreen) {
  know({kLightning, kLight});
  player.skill[kSkillMagic] = 20 * kSkillPointsPerLevel;  // priced, both would cost 1
  // gotoxy counts from 1 with the column first, while row_text and substr count from 0, so this
  // text is looked for in row 11 from column 4.
  gotoxy(5, 12);
  txt_write("the map");
  term.push_text("?");
  // After the list the typed text is kept and the map is back.
  const std::vector<int> rest = {'l', 'i', 'g', 'h', 't', 'n', kEnter};
  on_waits({[](HeadlessTerminal& t) {
               EXPECT_EQ(t.row_text(1).substr(0, 13), "Lvl Mana Name");
               EXPECT_EQ(t.row_text(2).substr(0, 14), "  1    2 Light");
               EXPECT_EQ(t.row_text(3).substr(0, 18), "  6   30 Lightning");
               t.push_key(' ');
             },
             [&](HeadlessTerminal& t) {
               EXPECT_EQ(t.row_text(11).substr(4, 7), "the map");
               t.push_keys(rest);
             }});
  EXPECT_EQ(castspell(0), kLightning);
}

TEST_F(SpellBookTest, TwoKnownSpellsOfOneNameStillCastTheGreater) {
  know({kSuperManaLow, kSuperManaHigh});
  // Further typing could not part the two, as they share one name; the answer is 208 rather than
  // 176.
  term.push_text("s");
  term.push_key(kEnter);
  EXPECT_EQ(castspell(0), kSuperManaHigh);
}

// The spells shown in the learning list, read back from both columns.
std::vector<std::string> listed_names(const HeadlessTerminal& term) {
  std::vector<std::string> names;
  for (int column : {0, 39}) {
    for (int r = 2; r <= 23; ++r) {
      std::string cell = term.row_text(r).substr(column, 37);
      cell = cell.substr(0, cell.find_last_not_of(' ') + 1);
      if (cell.size() > 9) names.push_back(cell.substr(9));
    }
  }
  return names;
}

// The keys that pick `name` out of `names`: its shortest prefix that no other
// name shares (the matcher takes over the moment one name is left), then Enter.
std::string picking_keys(const std::string& name, const std::vector<std::string>& names) {
  for (std::size_t n = 1; n <= name.size(); ++n) {
    int sharing = 0;
    for (const std::string& other : names)
      if (other.compare(0, n, name, 0, n) == 0) ++sharing;
    if (sharing == 1) return name.substr(0, n) + "\r";
  }
  return name + "\r";
}

// Gives the names in table order, which is also the order the list is expected in. Entry 0 is
// skipped and kind 999 ends the table.
std::vector<std::string> school_names(int school, int max_level) {
  std::vector<std::string> names;
  for (int s = 1; spells[s].kind != 999; ++s)
    if (spells[s].school == school && spells[s].level <= max_level) names.push_back(spells[s].name);
  return names;
}

TEST_F(SpellBookTest, APaladinReachesClericSpellsFromLevelNine) {
  struct Case {
    int level;
    int reach;
  };
  // Both rows fit a reach of the paladin's level less 8: 9 gives 1 and 11 gives 3. Level 8 below
  // would give 0, and there nothing is listed.
  for (const Case c : {Case{9, 1}, Case{11, 3}}) {
    reset_state();
    be(kPaladinClass, c.level);
    clrscr();
    on_waits({[&](HeadlessTerminal& t) {
      EXPECT_EQ(listed_names(t), school_names(4, c.reach)) << "level " << c.level;
      t.push_text(picking_keys(spells[kFirstPrayer].name, school_names(4, c.reach)));
    }});
    EXPECT_EQ(new_spell(), kFirstPrayer);
    EXPECT_EQ(player.spell_known[1], kFirstPrayer);
  }
  reset_state();
  be(kPaladinClass, 8);
  const long keys_before = term.keys_read();
  EXPECT_EQ(new_spell(), 0);
  EXPECT_EQ(term.keys_read(), keys_before) << "nothing listed, no key read";
}

TEST_F(SpellBookTest, LearningListsThePricedCostAndFillsTheFirstFreeSlot) {
  be(kMageClass, 1);
  // At this skill the price is 1, so Light shows 1 where the question mark list shows its raw cost
  // of 2. Slots 1 and 3 are taken below, which leaves the gap at 2 to be filled.
  player.skill[kSkillMagic] = 14 * kSkillPointsPerLevel;
  player.spell_known[1] = kBurningHands;  // known spells are not offered
  player.spell_known[3] = kFirstPrayer;
  on_waits({[](HeadlessTerminal& t) {
    EXPECT_EQ(t.row_text(1).substr(0, 13), "Lvl Mana Name");
    EXPECT_EQ(t.row_text(1).substr(39, 13), "Lvl Mana Name");
    EXPECT_EQ(t.row_text(2).substr(0, 14), "  1    1 Light");
    EXPECT_EQ(t.row_text(3).substr(0, 30), std::string(30, ' '));
    EXPECT_EQ(t.row_text(0).substr(0, 22), "Select which spell ? _");
    t.push_text("l");
    t.push_key(kEnter);
  }});
  EXPECT_EQ(new_spell(), kLight);
  EXPECT_EQ(player.spell_known[2], kLight);
}

TEST_F(SpellBookTest, AnUnchoosableNameKeepsAskingUntilAListedSpellIsPicked) {
  be(kMageClass, 1);
  // "zz" matches nothing, Enter gives no answer and the prompt comes back.
  term.push_text("zz");
  term.push_key(kEnter);
  term.push_text("b");
  term.push_key(kEnter);
  EXPECT_EQ(new_spell(), kBurningHands);
}

TEST_F(SpellBookTest, AFunctionKeyWhileLearningShowsItsTextAndTypingGoesOnAfterIt) {
  be(kMageClass, 1);
  // The prompt takes 21 columns, the 31 letters and the underscore 32, and 27 blanks fill the row
  // to 80. Letters left over from before either F2 would upset that count.
  const std::string longest(31, 'z');
  std::strcpy(player.spell_key[3], "Bu");
  // F2's slot is empty and wipes what was typed; F3's text picks the spell.
  term.push_text("zzzz");
  term.push_key(keys::kFunction[2]);
  term.push_text(longest);
  term.push_key(keys::kFunction[2]);
  term.push_text(longest);
  on_waits({[&](HeadlessTerminal& t) {
              EXPECT_EQ(t.row_text(0), "Select which spell ? " + longest + "_" + std::string(27, ' '));
              EXPECT_EQ(t.row_text(1).substr(0, 13), "Lvl Mana Name") << "the list below is untouched";
              t.push_key(keys::kFunction[3]);
            },
            [](HeadlessTerminal& t) {
              EXPECT_EQ(t.row_text(0).substr(0, 34), "Select which spell ? Burning Hands");
              t.push_key(kEnter);
            }});
  EXPECT_EQ(new_spell(), kBurningHands);
}

TEST_F(SpellBookTest, TwoListedSpellsOfOneNameCanStillBeLearned) {
  // Typing cannot tell the two apart; the first is learned, then the other.
  term.push_key(kEnter);
  EXPECT_EQ(check_spell_1("Super Mana", 27, 12, 22), kSuperManaLow);
  // The first spell must be marked as known before the second call; that is what moves the answer
  // from 176 to 208.
  player.spell_known[2] = kSuperManaLow;
  term.push_key(kEnter);
  EXPECT_EQ(check_spell_1("super", 27, 12, 22), kSuperManaHigh);
}

TEST_F(SpellBookTest, ALongListTurnsItsPagesWithTab) {
  be(kEnchanterClass, 27);
  const std::vector<std::string> all = school_names(12, 27);
  // A page holds 2 columns of 22 rows, or 44 names, so a second page needs at least 45.
  ASSERT_GT(all.size(), 44u);
  std::vector<std::string> seen;
  on_waits({[&](HeadlessTerminal& t) {
               seen = listed_names(t);
               EXPECT_NE(t.row_text(24).find("Page 1 of 2"), std::string::npos);
               t.push_key(kTab);
             },
             [&](HeadlessTerminal& t) {
               for (const std::string& name : listed_names(t)) seen.push_back(name);
               EXPECT_NE(t.row_text(24).find("Page 2 of 2"), std::string::npos);
               t.push_text(picking_keys("Crown of the Tortoise", all));
             }});
  EXPECT_EQ(new_spell(), 207);
  EXPECT_EQ(seen, all);
}

TEST_F(SpellBookTest, AFullBookLearnsNothingMore) {
  be(kEnchanterClass, 31);
  // Every slot has to be taken, since one left empty would let the learning list open and wait for
  // keys.
  for (int i = 1; i <= kSpellSlots; ++i) player.spell_known[i] = static_cast<byte>(120 + i);
  EXPECT_EQ(new_spell(), 0);
  EXPECT_EQ(term.keys_read(), 0);
  EXPECT_EQ(prompt_line(), "The spell book is full");
}

}  // namespace
