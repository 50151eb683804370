// The pack screen and packing an item straight from the map.
#include "items/pack.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/prompts.h"
#include "item_fixture.h"
#include "items/item_record.h"

namespace {

// Drives the pack screen with queued keys and packs items lying under the player. unpack returns a
// pointer into player.pack, or nullptr after Escape, and leaves emptying the place to its caller.
// pack_it works on three things together: the map cell, the floor slot that cell names, and a free
// pack place. The message lines and the picked_up counters show what it did.
constexpr char kEnter = 13;
constexpr char kEsc = 27;

using PackScreen = ItemScreenTest;

TEST_F(PackScreen, ShowsBothColumnsAndChoosesByColumnAndLine) {
  player.pack[1] = make_item("Rope", kMiscellaneous);
  player.pack[20] = make_item("Lamp", kMiscellaneous);
  // Three steps down from place 1 reach 4, and crossing to the right column adds 16, which gives
  // 20.
  keys(std::string("222") + "6");
  // Runs when unpack wants a key and none is left, so the screen can be read while still open; the
  // Enter queued here lets unpack finish.
  term.set_exhaustion_handler([this](HeadlessTerminal&) {
    EXPECT_EQ(term.row_text(1).substr(32, 14), "Pack Inventory");
    EXPECT_EQ(term.row_text(3).substr(16, 48),
              "<ESC>Exit, <ENTER>Take Item, <Arrows>Select Item");
    EXPECT_EQ(term.row_text(5).substr(0, 6), "  Rope");
    EXPECT_EQ(term.row_text(8).substr(40, 6), "->Lamp");  // line 3 of the right column
    keys(std::string(1, kEnter));
  });
  EXPECT_EQ(unpack(), &player.pack[20]);
  EXPECT_STREQ(player.pack[20].name, "Lamp");  // the caller empties the place
  EXPECT_EQ(term.screen_text(), std::string(25, '\n'));  // the screen is cleared again
}

TEST_F(PackScreen, LinesWrapEmptyPlacesRefuseAndEscChoosesNothing) {
  player.pack[16] = make_item("Flute", kMiscellaneous);
  player.pack[32] = make_item("Drum", kMiscellaneous);
  keys(std::string(1, kEnter) + "8" + kEnter);  // empty place 1, then up to line 15
  EXPECT_EQ(unpack(), &player.pack[16]);
  // Crossing over from 1 gives 17, and the step up wraps to the column's last place, 32.
  keys(std::string("4<") + kEnter);
  EXPECT_EQ(unpack(), &player.pack[32]);
  keys(std::string(".") + kEsc);
  EXPECT_EQ(unpack(), nullptr);
}

class PackFromMap : public ItemScreenTest {
 protected:
  void SetUp() override {
    // The base resets the game state, so the view has to be set after it.
    ItemScreenTest::SetUp();
    player.view_x = player.view_y = 40;
  }
  void lay(int k, const Item& item) {
    player.floor[k] = item;
    // A cell of 1000 + k says that floor slot k lies there; slot and cell must be set together.
    player.map[50][50] = 1000 + k;
  }
  // The panel pads its lines to its width; the text is what counts here.
  static std::string message(int line) {
    std::string text = messages[line];
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  static std::string newest_message() { return message(kMessageLines - 1); }
};

TEST_F(PackFromMap, PacksTheFloorItemAndCountsItsOwnBands) {
  lay(3, make_item("Crown", kHelm, 5));
  // The 7 is written to the cell once the item has left it.
  pack_it(7);
  EXPECT_STREQ(player.pack[1].name, "Crown");
  EXPECT_EQ(player.pack[1].rarity, 5);  // not marked as counted
  EXPECT_EQ(player.pack[1].level, 3);   // nor identified
  EXPECT_EQ(player.floor[3].type, 0);
  EXPECT_EQ(player.map[50][50], 7);
  EXPECT_EQ(stats.picked_up[4], 1);
  EXPECT_EQ(newest_message(), "Pack contains 1 items");
  EXPECT_EQ(message(kMessageLines - 2), "Packed");

  lay(4, make_item("Crown", kHelm, -5));  // counted before: nowhere now
  pack_it(7);
  EXPECT_STREQ(player.pack[2].name, "Crown");
  EXPECT_EQ(stats.picked_up[4], 1);
}

TEST_F(PackFromMap, FullPackLeavesTheItemLying) {
  for (int place = 1; place <= kPackPlaces; ++place) player.pack[place] = make_item("Rock", 7);
  lay(3, make_item("Crown", kHelm, 5));
  pack_it(7);
  EXPECT_EQ(newest_message(), "Pack full !!!");
  EXPECT_STREQ(player.floor[3].name, "Crown");
  EXPECT_EQ(player.map[50][50], 1003);
  EXPECT_EQ(stats.picked_up[4], 0);
}

TEST_F(PackFromMap, ALoreBookCellStaysAsItIs) {
  player.map[50][50] = 2005;
  pack_it(7);
  EXPECT_EQ(player.map[50][50], 2005);
  EXPECT_EQ(pack_count(), 0);
  EXPECT_EQ(newest_message(), "Read it where it lies.");
}

}  // namespace
