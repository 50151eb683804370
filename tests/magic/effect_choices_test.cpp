// The numbered effects with a choice, a text or a word of their own: items
// chosen on the inventory screen, experience, texts on the scroll, the rod
// and the library.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "character/experience.h"
#include "data/table_counts.h"
#include "effects_fixture.h"

namespace {

// Checks the effects that need an answer or have a text to show. The keys are queued before
// special() runs: a letter picks an inventory slot, counted from a = 1, and Enter confirms it. The
// results are read from the item, the player's fields, the read marks or the messages. Where
// chance decides, a test fixes the seed and repeats the effect from a fresh state.
TEST_F(Effects, RechargingByName) {
  const Item* wand = nullptr;
  for (int t = 1; t < NO_OF_OBJECTS && wand == nullptr; ++t)
    if (objects[t].type == kWand && objects[t].charges > 0) wand = &objects[t];
  ASSERT_NE(wand, nullptr);
  player.inv[3] = *wand;
  player.inv[3].charges = 0;
  keys(std::string("c") + kEnter);
  special(73);
  EXPECT_EQ(player.inv[3].charges, wand->charges);
  EXPECT_TRUE(ever_said("Item glows briefly"));
  // The full charge is looked up by the item's name, so a name that no object bears ends in a
  // fizzle.
  std::strncpy(player.inv[3].name, "No Such Thing", sizeof player.inv[3].name);
  keys(std::string("c") + kEnter);
  special(73);
  EXPECT_TRUE(said("Fizzle"));
}

TEST_F(Effects, SocketsAreAddedUpToThree) {
  player.inv[11].type = kShield;
  player.inv[11].socket_count = 2;
  keys(std::string("k") + kEnter);
  special(80);
  // The first use goes from 2 to 3; the second finds the limit and changes nothing.
  EXPECT_EQ(player.inv[11].socket_count, 3);
  EXPECT_EQ(stats.sockets_filled, 1);
  keys(std::string("k") + kEnter);
  special(80);
  EXPECT_EQ(player.inv[11].socket_count, 3);
  player.inv[11].sockets[0] = 305;
  player.inv[11].enchant_count = 2;
  player.inv[11].enchantments[1] = 207;
  keys(std::string("k") + kEnter);
  special(82);
  // Effect 82 empties the sockets but leaves their number, while 81 removes the enchantments.
  EXPECT_EQ(player.inv[11].sockets[0], 0);
  EXPECT_EQ(player.inv[11].socket_count, 3);
  keys(std::string("k") + kEnter);
  special(81);
  EXPECT_EQ(player.inv[11].enchant_count, 0);
  EXPECT_EQ(player.inv[11].enchantments[1], 0);
}

TEST_F(Effects, ALegacyItemTakesNoSocket) {
  player.inv[11].type = kShield;
  player.inv[11].effect_class = kLegacyItem;
  player.inv[11].socket_count = 1;
  keys(std::string("k") + kEnter);
  special(80);
  // One socket leaves room for two more, so it is the item's class that refuses.
  EXPECT_EQ(player.inv[11].socket_count, 1);
}

TEST_F(Effects, ExperiencePastTheNextLevelRaisesALevelOnce) {
  int raised = 0;
  // The hook is a lambda without captures, so it reaches the local count through a static pointer.
  static int* counter = nullptr;
  counter = &raised;
  set_level_up_hook([] { ++*counter; });
  // Experience starts at 1000. The first gain must pass 1100, while the second stays far below 1e9
  // and must not call the hook.
  player.next_exp = 1100;
  special(58);
  EXPECT_EQ(raised, 1);
  player.next_exp = 1e9;
  special(58);
  EXPECT_EQ(raised, 1);
  // The pointer leads to a local variable, so the hook must be gone before the test ends.
  set_level_up_hook(nullptr);
}

TEST_F(Effects, DoublingManaNeverWrapsRound) {
  // Forty doublings of 20 would go far beyond a 32-bit integer, so the growth has to stop at some
  // point while still positive.
  for (int i = 0; i < 40; ++i) special(55);
  EXPECT_GT(player.max_mana, 0);
  EXPECT_EQ(player.mana, player.max_mana);
}

// The one text record marked read, or -1 (several: -2).
int the_read_one(const byte* seen, int count) {
  int found = -1;
  for (int r = 0; r < count; ++r)
    if (seen[r] != 0) found = found == -1 ? r : -2;
  return found;
}

TEST_F(Effects, TextsComeFromTheirRegions) {
  struct Case {
    int code;
    bool lore;
    int reading_timer;
    bool any_realm;  // regions up to 89 may be drawn, not only 0 and the current one
  };
  const Case cases[] = {{20, false, -1, false}, {11, false, kReadLanguages, false},
                        {10, true, kReadLore, true}, {51, true, -1, false}};
  for (const Case& c : cases) {
    for (int run = 0; run < 20; ++run) {
      // Each run starts again with nothing read; otherwise the marks would pile up and
      // the_read_one would give -2.
      SetUp();
      player.land_map = 4;
      // Codes 10 and 11 can fail to be read, so their timers are set to make sure a text gets
      // marked.
      if (c.reading_timer >= 0) player.effect[c.reading_timer] = 5;
      set_random_seed(100 + run);
      term.push_key(' ');
      special(c.code);
      const int r = c.lore ? the_read_one(player.lore_seen, NO_OF_LORE)
                           : the_read_one(player.gen_seen, NO_OF_GENS);
      ASSERT_GE(r, 0) << c.code;
      const int region = c.lore ? lore[r].region : gen[r].region;
      if (c.any_realm) EXPECT_TRUE(region <= 89 || region == 4) << c.code << " " << region;
      else EXPECT_TRUE(region == 0 || region == 4) << c.code << " " << region;
      EXPECT_GT(player.skill[c.lore ? kSkillLore : kSkillLanguage], 0) << c.code;
    }
  }
}

TEST_F(Effects, AnUnreadableTextIsScrambledAndStaysUnread) {
  // Without the skill or a reading timer, information is read 50 times in
  // 100: a seed whose roll fails shows the text mirrored.
  bool scrambled_seen = false;
  for (unsigned seed = 1; seed < 60 && !scrambled_seen; ++seed) {
    SetUp();
    set_random_seed(seed);
    std::string shown;
    term.set_exhaustion_handler([&shown](HeadlessTerminal& t) {
      shown = t.screen_text();
      t.push_key(' ');
    });
    special(11);
    // A marked text means that this seed's roll succeeded, so the next seed is tried.
    if (the_read_one(player.gen_seen, NO_OF_GENS) != -1) continue;
    scrambled_seen = true;
    EXPECT_EQ(player.skill[kSkillLanguage], 0);
    EXPECT_NE(shown.find("+------+"), std::string::npos);
  }
  EXPECT_TRUE(scrambled_seen);
}

TEST_F(Effects, TheRodAnswersItsWords) {
  keys(std::string("LiTrAaL") + kEnter);
  special(46);
  // The word is accepted in mixed case, and 5000 is added to the 100 turns of light already there.
  EXPECT_EQ(player.effect[kLight], 5100);
  keys(std::string("suraal") + kEnter);
  special(46);
  EXPECT_EQ(player.dlevel, 0);
  player.dlevel = 3;
  // Three backspaces meet two letters, so "x" is left; that is no word of the rod and the level
  // stays.
  keys(std::string("xx") + char(8) + char(8) + char(8) + kEnter);  // the first letter stays
  special(46);
  EXPECT_EQ(player.dlevel, 3);
}

TEST_F(Effects, TheLibraryFindsAnUnreadText) {
  int first = -1;
  for (int r = 0; r < NO_OF_LORE && first < 0; ++r) {
    std::string text = lore[r].text;
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (text.find("warren") != std::string::npos) first = r;
  }
  ASSERT_GE(first, 0);
  // L, a search too short (asked again), the word, the text's key, then Q.
  keys(std::string("l") + "warr" + kEnter + "WARREN" + kEnter + " " + "q");
  special(49);
  EXPECT_EQ(player.lore_seen[first], 255);
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
