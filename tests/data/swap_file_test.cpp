/*
 * Exercises the swap file, which holds one seen-grid per slot, through direct calls and by running
 * the whole game in the fixture's folder. The direct tests create or fill the file, move slots in
 * and out, and compare raw bytes with the layout, where slot n begins at n times the slot size.
 * The run tests prepare the folder first, then judge the game by its exit code, out.txt and the
 * files left behind.
 */
#include "data/swap_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/save_file.h"
#include "game_folder.h"

namespace {

using SwapFileTest = GameFolderTest;

// The grid must come in by reference: a plain array parameter would decay to a pointer, and sizeof
// would then give the pointer's size.
void fill(SeenGrid& grid, byte value) { std::memset(grid, value, sizeof grid); }

TEST_F(SwapFileTest, CreatedAfreshClearedAndFullSizeOverAStaleFile) {
  // The stale file is longer than a full one (18 slots of 10201 bytes make 183618) and holds no
  // zero byte, so missing truncation or clearing would show.
  write(kSwapFileName, std::string(200000, '\xff'));
  create_swap_file();
  EXPECT_EQ(contents(kSwapFileName), std::string(kSwapFileSize, '\0'));
}

TEST_F(SwapFileTest, SlotsRoundTripAtTheirOffsets) {
  create_swap_file();
  SeenGrid seen;
  fill(seen, 0);
  seen[0][0] = 1;
  seen[3][7] = 2;  // [x][y]: byte 3 x 101 + 7 of the slot
  seen[100][100] = 3;
  ASSERT_TRUE(write_swap_slot(13, seen));

  const std::string raw = contents(kSwapFileName);
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(kSwapFileSize));
  // Slot 13 starts at 13 x 10201 = 132613, so the three marks belong at 132613, 132923 and 142813.
  // Swapping x and y would move the second one.
  const std::size_t slot13 = 13 * kSwapSlotSize;
  EXPECT_EQ(raw[slot13], 1);
  EXPECT_EQ(raw[slot13 + 3 * 101 + 7], 2);
  EXPECT_EQ(raw[slot13 + kSwapSlotSize - 1], 3);
  EXPECT_EQ(raw.find_first_not_of('\0'), slot13) << "nothing before slot 13 changed";
  EXPECT_EQ(raw.find_last_not_of('\0'), slot13 + kSwapSlotSize - 1) << "nothing after slot 13 changed";

  SeenGrid back;
  fill(back, 9);
  ASSERT_TRUE(read_swap_slot(13, back));
  EXPECT_EQ(std::memcmp(back, seen, sizeof seen), 0);
  ASSERT_TRUE(read_swap_slot(12, back));
  SeenGrid zero;
  fill(zero, 0);
  EXPECT_EQ(std::memcmp(back, zero, sizeof zero), 0);
}

TEST_F(SwapFileTest, FilledFromSavedSlotsWithSlotZeroCleared) {
  std::string slots(kStoredSlotsSize, '\0');
  // The saved block has no slot 0, so slot n sits one slot earlier than in the file: slot 17 is at
  // 16 x 10201 here, 17 x 10201 there.
  for (int n = 1; n <= 17; ++n) slots[(n - 1) * kSwapSlotSize] = static_cast<char>(n);
  ASSERT_TRUE(fill_swap_file(reinterpret_cast<const unsigned char*>(slots.data())));
  EXPECT_EQ(contents(kSwapFileName), std::string(kSwapSlotSize, '\0') + slots);
  std::string out(kStoredSlotsSize, 'x');
  ASSERT_TRUE(read_swap_slots(reinterpret_cast<unsigned char*>(out.data())));
  EXPECT_EQ(out, slots);
}

TEST_F(SwapFileTest, SlotsOutsideOneToSeventeenAreRefused) {
  create_swap_file();
  SeenGrid seen;
  fill(seen, 7);
  // 0 and 18 lie just outside the valid range; a write that slipped through would leave sevens in
  // the file.
  for (int slot : {-1, 0, 18, 1000}) {
    EXPECT_FALSE(write_swap_slot(slot, seen)) << slot;
    EXPECT_FALSE(read_swap_slot(slot, seen)) << slot;
  }
  EXPECT_EQ(contents(kSwapFileName), std::string(kSwapFileSize, '\0'));
}

