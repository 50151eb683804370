// The item's data card on the headless terminal, and the words of bonus codes.
#include "items/item_card.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "item_fixture.h"
#include "items/inventory.h"
#include "items/item_record.h"

namespace {

// Draws data cards on the headless terminal and reads them back as text. Keys are queued before
// the drawing call, because the card waits for Enter or Escape before it returns. The small
// builders make identified items whose expected lines stand in one table; the remaining tests
// cover unidentified, empty and damaged items and the card opened from the inventory. Rows are
// named from 1 here but the terminal counts from 0, hence the row - 1 in the helpers.
constexpr char kEnter = 13;
constexpr char kEsc = 27;

using ItemCard = ItemScreenTest;

// The whole card's width of a row (1..25), frame included.
std::string card_row(const HeadlessTerminal& term, int row) {
  return term.row_text(row - 1).substr(19, 34);
}

// The text inside the frame of a row, from column 22, trailing blanks cut.
std::string card_text(const HeadlessTerminal& term, int row) {
  std::string text = term.row_text(row - 1).substr(21, 31);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text goes
  // and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A code is kind * 100 + amount, split by division and remainder: 720 is kind 7, amount 20. Kinds
// without words, such as 21 and 0, show the bare amount, and the remainder keeps its sign, so -205
// gives -5.
TEST(AttributeName, KindWordsAndAmount) {
  const struct {
    int code;
    const char* words;
  } cases[] = {
      {105, "Strength +5"},   {720, "Mana +20"},        {2012, "Crit +12"},
      {1416, "All Stats +16"}, {2103, "3"},             {3, "3"},
      {-205, "-5"},           {INT_MAX, "47"},          {1799, "Health/Mana +99"},
  };
  for (const auto& c : cases) {
    char buffer[40];
    EXPECT_STREQ(get_attribute_name(buffer, sizeof buffer, c.code), c.words) << c.code;
  }
  char small[6];
  // Six bytes hold five characters and the terminator; the rest of the text is dropped.
  EXPECT_STREQ(get_attribute_name(small, sizeof small, 105), "Stren");
}

TEST_F(ItemCard, UnidentifiedPotionShowsOnlyNameTypeAndUnknown) {
  Item potion = make_item("Potion of Healing", kPotion, 9000);
  potion.cost = 30;
  keys("x ");
  keys(std::string(1, kEsc));
  data_card(potion);
  EXPECT_EQ(card_row(term, 5), "+--------------------------------+");
  EXPECT_EQ(card_text(term, 6), "Potion");
  EXPECT_EQ(term.color_at(21, 5), 3);
  EXPECT_EQ(card_text(term, 7), "Potion                 Unknown");
  // Blank rows here mean that even the cost of 30 stays hidden.
  for (int row = 8; row <= 17; ++row) EXPECT_EQ(card_row(term, row), "|                                |") << row;
  EXPECT_EQ(card_row(term, 18), "+--------------------------------+");
  EXPECT_EQ(term.keys_left(), 0u);  // the two other keys left the card standing
}

struct CardCase {
  const char* what;
  Item item;
  const char* rows[11];  // rows 7 to 17, each from column 21
};

// A negative level marks an item as identified; make_item leaves it at 3.
Item identified(Item item) {
  item.level = -1;
  return item;
}

Item sword() {
  Item item = identified(make_item("Short_Sword", kEdgeWeapon, 300));
  item.power = 12;
  item.cost = 128;
  return item;
}

Item ring() {
  Item item = identified(make_item("Ring of Stars", kRing, 40));
  item.socket_count = 1;
  item.enchant_count = 1;
  item.enchantments[0] = 720;
  item.cost = 900;
  return item;
}

Item scroll() {
  Item item = identified(make_item("Scroll of Sight", kScroll, 3000));
  item.effect_class = kSpecialEffect;
  item.effect_number = 12;
  return item;
}

// Power is 6 either way, but the card of a blunt weapon gets its damage line for kAttack and not
// for kNoEffect.
Item hammer(int effect_class) {
  Item item = identified(make_item("Hammer", kBluntWeapon, 10000));
  item.power = 6;
  item.effect_class = static_cast<unsigned char>(effect_class);
  item.effect_number = 1;
  return item;
}

Item rolled_helm() {
  Item item = identified(make_item("Opal Helm of the Red Wolf", kHelm, 5));
  item.power = 4;
  item.effect_class = kIntrinsic;
  item.effect_number = 21;
  item.socket_count = 2;
  // sockets[0] stays 0 and shows as (), this one shows as (Mana Regen +3), and both come before
  // the enchantments on the card.
  item.sockets[1] = 1303;
  item.enchant_count = 2;
  item.enchantments[0] = 105;
  item.enchantments[1] = 1302;
  item.cost = 7600;
  return item;
}

TEST_F(ItemCard, IdentifiedItemsShowWhatTheyDo) {
  const CardCase cases[] = {
      {"sword", sword(),
       {"Edge Weapon               Rare", "Damage: 12", "", "", "", "", "", "", "", "",
        "Base Value: 128 gold"}},
      {"ring", ring(),
       {"Ring                 Very Rare", "()", "Mana +20", "", "", "", "", "", "", "",
        "Base Value: 900 gold"}},
      {"scroll", scroll(),
       {"Scroll                  Common", "Effect: Identification", "", "", "", "", "", "",
        "", "", "Base Value: 0 gold"}},
      {"blunt", hammer(kNoEffect),
       {"Blunt Weapon            Common", "", "", "", "", "", "", "", "", "",
        "Base Value: 0 gold"}},
      {"blunt attack", hammer(kAttack),
       {"Blunt Weapon            Common", "Damage: 6", "", "", "", "", "", "", "", "",
        "Base Value: 0 gold"}},
      {"rolled helm", rolled_helm(),
       {"Helm                Ultra Rare", "Protection: 4", "Detect Up", "()",
        "(Mana Regen +3)", "Strength +5", "Mana Regen +2", "", "", "",
        "Base Value: 7600 gold"}},
  };
  for (const CardCase& c : cases) {
    keys(std::string(1, kEnter));
    data_card(c.item);
    for (int row = 7; row <= 17; ++row)
      EXPECT_EQ(card_text(term, row), c.rows[row - 7]) << c.what << " row " << row;
  }
}

TEST_F(ItemCard, EmptyItemDrawsNothingAndReadsNoKey) {
  keys("z");
  data_card(Item{});
  EXPECT_EQ(term.keys_left(), 1u);
  EXPECT_EQ(term.row_text(4).find_first_not_of(' '), std::string::npos);
}

// A damaged save: a name filling its field, codes and counts out of range,
// a huge value. Everything stays inside the frame.
TEST_F(ItemCard, DamagedRecordStaysInsideTheFrame) {
  Item wild = identified(make_item("", kRing, INT_MIN));
  // The fill covers the last byte too, so the name has no terminator to stop a reader.
  std::memset(wild.name, 'W', sizeof wild.name);
  wild.socket_count = 99;
  wild.sockets[0] = INT_MIN;
  wild.enchant_count = -4;
  wild.effect_class = kIntrinsic;
  wild.effect_number = 9999;
  wild.cost = 1e300;
  keys(std::string(1, kEnter));
  data_card(wild);
  for (int row = 6; row <= 17; ++row) {
    // Index 52 is the right bar and 53 the first column outside it; uncut text, such as the 301
    // digits of 1e300, would overwrite both.
    EXPECT_EQ(term.char_at(52, row - 1), '|') << row;
    EXPECT_EQ(term.char_at(53, row - 1), ' ') << row;
  }
  EXPECT_EQ(card_text(term, 7), "Ring                    Common");
}

TEST_F(ItemCard, InventoryKeyShowsTheCardOfTheCursorRow) {
  player.inv[2] = sword();
  keys("b");  // the cursor to the right hand
  keys("I");
  keys(std::string(1, kEsc));
  keys("Q");
  Item selection{};
  inventory(nullptr, selection);
  // The screen is drawn again after the card: the card's frame is gone.
  EXPECT_EQ(term.row_text(4).substr(0, 30), "->  b) Right Hand     : Short ");
  // The card's name row lay over this one from index 19 on, so the label's colon at 22 shows again
  // because of the redraw.
  EXPECT_EQ(term.row_text(5).substr(0, 23), "    c) Left Shoulder  :");
  EXPECT_EQ(term.keys_left(), 0u);
}

}  // namespace
