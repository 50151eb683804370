#include "frame/fatal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "frame/console.h"
#include "frame/terminal_headless.h"

namespace {

// Says on stderr when it is given back, so the order can be checked.
class ReportingTerminal : public HeadlessTerminal {
 public:
  void restore() override { std::fputs("terminal restored\n", stderr); }
};

TEST(FatalError, RestoresTheTerminalThenPrintsOneLineAndExitsWithOne) {
  EXPECT_EXIT(
      {
        ReportingTerminal terminal;
        set_terminal(&terminal);
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the death test reads stderr only
        fatal_error("cannot open lumivar.sco");
      },
      ::testing::ExitedWithCode(1), "terminal restored\nFatal Error: cannot open lumivar.sco\n");
}

TEST(FatalError, ReadingAKeyWithoutATerminalIsFatalNotACrash) {
  EXPECT_EXIT(
      {
        set_terminal(nullptr);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        readkey();
      },
      ::testing::ExitedWithCode(1), "Fatal Error: the console has no terminal");
}

}  // namespace
