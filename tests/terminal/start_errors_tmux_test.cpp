// What a mistyped command line gets in a real terminal: the answer at once,
// before the title, with no key pressed.
#include <gtest/gtest.h>

#include <string>

#include "tmux_game_test.h"

namespace {

// Starts the game in a tmux shell with a save it cannot load or an option it does not know, waits
// for the exit status the shell prints after it, and only then looks for the error text, so the
// screen read belongs to a finished run.
class StartErrorsInTmux : public TmuxGameTest {
 protected:
  StartErrorsInTmux() : TmuxGameTest("lumivar-start-errors") {}
};

TEST_F(StartErrorsInTmux, AMissingOrDamagedSaveFailsBeforeTheTitle) {
  write("broken.sav", "not a game");
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"nosuchname", "Fatal Error: Could not open nosuchname.sav"},
      {"broken", "Fatal Error: The save file broken.sav is damaged"},
  };
  for (const auto& c : cases) {
    start_game_showing_status(std::string("-m ") + c.name);
    ASSERT_TRUE(session_.wait_for("status=1")) << c.name << "\n" << session_.screen();
    EXPECT_NE(session_.screen().find(c.message), std::string::npos) << session_.screen();
    // The shell sleeps on after printing the status, so the session must be ended here. Otherwise
    // the next start would be refused as a duplicate session, and the old screen would already
    // satisfy the wait for status=1.
    session_.kill();
  }
  EXPECT_EQ(contents("broken.sav"), "not a game") << "a damaged save is left as it was";
}

TEST_F(StartErrorsInTmux, AnUnknownOptionGetsTheUsageAndStatusTwo) {
  for (const char* option : {"--bogus", "-x"}) {
    start_game_showing_status(std::string("-m ") + option);
    ASSERT_TRUE(session_.wait_for("status=2")) << option << "\n" << session_.screen();
    const std::string screen = session_.screen();
    EXPECT_NE(screen.find(std::string("unknown option \"") + option + "\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("Usage: lumivar"), std::string::npos) << screen;
    session_.kill();
  }
}

}  // namespace
