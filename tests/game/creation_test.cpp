/*
 * Plays character creation from scripted keys on a headless terminal, then checks the player
 * record, the drawn screen and the level swap file. The fixture gives each test its own working
 * folder, a reset game state and a fixed random seed. Keys are queued before the screen runs, in
 * the order name, sex, race, class, points and Enter. A script that stops early ends in
 * KeysExhausted, which leaves the half-finished screen to be read. The last tests call the
 * starting inventory routine directly, without the screen.
 */
#include "game/creation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "character/experience.h"
#include "data/state.h"
#include "data/swap_file.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/random.h"
#include "frame/terminal_headless.h"

namespace fs = std::filesystem;

namespace {

// The creation screen runs in a folder of its own, since it writes the level
// swap file into the working folder.
class Creation : public testing::Test {
 protected:
  // The folder carries the test's name, so two tests of this fixture do not share one. It is
  // cleared first because a run that was killed may have left files there. The swap file is
  // released only after the change of folder, before the state is reset and the terminal set.
  void SetUp() override {
    home_ = fs::current_path();
    folder_ = fs::temp_directory_path() /
              ("lumivar-creation-" + std::string(testing::UnitTest::GetInstance()
                                                     ->current_test_info()
                                                     ->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
    release_swap_file();
    reset_game_state();
    set_terminal(&term_);
    set_random_seed(7);
  }
  // The order matters: the swap file is removed while the test folder is still the current one,
  // and the process goes back home before that folder is deleted.
  void TearDown() override {
    set_terminal(nullptr);
    remove_swap_file();
    fs::current_path(home_);
    fs::remove_all(folder_);
  }

  // Types the keys and runs the creation screen on them.
  void create(const std::string& keys) {
    // All keys are queued before the screen starts. Keys that a run does not read stay in the
    // queue for the next call, which matters to the tests that create several characters in a
    // loop.
    term_.push_text(keys);
    create_character();
  }

  // Columns [column, column + width) of a 1-based row.
  std::string at(int column, int row, int width) const {
    // The terminal counts from 0 and the tests from 1, so at(10, 3, 7) reads seven characters from
    // index 9 of row 2.
    return term_.row_text(row - 1).substr(column - 1, width);
  }
  int color(int column, int row) const { return term_.color_at(column - 1, row - 1); }

  // The game is handed a pointer to this member, so TearDown must unset it before the fixture is
  // destroyed.
  HeadlessTerminal term_;
  fs::path home_, folder_;
};

std::string times(int n, char key) { return std::string(n, key); }

// Name, sex, race and class keys, then all 18 points into strength.
const std::string kAllIntoStrength = times(18, '4') + "\r";

TEST_F(Creation, AFemaleHobbitWithAllPointsInStrength) {
  create("Ann\r" "f" "5" "1" + kAllIntoStrength);
  EXPECT_EQ(player.sex, 'F');
  EXPECT_EQ(player.race_id, 5);
  // Index 0 is unused. Strength is 10 + 18 = 28 before race and sex and ends at 26; dexterity gets
  // no points and goes from 10 to 13.
  const int expected[7] = {0, 26, 13, 11, 9, 9, 11};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(player.attr[i], expected[i]) << "attribute " << i;
  EXPECT_EQ(at(10, 3, 7), "Female ");
  EXPECT_EQ(at(10, 4, 7), "Hobbit ");
  // Twelve columns take in the place right of the number where the marker and the remaining points
  // stand during spending.
  EXPECT_EQ(at(35, 1, 12), "Str: 26     ") << "the marker is gone";
  EXPECT_EQ(at(35, 2, 7), "Dex: 13");
  EXPECT_EQ(at(35, 6, 7), "Chr: 11");
}

TEST_F(Creation, AnyKeyButFAtTheSexPromptGivesAMale) {
  create("Bo\r" "x" "1" "1" + kAllIntoStrength);
  EXPECT_EQ(player.sex, 'M');
  EXPECT_EQ(at(10, 3, 7), "Male   ");
  // A human male: strength 28 + 1, dexterity 10 - 1.
  EXPECT_EQ(player.attr[1], 29);
  EXPECT_EQ(player.attr[2], 9);
}

TEST_F(Creation, AFighterStartsWithSwordMailAndRations) {
  create("Bo\r" "m" "1" "1" + kAllIntoStrength);
  ASSERT_EQ(player.class_id, 1);
  struct Kit {
    int slot;
    int link;
    const char* name;
  };
  for (const Kit& kit : {Kit{2, 2, "Short_Sword"}, Kit{12, 3, "Ringmail"}, Kit{3, 40, "Rations"},
                         Kit{4, 8, "Potion of Healing"}}) {
    EXPECT_EQ(player.inv[kit.slot].link, kit.link) << "slot " << kit.slot;
    EXPECT_STREQ(player.inv[kit.slot].name, kit.name);
    EXPECT_EQ(player.inv[kit.slot].level, -1) << "identified";
  }
  // The slots checked here lie around the filled ones, so an item put one place off would show.
  for (int slot : {1, 5, 11, 13, 19}) EXPECT_EQ(player.inv[slot].type, 0) << "slot " << slot;
  // The totals are compared with the items' own power first and with fixed numbers after, so a
  // changed item table and a wrong sum fail differently.
  EXPECT_EQ(player.weapon, player.inv[2].power);
  EXPECT_EQ(player.armour, player.inv[12].power);
  EXPECT_EQ(player.weapon, 6);
  EXPECT_EQ(player.armour, 5);
  // Constitution 10 / 4 and the Fighter's 10; his Edge Weapons at level 2.
  EXPECT_EQ(player.hp, 12);
  EXPECT_EQ(player.max_hp, 12);
  EXPECT_EQ(player.skill[kSkillEdge], 200000);
  EXPECT_EQ(player.next_exp, 100);
  EXPECT_STREQ(player.title, "Veteran");
  EXPECT_EQ(at(55, 12, 11), "Armour : 5 ");
  EXPECT_EQ(at(55, 13, 11), "Weapon : 6 ");
}

// The key is what the player types and class_id what must be stored; they differ for the eighth
// menu entry, where key 8 gives class 12.
struct ClassCase {
  char key;
  int class_id;
  int mana;
  int weapon, armour;
};

TEST_F(Creation, TheClassMenuKeysAndWhatEachClassStartsWith) {
  const ClassCase cases[] = {
      {'1', 1, 0, 6, 5},    // Fighter
      {'2', 2, 0, 6, 5},    // Paladin: no mana before his first spell level
      {'3', 3, 0, 5, 3},    // Ranger: bow and leather
      {'6', 6, 5, 0, 3},    // Mage: a wand is no weapon
      {'7', 7, 0, 5, 7},    // Monk: bare hands, 2 x level + 3 and 2 x level + 5
      {'8', 12, 5, 0, 3},   // Enchanter (the eighth entry is class 12): a staff and a wand, no weapon
  };
  for (const ClassCase& c : cases) {
    // The 9 and the 0 match no entry of the eight-class menu and must be passed over before the
    // real key is taken. The state is not reset between cases, so a Monk with 0 mana after a Mage
    // with 5 also shows that creation starts afresh.
    create(std::string("Cy\r" "m" "1") + "90" + c.key + kAllIntoStrength);
    EXPECT_EQ(player.class_id, c.class_id) << "key " << c.key;
    EXPECT_EQ(player.mana, c.mana) << "key " << c.key;
    EXPECT_EQ(player.max_mana, c.mana) << "key " << c.key;
    EXPECT_EQ(player.weapon, c.weapon) << "key " << c.key;
    EXPECT_EQ(player.armour, c.armour) << "key " << c.key;
  }
}

TEST_F(Creation, TheMenusListRacesAndTheEightClassesThatCanBeChosen) {
  term_.push_text("Di\r" "m");
  // The keys end at the race menu, so the exception leaves that menu on the screen.
  EXPECT_THROW(create_character(), HeadlessTerminal::KeysExhausted);
  const char* const races[] = {"Character Race:", "1> Human", "2> Elf", "3> Half-Elf",
                               "4> Dwarf", "5> Hobbit"};
  // The expected text is padded to 20 columns, so leftovers to the right of an entry fail too.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(5, 15 + i, 20), (races[i] + std::string(20, ' ')).substr(0, 20));
  EXPECT_EQ(color(5, 15), 9);
  EXPECT_EQ(color(5, 16), 15);

  // The second run starts again from the name; the added 4 picks the Dwarf and stops at the class
  // menu.
  term_.push_text("Di\r" "m" "4");
  EXPECT_THROW(create_character(), HeadlessTerminal::KeysExhausted);
  const char* const classes[] = {"Character classes:", "1> Fighter", "2> Paladin", "3> Ranger",
                                 "4> Cleric",          "5> Druid",   "6> Mage",    "7> Monk",
                                 "8> Enchanter"};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(at(5, 15 + i, 20), (classes[i] + std::string(20, ' ')).substr(0, 20));
  EXPECT_EQ(at(10, 4, 6), "Dwarf ") << "the race is written and its menu blanked";
  // The class is still to be chosen, so the underscore stands where its name will be written.
  EXPECT_EQ(at(10, 7, 1), "_");
}

// Expected attributes use indices 1 to 6, from strength to charisma; index 0 is a filler.
struct Spending {
  const char* what;
  std::string keys;
  int attr[7];  // before the race and sex
};

TEST_F(Creation, SpendingPointsEndsOnlyWithTheWholePoolSpent) {
  // Each attribute starts at 10 with a pool of 18. In the first case 18 of the 30 presses of 4
  // count and the other 12 do nothing. In the third, nine presses of 6 take strength from 10 to 3,
  // the last two without effect, and the pool grows to 18 + 7 = 25. The Enter that follows is
  // refused, and the 25 points then bring dexterity to 35.
  const Spending cases[] = {
      {"Up at the top stays; the pool never goes below 0", "888" + times(30, '4') + "\r",
       {0, 28, 10, 10, 10, 10, 10}},
      {"Down at the bottom stays", times(9, '2') + times(18, '4') + "\r",
       {0, 10, 10, 10, 10, 10, 28}},
      {"Points taken back stop at 3 and can be spent elsewhere",
       times(9, '6') + "\r" "2" + times(25, '4') + "\r", {0, 3, 35, 10, 10, 10, 10}},
      {"Other keys are ignored", "a5<" + times(9, '4') + "2" "x" + times(9, '4') + "\r",
       {0, 19, 19, 10, 10, 10, 10}},
  };
  for (const Spending& c : cases) {
    // A Half-Elf male: wisdom + 1, charisma - 1.
    create("Em\r" "m" "3" "1" + c.keys);
    for (int i = 1; i <= 6; ++i) {
      const int race = i == 5 ? 1 : i == 6 ? -1 : 0;
      EXPECT_EQ(player.attr[i], c.attr[i] + race) << c.what << ", attribute " << i;
    }
    // An empty queue shows that the screen ended on the last Enter; had an earlier one been
    // accepted, the keys after it would still be waiting.
    EXPECT_EQ(term_.keys_left(), 0u) << c.what;
  }
}

TEST_F(Creation, EnterWithPointsLeftAndAPointBackFromThreeDoNothing) {
  // The 2 moves to dexterity and seven presses of 6 bring it down to 3. The Enter, the further 6
  // and the last Enter must then change nothing, so the screen is still waiting when the keys run
  // out.
  term_.push_text("Fen\r" "m" "3" "1" "2" + times(7, '6') + "\r" "6" "\r");
  EXPECT_THROW(create_character(), HeadlessTerminal::KeysExhausted);
  EXPECT_EQ(player.attr[2], 3);
  EXPECT_EQ(player.attr[1], 10);
  EXPECT_EQ(at(35, 1, 12), "Str: 10     ");
  // The marker stands at the chosen attribute and shows the pool, 18 + 7 = 25.
  EXPECT_EQ(at(35, 2, 12), "Dex:  3 <-25");
}

TEST_F(Creation, TheNameIsAskedForUntilItHoldsSomethingAndKeepsTwentyCharacters) {
  // An empty name and one of blanks are both asked for again; the third answer has 25 letters, of
  // which 20 are kept.
  create("\r" "   \r" + times(25, 'q') + "\r" "m" "1" "1" + kAllIntoStrength);
  EXPECT_STREQ(player.name, times(20, 'q').c_str());
  // Nine columns of label, 20 of name and one blank make 30, so a 21st letter on the screen would
  // fail.
  EXPECT_EQ(at(1, 1, 30), "Name   : " + times(20, 'q') + " ");
}

TEST_F(Creation, TheScreenAsLaidOut) {
  create("Gwen\r" "f" "2" "4" + kAllIntoStrength);
  // Labels in colour 2, entries in colour 14.
  const char* const left[] = {"Name   :", "Age    :", "Sex    :", "Race   :", "Level  :",
                              "Exp    :", "Class  :", "Title  :", "Health :", "Align. :"};
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(at(1, row, 8), left[row - 1]);
    EXPECT_EQ(color(1, row), 2);
  }
  EXPECT_EQ(color(10, 1), 14);
  EXPECT_EQ(at(10, 2, 3), std::to_string(player.age) + " ");
  // The age is checked against its limits, 18 to 27, not against one value, so the test does not
  // depend on what the seed yields.
  EXPECT_GE(player.age, 18);
  EXPECT_LE(player.age, 27);
  EXPECT_EQ(at(10, 4, 4), "Elf ");
  EXPECT_EQ(at(10, 5, 2), "1 ");
  EXPECT_EQ(at(10, 6, 10), "        0 ");
  EXPECT_EQ(at(10, 7, 7), "Cleric ");
  // The title is padded to the 24 columns compared, so the rest of that field must be blank.
  EXPECT_EQ(at(10, 8, 24), (player.title + std::string(24, ' ')).substr(0, 24));
  const char* const attributes[] = {"Str: 26", "Dex: 12", "Con:  9", "Int: 10", "Wis: 11", "Chr: 12"};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(at(35, row, 7), attributes[row - 1]);
  EXPECT_EQ(at(34, 7, 10), "C Hp:    8");
  EXPECT_EQ(at(34, 8, 10), "M Hp:    8");
  EXPECT_EQ(at(32, 9, 12), "C Mana:    5");
  EXPECT_EQ(at(32, 10, 12), "M Mana:    5");
  EXPECT_EQ(color(40, 7), 14);
  const char* const abilities[] = {"Attack :", "Defense:", "Damage :", "N.Save :", "M.Save :",
                                   "Ranged :", "Stealth:", "Disarm :", "Search :", "Magic  :"};
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(at(55, row, 8), abilities[row - 1]);
    EXPECT_EQ(color(55, row), 2);
  }
  EXPECT_EQ(at(1, 12, 12), "Torches: 10 ");
  EXPECT_EQ(at(1, 13, 16), "Gold   :      0 ");
  EXPECT_EQ(at(31, 12, 12), "Mount  : No ");
  EXPECT_EQ(at(31, 13, 12), "Winged : No ");
  // The Cleric's Hunting and Healing at level 2; below level 5 in grey.
  struct Spot {
    int column, row;
    const char* text;
  };
  const Spot skills[] = {
      {1, 16, " 0 Arrow"},     {1, 17, " 0 Edge Weapons"}, {1, 18, " 0 Pole Weapons"},
      {20, 16, " 2 Hunting"},  {20, 17, " 0 Scouting"},    {20, 18, " 0 Language"},
      {20, 19, " 0 Lore"},     {40, 16, " 0 Magic"},       {40, 17, " 2 Healing"},
      {40, 18, " 0 Medicine"}, {40, 19, " 0 Riding"},      {60, 16, " 0 Boating"},
      {60, 17, " 0 Oracle"},   {60, 18, " 0 Charm"},       {60, 19, " 0 Survival 0 Combat"},
  };
  for (const Spot& spot : skills) {
    const int width = static_cast<int>(std::strlen(spot.text));
    // One column more than the text is read, so a longer word or a stray character after it is
    // caught.
    EXPECT_EQ(at(spot.column, spot.row, width + 1), spot.text + std::string(" "));
    EXPECT_EQ(color(spot.column, spot.row), 8) << spot.text;
  }
  // The class menu reached down to row 23. The skills overwrite rows 16 to 19, so the rows below
  // must have been blanked.
  for (int row = 20; row <= 23; ++row) EXPECT_EQ(at(1, row, 30), std::string(30, ' '));
}

TEST_F(Creation, ANewGameStartsFromNothingButTheCharacter) {
  // The leavings of an earlier game.
  player.gold = 900;
  // These values differ from what a new game must hold, so a field that creation forgot to reset
  // would fail below.
  player.bank = 5000;
  player.mount = 3;
  player.effect[kPoison] = 9;
  player.spell_known[1] = 12;
  player.pack[4].type = 3;
  player.party[2].hp = 20;
  player.quest[17] = 'Y';
  player.house[1].site[0] = 9;
  player.seen[40][40] = 1;
  player.time_played = 3600;
  stats.monsters_killed = 44;
  stats.trophy_count = 2;

  create("Hal\r" "m" "4" "7" + kAllIntoStrength);
  EXPECT_EQ(player.gold, 0);
  EXPECT_EQ(player.bank, 0);
  EXPECT_EQ(player.mount, 0);
  EXPECT_EQ(player.effect[kPoison], 0);
  EXPECT_EQ(player.spell_known[1], 0);
  EXPECT_EQ(player.pack[4].type, 0);
  EXPECT_EQ(player.party[2].hp, 0);
  EXPECT_EQ(player.house[1].site[0], 0);
  EXPECT_EQ(player.seen[40][40], 0);
  EXPECT_EQ(player.time_played, 0);
  EXPECT_EQ(stats.monsters_killed, 0);
  EXPECT_EQ(stats.trophy_count, 0);
  // The whole range is checked, not just the quest set above; ASSERT stops at the first wrong one
  // instead of printing up to a thousand failures.
  for (int q = 0; q < 1000; ++q) ASSERT_EQ(player.quest[q], 'N') << "quest " << q;

  EXPECT_EQ(player.torches, 10);
  EXPECT_EQ(player.reserved_five, 5);
  EXPECT_EQ(player.hp_regen, 15);
  EXPECT_EQ(player.mana_regen, 20);
  EXPECT_EQ(player.in_place, 'N');
  EXPECT_EQ(player.on_ship, ' ');
  EXPECT_EQ(player.quest_state, ' ');
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.align, 100);
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.exp, 0);
  EXPECT_EQ(player.dlevel, 0);
  // On the overland of region 9, to enter it at 73, 16, on the first minute
  // of the year.
  EXPECT_EQ(player.land_map, 9);
  EXPECT_EQ(player.place_x, 73);
  EXPECT_EQ(player.place_y, 16);
  // The view starts six columns left of and six rows above the place: 73 - 6 = 67 and 16 - 6 = 10.
  EXPECT_EQ(player.view_x, 67);
  EXPECT_EQ(player.view_y, 10);
  EXPECT_EQ(player.day, 1);
  EXPECT_EQ(player.month, 1);
  EXPECT_EQ(player.hour, 0);
  EXPECT_EQ(player.minute, 1);

  // The level swap file holds the 18 slots, every map unexplored.
  std::ifstream swap("temp01.$$$", std::ios::binary);
  // Stops here if the file is absent, since the size and content checks below would only repeat
  // that failure.
  ASSERT_TRUE(swap) << "no level swap file";
  const std::vector<char> bytes{std::istreambuf_iterator<char>(swap), {}};
  // 18 x 10201 makes 183618 bytes; the next check wants as many zero bytes as there are bytes, so
  // none may hold anything else.
  EXPECT_EQ(bytes.size(), 18u * 10201u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<long>(bytes.size()));
}

