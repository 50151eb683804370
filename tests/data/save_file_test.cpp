/*
 * Checks saving and loading from end to end: the layout, the accepted versions, the refusal of
 * damaged files, the names, the prompt, the save made on a hang-up, and resuming through the game
 * binary. The fixture builds one game in the globals player and stats and in the swap file, and
 * keeps copies of all three. A typical test writes a save, empties the game with forget_game,
 * loads, and compares with the copies. A hang-up save ends the run, so those tests must take the
 * swap lock and make a new swap file before they load.
 */
#include "data/save_file.h"
#include "ui/save_prompt.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "data/globals.h"
#include "data/state.h"
#include "game/command_line.h"
#include "frame/console.h"
#include "frame/terminal_headless.h"
#include "game_folder.h"

namespace {

// A small game in a fresh folder: a character on the overland of region 3,
// a dagger carried, a few statistics, and explored cells in two swap slots.
class SaveFileTest : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    ready_ayla_moon(12, 80);
    player.gold = 1234.5;
    // The version test relies on these two values: a file that kept levels turns the 3 of skill 16
    // into 300,000, while the other versions leave it at 3.
    player.skill[1] = 200000;
    player.skill[16] = 3;
    player.inv[1].type = 21;
    player.inv[1].link = 1;
    std::strcpy(player.inv[1].name, "Dagger");
    player.seen[40][61] = 1;
    player.time_played = 3600;
    stats.monsters_killed = 17;
    stats.trophy_count = 2;
    ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    create_swap_file();
    SeenGrid seen{};
    seen[1][2] = 1;
    ASSERT_TRUE(write_swap_slot(1, seen));
    // The grid is reused, so slot 17 holds both marks and slot 1 only the first. The two slots
    // differ, and a mix-up between them would show.
    seen[99][100] = 1;
    ASSERT_TRUE(write_swap_slot(17, seen));
    // The copies come last, when the character, the statistics and both slots are in place.
    saved_player_ = std::make_unique<Player>(player);
    saved_stats_ = stats;
    swap_before_ = contents(kSwapFileName);
  }

  void TearDown() override {
    reset_state();  // leave no game behind for the tests that follow
    GameFolderTest::TearDown();
  }

  // The file a save of the fixture's game gives, with another version text
  // and, when `with_stats` is false, without its statistics.
  std::string save_bytes(const char* version = kSaveVersion, bool with_stats = true) {
    // Putting the fixture's game back first makes the bytes independent of what the test did
    // before. It also means that the running game is the saved one again after this call.
    player = *saved_player_;
    stats = saved_stats_;
    EXPECT_TRUE(write_save_file("model.sav"));
    std::string bytes = contents("model.sav");
    std::filesystem::remove("model.sav");
    // The whole header is cleared before the version is copied in, so a short text leaves no
    // remains of a longer one and is followed by zeros. The text must be shorter than the header.
    std::memset(bytes.data(), 0, kSaveHeaderSize);
    std::memcpy(bytes.data(), version, std::strlen(version));
    // The statistics are the last part of the file, so cutting at their offset removes them and
    // nothing else.
    if (!with_stats) bytes.resize(kSaveStatsOffset);
    return bytes;
  }
  // Empties the running game, as a fresh program would start.
  void forget_game() {
    // Memory and swap file are both emptied, so whatever a test finds after a load must have come
    // from the save.
    reset_state();
    create_swap_file();
  }
  // Comparing the raw bytes covers the whole record without naming its fields.
  bool player_is_saved_one() const { return std::memcmp(&player, saved_player_.get(), sizeof player) == 0; }

  std::unique_ptr<Player> saved_player_;
  Stats saved_stats_{};
  std::string swap_before_;
};

