// A terminal that cannot place its cursor is refused at once, before a save
// is touched, just as a terminal the system does not know.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../data/game_folder.h"
#include "data/save_file.h"
#include "data/state.h"

namespace {

using DumbTerminal = GameFolderTest;

TEST_F(DumbTerminal, IsRefusedBeforeTheSaveIsLoaded) {
  reset_state();
  player.class_id = player.race_id = 1;
  player.hp = player.health = 10;
  ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
  create_swap_file();
  ASSERT_TRUE(write_save_file("ab.sav"));
  remove_swap_file();
  reset_state();
  const std::string save = contents("ab.sav");
  for (const char* term : {"dumb", "no-such-terminal-here"}) {
    const std::string command = "TERM=" + std::string(term) + " timeout 20 '" + LUMIVAR_BINARY +
                                "' ab < /dev/null > out.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << term;
    EXPECT_EQ(WEXITSTATUS(status), 1) << term << ": " << contents("out.txt");
    EXPECT_NE(contents("out.txt").find("Fatal Error: cannot use this terminal"), std::string::npos)
        << term << ": " << contents("out.txt");
    EXPECT_EQ(contents("ab.sav"), save) << term << ": the save must stay where it is";
    EXPECT_FALSE(std::filesystem::exists(kSwapFileName)) << term;
  }
}

}  // namespace