TEST_F(Creation, AStaleSwapFileIsReplaced) {
  // The old file is longer than a new one, 200000 bytes against 183618, and filled with ones.
  // Writing over it without cutting it off would leave 16382 old bytes at the end. The stream is a
  // temporary, so it is closed before creation starts.
  std::ofstream("temp01.$$$", std::ios::binary) << std::string(200000, '\1');
  create("Ida\r" "f" "1" "1" + kAllIntoStrength);
  std::ifstream swap("temp01.$$$", std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(swap), {}};
  EXPECT_EQ(bytes.size(), 18u * 10201u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), static_cast<long>(bytes.size()));
}

TEST_F(Creation, ASwapFileThatCannotBeCreatedEndsTheGame) {
  // A directory under the file's name cannot be opened for writing, whatever rights the user
  // running the test has.
  fs::create_directory("temp01.$$$");
  term_.push_text("Jo\r" "m" "1" "1" + kAllIntoStrength);
  // The statement runs in a child process, so neither the exit nor the redirected output touches
  // the test program. The keys must be queued before it, for the child to inherit them.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads stderr only
        create_character();
      },
      testing::ExitedWithCode(1),
              "Fatal Error: Could not open temp01\\.\\$\\$\\$");
}

// Here weapon and armour are the amounts the item adds, not the totals afterwards.
struct KitCase {
  int link;
  int weapon, armour;
};