TEST_F(SaveFileTest, LayoutIsByteExact) {
  ASSERT_TRUE(write_save_file("ab.sav"));
  const std::string bytes = contents("ab.sav");
  // 20 bytes of header, 775,648 of character, 17 slots of 10,201 (173,417 in all) and 2,044 of
  // statistics add up to 951,129. A field added to either record changes this sum and breaks older
  // saves.
  ASSERT_EQ(bytes.size(), 951129u);
  EXPECT_EQ(bytes.substr(0, 20), std::string("v5.7.0") + std::string(14, '\0'));
  EXPECT_EQ(std::memcmp(bytes.data() + 20, &player, sizeof player), 0);
  // The swap file is compared from byte 10,201 on: its slot 0 is not saved, and slots 1 to 17 are.
  EXPECT_EQ(bytes.substr(775668, 17 * 10201), swap_before_.substr(10201));
  EXPECT_EQ(std::memcmp(bytes.data() + 949085, &stats, sizeof stats), 0);
}

TEST_F(SaveFileTest, LoadGivesBackTheSameGameAndDeletesTheSave) {
  ASSERT_TRUE(write_save_file("ab.sav"));
  forget_game();
  const LoadResult result = load_save_file("ab");
  ASSERT_TRUE(result.ok) << result.fatal_text;
  EXPECT_TRUE(player_is_saved_one());
  EXPECT_EQ(std::memcmp(&stats, &saved_stats_, sizeof stats), 0);
  EXPECT_EQ(contents(kSwapFileName), swap_before_);
  EXPECT_FALSE(std::filesystem::exists("ab.sav"));

  // The first load used the save up, so the same name cannot be resumed twice.
  const LoadResult again = load_save_file("ab");
  EXPECT_FALSE(again.ok);
  EXPECT_EQ(again.fatal_text, "Could not open ab.sav");
}

TEST_F(SaveFileTest, EachAcceptedVersionHasItsTreatment) {
  struct Case {
    const char* version;
    bool with_stats;
    int skill1, skill16;
    int monsters_killed;
    int stored_skill1;  // written over skill 1 in the file; 0 leaves it
  } cases[] = {
      {"v5.7.0", true, 200000, 3, 17, 0},
      {"v5.6.0", true, 200000, 3, 17, 0},
      {"v5.4.0", true, 200000, 3, 17, 0},
      // That version kept skill levels: a level 3 becomes 300,000 points.
      {"v5.5.0", true, 200000, 300000, 17, 2},
      {"v5.2.2(HC)", false, 200000, 3, 0, 0},
  };
  for (const Case& c : cases) {
    std::string bytes = save_bytes(c.version, c.with_stats);
    // Entry 1 lies one int past the start of skill. For v5.5.0 a level of 2 is stored there and
    // must load as 200,000.
    if (c.stored_skill1 != 0)
      std::memcpy(bytes.data() + kSaveHeaderSize + offsetof(Player, skill) + sizeof(int), &c.stored_skill1, sizeof(int));
    write("old.sav", bytes);
    forget_game();
    // A leftover that the load has to overwrite, with 17 from the file or with 0 when the file has
    // no statistics. Without it the 0 could pass by accident.
    stats.monsters_killed = 99;
    const LoadResult result = load_save_file("old");
    ASSERT_TRUE(result.ok) << c.version << ": " << result.fatal_text;
    EXPECT_EQ(player.skill[1], c.skill1) << c.version;
    EXPECT_EQ(player.skill[16], c.skill16) << c.version;
    EXPECT_EQ(stats.monsters_killed, c.monsters_killed) << c.version;
    if (!c.with_stats) {
      EXPECT_EQ(stats.trophy_count, 0) << c.version;
    }
    EXPECT_EQ(std::string(player.name), "Ayla Moon") << c.version;
    EXPECT_EQ(contents(kSwapFileName), swap_before_) << c.version;
    EXPECT_FALSE(std::filesystem::exists("old.sav")) << c.version;
  }
}

