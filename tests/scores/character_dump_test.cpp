// The character dump: what it tells of a small character, the names it is
// written under, and that it never overwrites anything.
#include "scores/character_dump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "data/item_codes.h"
#include "data/last_harm.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/random.h"
#include "score_folder.h"
#include "ui/prompts.h"

namespace {

// 18 December 2026, 21:40:05 in UTC.
constexpr std::time_t kWhen = 1797630005;
// The blank in the name becomes an underscore, then kWhen follows as date and time. The first
// choice carries no number; later ones end in -2, -3 and so on.
constexpr char kFirstName[] = "Alys_Vey-20261218-214005.txt";

// Fields not set here stay 0, and snprintf cuts a name that is too long.
Item item(const char* name, int type, int level, int plus) {
  Item it{};
  std::snprintf(it.name, sizeof it.name, "%s", name);
  it.type = type;
  it.level = level;
  it.plus = plus;
  it.charges = -1;
  return it;
}

// A character with something in each section of the dump, so that a test can look for a value or
// take it away. The time zone is fixed to UTC because the date and time in kFirstName hold for
// that zone.
class CharacterDump : public ScoreFolder {
 protected:
  void SetUp() override {
    ScoreFolder::SetUp();
    // Copied into a string before setenv, which may free or overwrite the text getenv points to.
    if (const char* tz = std::getenv("TZ")) old_tz_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
    write_no_character_dumps(false);
    set_player("Alys Vey", 6, 250, 3);
    player.sex = 'F';
    player.hp = -3;
    // Must not be 0: a death at zero health is told as hunger, whatever the harm.
    player.health = 60;
    player.dlevel = 2;
    std::snprintf(player.place_name, sizeof player.place_name, "Radon Valley");
    std::snprintf(player.spell_key[1], sizeof player.spell_key[1], "Light");
    player.inv[2] = item("Short_Sword", kEdgeWeapon, -1, 2);
    // The name holds both forms: the dump must stop at Blue Potion until the kind is known.
    player.pack[3] = item("Blue_Potion of Healing", kPotion, 1, 0);
    stats.monsters_killed = 7;
    // Three hits and one miss make four blows: 3/4 gives 75%, 1/4 gives 25%, and the one crit is
    // set against the three hits, 33%.
    stats.total_hits = 3;
    stats.total_misses = 1;
    stats.total_crits = 1;
    // An index into trophies; trophy_count tells how many of these places are in use.
    stats.trophy[0] = 0;
    stats.trophy_count = 1;
    player.quest[0] = 'Y';
    set_random_seed(4242);
    store_message("The giant rat bites you.", 12);
    note_harm("Giant_Rat");
  }
  void TearDown() override {
    if (old_tz_.empty()) unsetenv("TZ");
    else setenv("TZ", old_tz_.c_str(), 1);
    tzset();
    ScoreFolder::TearDown();
  }

