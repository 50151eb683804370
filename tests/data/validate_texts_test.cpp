// The general and lore texts checked against the rules that read them: the
// counts walk to the marker, the random draws need texts for every region,
// the scroll holds eleven lines of thirty characters, the library mirrors the
// letters, and the books of the deep places must be there to be read.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/tables.h"
#include "validation_helpers.h"

namespace {

constexpr int kGen = 162;
constexpr int kLore = 91;

std::string text_of(const TextRecord& r) { return validation::text(r.text); }

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Table {
  const char* name;
  const TextRecord* records;
  int count;
};

std::vector<Table> tables() { return {{"gen", gen, kGen}, {"lore", lore, kLore}}; }

// The lines a text takes on the scroll: a line feed within the first thirty
// characters ends a line; a rest shorter than thirty is the last line; other
// lines end at the last blank among positions 30 down to 1, and with no such
// blank an empty line is drawn and the text goes on from its second character.
int scroll_lines(std::string t) {
  int lines = 0;
  while (!t.empty()) {
    std::size_t feed = t.find('\n');
    if (feed != std::string::npos && feed < 30) t.erase(0, feed + 1);
    else if (t.size() < 30) t.clear();
    else {
      std::size_t blank = t.rfind(' ', 30);
      t.erase(0, blank != std::string::npos && blank >= 1 ? blank + 1 : 1);
    }
    ++lines;
  }
  return lines;
}

// Whole-word search, case ignored, as a player would look for a word.
bool contains_word(const std::string& text, const std::string& word) {
  std::string t = lower(text);
  for (std::size_t at = t.find(word); at != std::string::npos; at = t.find(word, at + 1)) {
    bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
    bool ends = at + word.size() == t.size() || !std::isalpha(static_cast<unsigned char>(t[at + word.size()]));
    if (starts && ends) return true;
  }
  return false;
}

bool any_text_has(const std::string& word) {
  for (const Table& t : tables())
    for (int i = 0; i < t.count; ++i)
      if (contains_word(text_of(t.records[i]), word)) return true;
  return false;
}

TEST(ScrollLines, FollowTheScrollsCuttingRule) {
  EXPECT_EQ(scroll_lines(std::string(29, 'a')), 1);
  EXPECT_EQ(scroll_lines(std::string(12, 'a') + " " + std::string(17, 'b')), 2);
  // With no blank to cut at, each empty line eats one character.
  EXPECT_EQ(scroll_lines(std::string(31, 'a')), 3);
  EXPECT_EQ(scroll_lines("short\nline"), 2);
}

TEST(Texts, TablesHoldTheirCounts) {
  ASSERT_EQ(validation::content_records(gen_records), kGen);
  ASSERT_EQ(validation::content_records(lore_records), kLore);
}

TEST(Texts, TheFirstLoreTextIsThePlaceholder) {
  EXPECT_EQ(text_of(lore[0]), "This message intentionally left blank");
}

// Several effects draw texts of region 0 or of the current region until one
// fits, and the random lore takes regions up to 89: each table needs texts of
// region 0, and every region byte is either a realm or kept out of the draws.
TEST(Texts, RegionBytesLetEveryDrawSucceed) {
  for (const Table& t : tables()) {
    int everywhere = 0;
    for (int i = 0; i < t.count; ++i) {
      int region = t.records[i].region;
      everywhere += region == 0;
      EXPECT_TRUE(region <= 12 || (region >= 90 && region <= 98)) << t.name << " record " << i << " region " << region;
    }
    EXPECT_GE(everywhere, 10) << t.name;
  }
  for (int i = 0; i < kGen; ++i) EXPECT_EQ(gen[i].number, 0) << "gen record " << i;
}

// The scroll has room for eleven lines between its rollers.
TEST(Texts, EveryTextFitsTheScroll) {
  for (const Table& t : tables())
    for (int i = 0; i < t.count; ++i) {
      EXPECT_LE(scroll_lines(text_of(t.records[i])), 11) << validation::label(t.name, i) << " runs off the scroll";
    }
}

// The library mirrors the letters before it shows a text: the six signs
// between the capitals and the small letters become blanks, and the signs
// after 'z' end the text there.
TEST(Texts, TextsSurviveTheLibrarysMirror) {
  for (const Table& t : tables())
    for (int i = 0; i < t.count; ++i)
      for (unsigned char c : text_of(t.records[i])) {
        EXPECT_FALSE(c >= 91 && c <= 96) << t.name << " record " << i << " holds '" << c << "'";
        EXPECT_LT(c, 123) << t.name << " record " << i << " holds character " << int(c);
      }
}

TEST(Texts, SomeLoreDescribesRecipes) {
  int recipes = 0;
  for (int i = 0; i < kLore; ++i) recipes += text_of(lore[i]).rfind("Recipe:", 0) == 0;
  EXPECT_GE(recipes, 3);
}

// An attentive player learns every word of power and every word of the rod
// from the texts; nothing else in the game names them.
TEST(Texts, TeachTheWordsOfPowerAndOfTheRod) {
  const char* words[] = {"mintaal", "laatnim", "ilital",   "latili",   "indral",  "oraclal", "illumina",
                         "auraral", "manatal", "hurar",    "fearaway", "blinkahl", "visorae",
                         "auralal", "litraal", "suraal",   "reahl",    "mala",    "loeer",   "detral", "idahl"};
  for (const char* w : words) EXPECT_TRUE(any_text_has(w)) << "no text teaches '" << w << "'";
}

// Taking a lore book shows every lore text numbered as the book; a book with
// no text, or a text no dungeon's book carries, is a broken quest or a text
// that can only be found by chance.
TEST(Texts, EveryBookHasItsTextsAndEveryBookTextItsDungeon) {
  auto lore_numbered = [](int number) {
    int n = 0;
    for (int i = 0; i < kLore; ++i) n += lore[i].number == number;
    return n;
  };
  for (int q = 3; q <= 60; q += 3) EXPECT_GE(lore_numbered(1000 + q), 1) << "the book of quest " << q;
  for (int k = 0; k < links_records && links[k].region != 99; ++k)
    if (links[k].kind == 11 && links[k].quest_item > 1000 && links[k].quest_item < 2000) {
      EXPECT_GE(lore_numbered(links[k].quest_item), 1) << links[k].name;
    }
  for (int i = 0; i < kLore; ++i) {
    int number = lore[i].number;
    if (number == 0) continue;
    EXPECT_TRUE(number > 1000 && number < 2000) << "lore record " << i << " number " << number << " is no book";
    bool carried = false;
    for (int k = 0; k < links_records && links[k].region != 99; ++k)
      carried |= links[k].kind == 11 && links[k].quest_item == number;
    EXPECT_TRUE(carried) << "lore record " << i << " belongs to book " << number << ", which no dungeon keeps";
  }
}

}  // namespace