TEST(InitialInventory, PutsTheItemIdentifiedAndAddsWeaponsAndProtection) {
  const KitCase cases[] = {
      {1, 4, 0},   // Dagger
      {9, 7, 0},   // Halberd, a polearm
      {5, 5, 0},   // Short_Bow, a missile weapon
      {4, 6, 0},   // Hammer, a blunt weapon
      {6, 0, 3},   // Leather, armour
      {10, 0, 0},  // Wand of Pine
      {8, 0, 0},   // Potion of Healing
  };
  for (const KitCase& c : cases) {
    reset_state();
    // Starting from 1 and 2 instead of 0 tells adding from overwriting: the Dagger must give 1 + 4
    // = 5, and a potion must leave both numbers as they were.
    player.weapon = 1;
    player.armour = 2;
    initial_inventory(7, c.link);
    EXPECT_EQ(player.inv[7].link, c.link);
    EXPECT_EQ(player.inv[7].level, -1);
    EXPECT_EQ(player.weapon, 1 + c.weapon) << "link " << c.link;
    EXPECT_EQ(player.armour, 2 + c.armour) << "link " << c.link;
  }
}

TEST(InitialInventory, ALinkThatNamesNoItemLeavesTheSlotEmpty) {
  reset_state();
  initial_inventory(5, 1);
  // The dagger already fills slot 5, so the unknown link has to clear the slot, not just leave it
  // alone. The weapon total keeps the dagger's 4.
  initial_inventory(5, 987654);
  EXPECT_EQ(player.inv[5].type, 0);
  EXPECT_EQ(player.weapon, 4) << "only the dagger counted";
  // Slots 0 and 20 are refused: the sword of link 2 would otherwise raise the weapon total from 4
  // to 10.
  initial_inventory(0, 2);
  initial_inventory(20, 2);
  EXPECT_EQ(player.inv[0].type, 0);
  EXPECT_EQ(player.weapon, 4);
}

}  // namespace