TEST_F(SaveFileTest, DamagedOrUnknownFilesAreRefusedAndKept) {
  const std::string good = save_bytes();
  std::string no_nul = good;
  // A header filled to its last byte has no end to its text, so the version must be read without
  // running past the header.
  std::memset(no_nul.data(), 'v', kSaveHeaderSize);
  std::string flipped_version = good;
  flipped_version[3] ^= 0x04;  // "v5.3.0"
  std::string flipped_class = good;
  // Class 4 becomes 4 + 64 = 68.
  flipped_class[kSaveHeaderSize + offsetof(Player, class_id)] ^= 0x40;
  std::string flipped_region = good;
  // Byte 3 is the highest of the number and 0x80 its sign bit, so region 3 turns into a large
  // negative value.
  flipped_region[kSaveHeaderSize + offsetof(Player, land_map) + 3] ^= 0x80;
  std::string fast_group = good;
  // map_mon has rows of 61 creatures, so the record at 61 x 1 + 59 is map_mon[1][59]. Bit 0x02 of
  // the top byte adds 2 to the power 25, which is 33,554,432.
  const std::size_t speed_at = kSaveHeaderSize + offsetof(Player, map_mon) +
                               sizeof(Creature) * (61 * 1 + 59) + offsetof(Creature, speed);
  fast_group[speed_at + 3] ^= 0x02;  // 33 million steps a turn
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"empty", "", "is damaged (it is only 0 bytes long)"},
      {"header cut short", good.substr(0, 10), "is damaged (it is only 10 bytes long)"},
      {"one byte short", good.substr(0, good.size() - 1), "it is 951128 bytes long, not 951129"},
      {"stats missing", good.substr(0, kSaveStatsOffset), "it is 949085 bytes long, not 951129"},
      {"one byte over", good + "x", "longer than 951129 bytes"},
      {"old layout with stats", save_bytes("v5.2.2(HC)"), "it is 951129 bytes long, not 949085"},
      {"unknown version", save_bytes("v5.8.0"), "Incorrect version in save file, aborting."},
      {"version goes on", save_bytes("v5.7.0b"), "Incorrect version in save file, aborting."},
      {"version stops short", save_bytes("v5.7"), "Incorrect version in save file, aborting."},
      {"no end to the version", no_nul, "Incorrect version in save file, aborting."},
      {"bit flipped in the version", flipped_version, "Incorrect version in save file, aborting."},
      {"bit flipped in the class", flipped_class, "its class is out of range"},
      {"bit flipped in the region", flipped_region, "its region is out of range"},
      {"bit flipped in a group's speed", fast_group, "a creature's speed is out of range"},
  };
  for (const Case& c : cases) {
    write("bad.sav", c.bytes);
    // The load must finish its checks before it changes anything: the file, the running game and
    // the swap file are all compared with their earlier state below.
    const LoadResult result = load_save_file("bad");
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.fatal_text.find(c.message), std::string::npos) << c.what << ": " << result.fatal_text;
    EXPECT_EQ(contents("bad.sav"), c.bytes) << c.what << ": the file must be kept as it was";
    EXPECT_TRUE(player_is_saved_one()) << c.what << ": the running game must not change";
    EXPECT_EQ(contents(kSwapFileName), swap_before_) << c.what;
  }
}

TEST_F(SaveFileTest, TextsWithoutTheirEndAreEndedOnLoad) {
  std::string bytes = save_bytes();
  // Filling the field to its last byte leaves no terminator, and reading such a name would run on
  // into the next field. The load has to put an end inside it.
  std::memset(bytes.data() + kSaveHeaderSize + offsetof(Player, name), 'A', sizeof player.name);
  const std::size_t dagger_name = kSaveHeaderSize + offsetof(Player, inv) + sizeof(Item) + offsetof(Item, name);
  std::memset(bytes.data() + dagger_name, 'B', sizeof(Item::name));
  write("long.sav", bytes);
  ASSERT_TRUE(load_save_file("long").ok);
  EXPECT_EQ(std::string(player.name), std::string(20, 'A'));
  EXPECT_EQ(std::string(player.inv[1].name), std::string(35, 'B'));
}

