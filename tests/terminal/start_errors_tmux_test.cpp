// What a mistyped command line gets in a real terminal: the answer at once,
// before the title, with no key pressed.
#include <gtest/gtest.h>

#include <string>

#include "../data/game_folder.h"
#include "tmux_session.h"

namespace {

class StartErrorsInTmux : public GameFolderTest {
 protected:
  void SetUp() override {
    if (!tmux_test::have_tmux()) GTEST_SKIP() << "tmux is not installed";
    GameFolderTest::SetUp();
    started_ = true;
  }
  void TearDown() override {
    if (!started_) return;
    session_.kill();
    GameFolderTest::TearDown();
  }

  // The game in a shell that shows its exit status when it ends.
  void start_game(const std::string& args) {
    session_.start("'" + std::string(LUMIVAR_BINARY) + "' " + args + "; echo status=\\$?; sleep 60",
                   folder_);
  }

  tmux_test::TmuxSession session_{"lumivar-start-errors"};
  bool started_ = false;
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
    start_game(std::string("-m ") + c.name);
    ASSERT_TRUE(session_.wait_for("status=1")) << c.name << "\n" << session_.screen();
    EXPECT_NE(session_.screen().find(c.message), std::string::npos) << session_.screen();
    session_.kill();
  }
  EXPECT_EQ(contents("broken.sav"), "not a game") << "a damaged save is left as it was";
}

TEST_F(StartErrorsInTmux, AnUnknownOptionGetsTheUsageAndStatusTwo) {
  for (const char* option : {"--bogus", "-x"}) {
    start_game(std::string("-m ") + option);
    ASSERT_TRUE(session_.wait_for("status=2")) << option << "\n" << session_.screen();
    const std::string screen = session_.screen();
    EXPECT_NE(screen.find(std::string("unknown option \"") + option + "\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("Usage: lumivar"), std::string::npos) << screen;
    session_.kill();
  }
}

}  // namespace
