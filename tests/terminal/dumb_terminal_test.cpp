// A terminal that cannot place its cursor is refused at once, before a save
// is touched, just as a terminal the system does not know.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../data/game_folder.h"

namespace {

using DumbTerminal = GameFolderTest;

TEST_F(DumbTerminal, IsRefusedBeforeTheSaveIsLoaded) {
  write("ab.sav", "a save the refused run must not touch");
  for (const char* term : {"dumb", "no-such-terminal-here"}) {
    const std::string command = "TERM=" + std::string(term) + " timeout 20 '" + LUMIVAR_BINARY +
                                "' ab < /dev/null > out.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << term;
    EXPECT_EQ(WEXITSTATUS(status), 1) << term << ": " << contents("out.txt");
    EXPECT_NE(contents("out.txt").find("Fatal Error: cannot use this terminal"), std::string::npos)
        << term << ": " << contents("out.txt");
    EXPECT_EQ(contents("ab.sav"), "a save the refused run must not touch") << term;
    EXPECT_FALSE(std::filesystem::exists(kSwapFileName)) << term;
  }
}

}  // namespace