TEST_F(SaveFileTest, LinksFollowTheLastTemplateOfTheSameNameUpToTheEndMarker) {
  Item templates[5] = {};
  // Lantern appears twice, so the later link 8 must win over 5. The second Rope comes after the
  // row of type 999, so its 77 must not be used and 6 stands.
  const struct {
    const char* name;
    int type, link;
  } rows[] = {{"Lantern", 7, 5}, {"Rope", 7, 6}, {"Lantern", 7, 8}, {"End", 999, 0}, {"Rope", 7, 77}};
  for (int i = 0; i < 5; ++i) {
    std::strcpy(templates[i].name, rows[i].name);
    templates[i].type = rows[i].type;
    templates[i].link = rows[i].link;
  }
  reset_state();
  // A link of -1 occurs in none of the templates, so an item that was left alone can be
  // recognised.
  auto carry = [](Item& item, const char* name, int type) {
    std::strcpy(item.name, name);
    item.type = type;
    item.link = -1;
  };
  carry(player.inv[1], "Lantern", 7);
  carry(player.inv[19], "Rope", 7);
  carry(player.pack[0], "Lantern", 7);
  carry(player.pack[32], "Unknown", 7);
  carry(player.inv[0], "Lantern", 7);   // the exchange spare is not carried
  carry(player.floor[1], "Lantern", 7); // lying on the ground
  carry(player.pack[5], "Lantern", 0);  // an empty record
  refresh_links(templates, 5);
  EXPECT_EQ(player.inv[1].link, 8);
  EXPECT_EQ(player.inv[19].link, 6) << "templates after the end marker are not read";
  EXPECT_EQ(player.pack[0].link, 8);
  EXPECT_EQ(player.pack[32].link, -1);
  EXPECT_EQ(player.inv[0].link, -1);
  EXPECT_EQ(player.floor[1].link, -1);
  EXPECT_EQ(player.pack[5].link, -1);
}

TEST(SaveNames, LettersDigitsDashAndUnderscoreOnly) {
  // The limits are tested from both sides: 2 characters pass and 1 does not, 75 pass and 76 do
  // not. Dots and slashes are refused, so a name can neither leave the folder nor bring its own
  // extension.
  struct Case {
    std::string name;
    bool accepted;
  } cases[] = {
      {"ab", true},         {"Hero_2-b", true},        {std::string(75, 'x'), true},
      {"a", false},         {"", false},               {std::string(76, 'x'), false},
      {"../ab", false},     {"sub/ab", false},         {"ab.sav", false},
      {"two words", false}, {"caf\xc3\xa9", false},    {"-ab", true},
  };
  for (const Case& c : cases) {
    // nullptr means that nothing is wrong with the name.
    EXPECT_EQ(save_name_problem(c.name, kMaxTypedSaveName) == nullptr, c.accepted) << '"' << c.name << '"';
  }
  // The command line refuses the same names, with its own longer limit.
  for (const char* name : {"../ab", "a", "x/y", "a b"}) {
    const char* argv[] = {"lumivar", name};
    EXPECT_FALSE(parse_command_line(2, argv).error.empty()) << name;
  }
  // 91 characters are too many for the prompt, whose limit is 75, but still fit the command line.
  const std::string long_name(91, 'z');
  const char* argv[] = {"lumivar", long_name.c_str()};
  EXPECT_TRUE(parse_command_line(2, argv).error.empty());
}

// Adds a terminal without a screen, so that save() can be driven by typed keys and its rows read
// back.
class SavePromptTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    reset_console();
    set_terminal(&term_);
  }
  void TearDown() override {
    // The terminal is a member of the fixture, so the global pointer to it is dropped before the
    // object goes away.
    set_terminal(nullptr);
    SaveFileTest::TearDown();
  }
  HeadlessTerminal term_;
};