TEST_F(SwapFileTest, ASecondGameInTheFolderIsRefusedAndTouchesNothing) {
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  SeenGrid seen;
  fill(seen, 5);
  ASSERT_TRUE(write_swap_slot(4, seen));
  write("ab.sav", "not really a save");
  const std::string before = contents(kSwapFileName);

  // Even with a bogus ab.sav the complaint must be about the running game, so a bad save must not
  // be what gets reported.
  for (const char* args : {"--seed 1", "ab"}) {
    EXPECT_EQ(run_game(args), 1) << args;
    EXPECT_NE(contents("out.txt").find("A game is already running in this folder."), std::string::npos)
        << contents("out.txt");
  }
  EXPECT_EQ(contents(kSwapFileName), before);
  EXPECT_EQ(contents("ab.sav"), "not really a save");
}

TEST_F(SwapFileTest, RemovedAtTheEndOfTheRunAndTheFolderIsFreeAgain) {
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  remove_swap_file();
  EXPECT_FALSE(swap_file_locked());
  EXPECT_FALSE(std::filesystem::exists(kSwapFileName));
  EXPECT_EQ(run_game("--seed 1", "<Enter>"), 0) << contents("out.txt");
}

TEST_F(SwapFileTest, ARunThatEndsEarlyLeavesNoSwapFileBehind) {
  write("cut.sav", std::string(1000, 'x'));
  struct Case {
    const char* what;
    const char* args;
    const char* keys;
  } cases[] = {
      {"a damaged save", "cut", "<Enter> <Enter>"},
      {"a save that is not there", "gone", "<Enter> <Enter>"},
      {"a key script that cannot be read", "--seed 1", "<Enter"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_game(c.args, c.keys), 1) << c.what << ": " << contents("out.txt");
    EXPECT_FALSE(std::filesystem::exists(kSwapFileName)) << c.what;
  }
  EXPECT_EQ(contents("cut.sav"), std::string(1000, 'x'));
}

// Anyone who may write in a shared game folder could leave a link under the
// swap file's name; the game refuses to start there and writes nothing
// through it.
TEST_F(SwapFileTest, APlantedLinkStopsTheGameAndItsTargetIsUntouched) {
  write("precious.txt", "the player's own file");
  std::filesystem::create_symlink("precious.txt", kSwapFileName);
  EXPECT_EQ(run_game(""), 1);
  EXPECT_NE(contents("out.txt").find("temp01.$$$ is a link"), std::string::npos) << contents("out.txt");
  EXPECT_EQ(contents("precious.txt"), "the player's own file");
  // is_symlink looks at the link itself, where exists would follow it, so a removed or replaced
  // link is noticed.
  EXPECT_TRUE(std::filesystem::is_symlink(kSwapFileName));
}

// A swap file cut short (a full disk, a hand at work) must not give back
// explored cells that were never read: the read fails and says why, and a
// save that needs those slots is not written.
TEST_F(SwapFileTest, AFileCutShortIsAnErrorNotBlankCells) {
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  SeenGrid seen;
  fill(seen, 1);
  ASSERT_TRUE(write_swap_slot(17, seen));
  // Slot 17 keeps its first 100 of 10201 bytes, while slot 16 ends exactly where slot 17 begins
  // and stays complete.
  std::filesystem::resize_file(kSwapFileName, 17 * kSwapSlotSize + 100);  // into the last slot
  SeenGrid back;
  fill(back, 9);
  const FileResult read = read_swap_slot(17, back);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find("Could not read temp01.$$$"), std::string::npos) << read.error;
  ASSERT_TRUE(read_swap_slot(16, back)) << "the slots before the cut are whole";
  std::string all(kStoredSlotsSize, 'x');
  // The block spans slots 1 to 17, so one short slot must fail the whole read.
  EXPECT_FALSE(read_swap_slots(reinterpret_cast<unsigned char*>(all.data())));
  EXPECT_FALSE(write_save_file("cut.sav"));
  EXPECT_FALSE(std::filesystem::exists("cut.sav"));
}

}  // namespace