 private:
  std::string old_tz_;
};
// A labelled line of the dump: the label in a column of 24, then the value.
std::string line(const std::string& label, const std::string& value) {
  // Two blanks, 24 columns and one blank put the value after 27 characters; a label over 24 would
  // push it right.
  char text[200];
  std::snprintf(text, sizeof text, "  %-24s %s\n", label.c_str(), value.c_str());
  return text;
}

// A table text is not relied on to have a closing zero within its field, so strnlen stops at size.
std::string table_text(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

TEST_F(CharacterDump, TellsWhatTheScreensShowOfTheCharacter) {
  // 3725 seconds are 3600 + 2 * 60 + 5, told below as 0D 1H 2M 5S.
  const std::string dump = character_dump_text(kEndedByDeath, 3725);
  const std::string expected[] = {
      line("How it ended:", "Killed by Giant Rat."),
      line("Where:", "Radon Valley, dungeon level 2"),
      line("Seed of the run:", "4242"),
      line("Name:", "Alys Vey"),
      line("Sex:", "Female"),
      line("Class:", "Mage"),
      line("Level:", "3"),
      line("C Hp:", "-3"),
      "  F1 - Light\n",
      line("Monsters Killed:", "7"),
      line("Time Played:", "0D 1H 2M 5S"),
      line("Total Hits:", "3 ( 75%)"),
      line("Total Crits:", "1 ( 33%)"),
      line("Total Misses:", "1 ( 25%)"),
      line("Commons Picked Up:", "0 ( 0.00%)"),
      line("b) Right Hand:", "Short Sword +2"),
      line("3.", "Blue Potion"),
      line(table_text(trophies[0].name, sizeof trophies[0].name),
           table_text(trophies[0].description, sizeof trophies[0].description)),
      line("Completed:", table_text(links[0].name, sizeof links[0].name)),
      "  The giant rat bites you.\n",
  };
  for (const std::string& text : expected) EXPECT_NE(dump.find(text), std::string::npos) << text << dump;
  // The potion is not known yet: the dump tells no more than the pack does.
  EXPECT_EQ(dump.find("Potion of"), std::string::npos) << dump;
  // Empty slots and empty spell keys are left out.
  EXPECT_EQ(dump.find("a) Left Hand"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("F2 -"), std::string::npos) << dump;

  std::size_t previous = 0;
  for (const char* section : {"\nCharacter\n", "\nSkills\n", "\nStatistics\n", "\nEquipment\n", "\nPack\n",
                              "\nTrophies\n", "\nQuests\n", "\nLast messages\n"}) {
    const std::size_t at = dump.find(section);
    // Stops here when one is missing, since npos as previous would make the later sections look
    // out of order too.
    ASSERT_NE(at, std::string::npos) << section;
    EXPECT_GT(at, previous) << section << " is out of order";
    previous = at;
  }
}

// Zero health comes before the noted harm, and the harm counts for nothing when the ending is not
// a death.
TEST_F(CharacterDump, SaysHowTheGameEnded) {
  struct Case {
    char ending;
    int health;
    const char* harm;
    const char* told;
  } const cases[] = {
      {kEndedByDeath, 60, "Giant_Rat", "Killed by Giant Rat."},
      {kEndedByDeath, 60, "poison", "Killed by poison."},
      {kEndedByDeath, 60, "", "Died of wounds."},
      {kEndedByDeath, 0, "Giant_Rat", "Died of hunger."},
      {kEndedByQuitting, 60, "Giant_Rat", "Gave up the quest."},
      {kEndedByWinning, 80, "Giant_Rat", "Won the quest: Eshter is dead and the Gateway shines again."},
  };
  for (const Case& c : cases) {
    player.health = static_cast<byte>(c.health);
    // The length goes along, so the empty text wipes out the harm noted before it and leaves plain
    // wounds.
    note_harm(c.harm, std::strlen(c.harm));
    EXPECT_NE(character_dump_text(c.ending, 0).find(line("How it ended:", c.told)), std::string::npos) << c.told;
  }
}

TEST_F(CharacterDump, EmptyPlacesAreSaidSo) {
  player.inv[2] = Item{};
  player.pack[3] = Item{};
  player.spell_key[1][0] = '\0';
  // trophy[0] keeps its 0, which is also a real trophy's number; the count alone says there is
  // none.
  stats.trophy_count = 0;
  player.quest[0] = 'N';
  const std::string dump = character_dump_text(kEndedByQuitting, 0);
  for (const char* text : {"Equipment\n---------\n  nothing worn or held\n", "Pack\n----\n  empty\n",
                           "Spell keys\n----------\n  none\n", "Trophies\n--------\n  none\n",
                           "  no quest completed\n"})
    EXPECT_NE(dump.find(text), std::string::npos) << text << dump;
}

// Dots, slashes and blanks each become an underscore, so ../x turns into ___x and cannot leave the
// folder. A name with no usable character falls back to hero, and number 1 adds no suffix.
TEST_F(CharacterDump, FileNamesAreMadeSafeAndNumbered) {
  EXPECT_EQ(dump_file_name("Alys Vey", kWhen, 1), kFirstName);
  EXPECT_EQ(dump_file_name("Alys Vey", kWhen, 3), "Alys_Vey-20261218-214005-3.txt");
  EXPECT_EQ(dump_file_name("../x", kWhen, 1), "___x-20261218-214005.txt");
  EXPECT_EQ(dump_file_name("/", kWhen, 1), "hero-20261218-214005.txt");
}

TEST_F(CharacterDump, IsWrittenAndSaidOnTheClosingScreens) {
  const DumpResult result = write_character_dump(kEndedByDeath, 3725, kWhen);
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.path, kFirstName);
  EXPECT_EQ(contents(kFirstName), character_dump_text(kEndedByDeath, 3725));
  EXPECT_EQ(character_dump_notice(), std::string("Character dump written to ") + kFirstName);
}

TEST_F(CharacterDump, ATakenNameGetsAnotherAndNothingIsOverwritten) {
  write(kFirstName, "an older story");
  // A link to nothing: a plain existence check follows it and calls the name free, yet it must
  // count as taken.
  std::filesystem::create_symlink("elsewhere.txt", "Alys_Vey-20261218-214005-2.txt");
  const DumpResult result = write_character_dump(kEndedByDeath, 0, kWhen);
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.path, "Alys_Vey-20261218-214005-3.txt");
  EXPECT_EQ(contents(kFirstName), "an older story");
  EXPECT_FALSE(std::filesystem::exists("elsewhere.txt")) << "the link was followed";
  EXPECT_NE(contents(result.path).find("Alys Vey"), std::string::npos);
}

TEST_F(CharacterDump, WhenEveryNameIsTakenNoneIsWrittenAndTheScreensSaySo) {
  write(kFirstName, "1");
  // With kFirstName as number 1, this fills the names up to 99, the last one tried.
  for (int n = 2; n <= 99; ++n) write(dump_file_name("Alys Vey", kWhen, n), std::to_string(n));
  const DumpResult result = write_character_dump(kEndedByDeath, 0, kWhen);
  EXPECT_FALSE(result.written);
  EXPECT_EQ(character_dump_notice(), "No character dump was written: every name for it is taken");
  EXPECT_EQ(contents(kFirstName), "1");
  EXPECT_EQ(contents(dump_file_name("Alys Vey", kWhen, 99)), "99");
  EXPECT_FALSE(std::filesystem::exists(dump_file_name("Alys Vey", kWhen, 100)));
}

TEST_F(CharacterDump, AScriptedRunWritesNone) {
  write_no_character_dumps(true);
  const DumpResult result = write_character_dump(kEndedByDeath, 0, kWhen);
  write_no_character_dumps(false);
  EXPECT_FALSE(result.written);
  EXPECT_TRUE(character_dump_notice().empty());
  EXPECT_FALSE(std::filesystem::exists(kFirstName));
}


}  // namespace