// Why a name is refused is told on the prompt's row and read before the
// name is asked again, so nothing is left over the map below it.
TEST_F(SavePromptTest, RefusedNamesAreAskedAgain) {
  // After the refusal the prompt waits for a key. None is left, so the call throws and the message
  // is still on the screen to be read.
  term_.push_text("x\r");
  EXPECT_THROW(save(), HeadlessTerminal::KeysExhausted);
  EXPECT_EQ(term_.row_text(0).substr(0, 53), "A save name needs at least 2 characters. Press a key.");
  EXPECT_EQ(term_.color_at(0, 0), 12);
  // The space after the first Enter is the key that dismisses the refusal; ab is then the second
  // answer.
  term_.push_text("../evil\r ab\r");
  ASSERT_TRUE(save());
  EXPECT_EQ(term_.row_text(0).substr(0, 39), "Filename to save under (No Extension) ?");
  EXPECT_EQ(term_.color_at(0, 0), 14);
  EXPECT_EQ(term_.row_text(2), std::string(80, ' '));
  EXPECT_EQ(contents("ab.sav").size(), 951129u);
  EXPECT_FALSE(std::filesystem::exists("evil.sav"));
  EXPECT_FALSE(std::filesystem::exists("../evil.sav"));
  EXPECT_EQ(term_.keys_left(), 0u);
}

TEST_F(SavePromptTest, ReadOnlyFolderKeepsTheOldSaveAndSaysSo) {
  write("ab.sav", "the save from before");
  ASSERT_EQ(::chmod(".", 0555), 0);
  // Root may write anywhere, so the save is tried as an ordinary user.
  const pid_t pid = ::fork();
  // The child works on its own copy of the terminal and the game, so its exit status is the way to
  // tell the parent what happened.
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    // The second Enter answers the wait after the failure message.
    term_.push_text("ab\r\r");
    const bool saved = save();
    const std::string told = term_.row_text(2);
    const bool clear = told.find("Could not write ab.sav: Permission denied") != std::string::npos &&
                       told.find("not saved") != std::string::npos;
    ::_exit(saved ? 1 : clear ? 0 : 2);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: claimed a save, 2: no clear message, 3: could not drop root";
  EXPECT_EQ(contents("ab.sav"), "the save from before");
}

TEST_F(SaveFileTest, HangUpSavesUnderAFreeNameMadeFromTheCharacter) {
  // The name made from the character is already taken, so the save must move on to Ayla_Moon-2 and
  // leave this file alone.
  write("Ayla_Moon.sav", "another game of the same name");
  player.seen[10][20] = 1;  // explored on the overland since the region was entered
  arm_termination_save();
  // 1 is the number of the hang-up signal. The function is called directly, so the test process
  // receives no signal and lives on to check the result.
  save_on_termination(1);
  ASSERT_TRUE(std::filesystem::exists("Ayla_Moon-2.sav"));
  EXPECT_EQ(contents("Ayla_Moon.sav"), "another game of the same name");
  EXPECT_FALSE(std::filesystem::exists(kSwapFileName)) << "the run is over";
  // Copied after the save, because saving on a hang-up also adds this run's time to the character.
  const Player before = player;

  // The swap file went away with the run, so the lock and a new file are needed before anything
  // can be loaded.
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  forget_game();
  ASSERT_TRUE(load_save_file("Ayla_Moon-2").ok);
  EXPECT_EQ(std::memcmp(&player, &before, sizeof player), 0);
  SeenGrid region{};
  ASSERT_TRUE(read_swap_slot(3, region));
  EXPECT_EQ(region[10][20], 1) << "the region's explored cells went to its slot";
  EXPECT_EQ(region[40][61], 1);
}

TEST_F(SaveFileTest, AHangUpSaveCountsThisRunsTimeOnce) {
  const int saved_start = start_time;
  start_time = static_cast<int>(std::time(nullptr)) - 90;  // the run began a minute and a half ago
  arm_termination_save();
  save_on_termination(1);
  // start_time is a global, so it is put back before other tests use it.
  start_time = saved_start;
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  forget_game();
  ASSERT_TRUE(load_save_file("Ayla_Moon").ok);
  // 3600 seconds were stored and 90 belong to this run, with 5 more allowed for a slow machine.
  // Counting the run twice would give 3780 and fail.
  EXPECT_GE(player.time_played, 3600 + 90);
  EXPECT_LE(player.time_played, 3600 + 95);
}

TEST_F(SaveFileTest, AHangUpSaveOnTheOverlandKeepsTheTownItLeft) {
  // Left a town of map 14 for region 3: the town flag may still stand.
  SeenGrid town{};
  town[7][7] = 1;
  ASSERT_TRUE(write_swap_slot(14, town));
  player.in_place = 'Y';
  player.place_map = 14;
  player.dlevel = 0;
  // This mark belongs in slot 3. If the town flag alone decided, the region's grid would go to
  // slot 14 and wipe out the mark at [7][7].
  player.seen[12][34] = 1;  // just explored on the overland
  arm_termination_save();
  save_on_termination(1);
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  forget_game();
  ASSERT_TRUE(load_save_file("Ayla_Moon").ok);
  SeenGrid slot{};
  ASSERT_TRUE(read_swap_slot(14, slot));
  EXPECT_EQ(slot[7][7], 1) << "the town's explored cells are kept";
  EXPECT_EQ(slot[12][34], 0) << "the region's cells did not go into the town's slot";
  ASSERT_TRUE(read_swap_slot(3, slot));
  EXPECT_EQ(slot[12][34], 1) << "the region's newest cells are saved";
}

TEST(FreeSaveNames, MadeFromTheCharactersName) {
  // This runs in the current folder, so it expects no save of these names there; a taken name
  // would get a number added.
  EXPECT_EQ(free_save_name("Brannoc"), "Brannoc");
  EXPECT_EQ(free_save_name("Old Tam's boy"), "Old_Tam_s_boy");
  // A name with no usable character left falls back to hero.
  EXPECT_EQ(free_save_name(""), "hero");
  EXPECT_EQ(free_save_name("."), "hero");
}

TEST_F(SaveFileTest, TheGameResumesFromTheCommandLine) {
  ASSERT_TRUE(write_save_file("ab.sav"));
  const std::string saved = contents("ab.sav");
  write("cut.sav", save_bytes().substr(0, 500000));
  // The game binary takes the swap lock in the same folder, so this process has to give it up
  // first.
  release_swap_file();
  EXPECT_EQ(run_game("ab"), 0) << contents("out.txt");
  // A scripted run saves nothing, so it leaves the save it started from.
  EXPECT_EQ(contents("ab.sav"), saved);
  // The second run shows that the first one left both the save and the lock usable.
  EXPECT_EQ(run_game("ab"), 0) << contents("out.txt");
  EXPECT_EQ(run_game("zz"), 1);
  EXPECT_NE(contents("out.txt").find("Fatal Error: Could not open zz.sav"), std::string::npos)
      << contents("out.txt");
  EXPECT_EQ(run_game("cut"), 1);
  EXPECT_NE(contents("out.txt").find("Fatal Error: The save file cut.sav is damaged"), std::string::npos)
      << contents("out.txt");
  EXPECT_EQ(contents("cut.sav").size(), 500000u);
  // The name itself is refused here, with a message of its own instead of a failed open.
  EXPECT_EQ(run_game("../ab"), 1);
  EXPECT_NE(contents("out.txt").find("cannot be a save name"), std::string::npos) << contents("out.txt");
}

// A save name that is a link is not followed: resuming it is refused with
// the reason, and the link and its target stay as they were.
TEST_F(SaveFileTest, ASaveThatIsALinkIsRefused) {
  ASSERT_TRUE(write_save_file("real.sav"));
  const std::string real = contents("real.sav");
  std::filesystem::create_symlink("real.sav", "ab.sav");
  forget_game();
  const LoadResult result = load_save_file("ab");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.fatal_text.find("ab.sav is a link"), std::string::npos) << result.fatal_text;
  EXPECT_TRUE(std::filesystem::is_symlink("ab.sav"));
  EXPECT_EQ(contents("real.sav"), real);
  // The game is put back so that the link is the one reason left for the write to fail.
  player = *saved_player_;
  EXPECT_FALSE(write_save_file("ab.sav")) << "a save is never written through a link";
  EXPECT_EQ(contents("real.sav"), real);
}

}  // namespace
