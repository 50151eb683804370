// The real game killed at any moment of its hang-up save: whatever moment
// the kill comes, the next start in the folder finds the character at his
// last save (the one resumed, or the new one), and no half-written file.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "data/save_file.h"
#include "data/state.h"
#include "tmux_game_test.h"

namespace fs = std::filesystem;

namespace {

class KillDuringSave : public TmuxGameTest {
 protected:
  KillDuringSave() : TmuxGameTest("lumivar-kill") {}
  void TearDown() override {
    if (started_) reset_state();
    TmuxGameTest::TearDown();
  }

  static void make_save(const std::string& file) {
    ready_ayla_moon(9, 70);
    player.gold = 777;
    ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
    create_swap_file();
    ASSERT_TRUE(write_save_file(file));
    remove_swap_file();
  }

  bool game_running() const {
    return tmux_test::run("kill -0 $(cat '" + folder_ + "/pid') 2>/dev/null && echo alive") == "alive\n";
  }

  // Resumes ab.sav, waits for the character's sheet, then asks the game to
  // save itself and kills it `delay_us` later.
  void resume_and_kill(int delay_us) {
    session_.start("sh -c 'echo \\$\\$ > pid; exec \\\"" + std::string(LUMIVAR_BINARY) + "\\\" ab 2> err.txt'",
                   folder_);
    ASSERT_TRUE(session_.wait_for("Press")) << session_.screen();
    session_.send("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session_.send("Enter");
    ASSERT_TRUE(session_.wait_for("Ayla Moon")) << session_.screen();
    const pid_t pid = static_cast<pid_t>(std::stol(contents("pid")));
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    ::usleep(static_cast<useconds_t>(delay_us));
    ::kill(pid, SIGKILL);
    for (int i = 0; i < 100 && game_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_FALSE(game_running());
    session_.kill();
  }

  // The next start in the folder: the game up to its title, then ended.
  void next_start() {
    session_.start("sh -c 'echo \\$\\$ > pid; exec \\\"" + std::string(LUMIVAR_BINARY) + "\\\" 2> err2.txt'", folder_);
    ASSERT_TRUE(session_.wait_for("Press")) << session_.screen();
    ::kill(static_cast<pid_t>(std::stol(contents("pid"))), SIGTERM);
    for (int i = 0; i < 100 && game_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    session_.kill();
  }

};

TEST_F(KillDuringSave, TheCharacterSurvivesAKillAtAnyMomentOfHisSave) {
  constexpr int kTries = 8;
  constexpr int kStepUs = 4000;  // from at once to well past a whole save
  int resumed_kept = 0, new_save = 0;
  for (int t = 0; t < kTries; ++t) {
    make_save("ab.sav");
    resume_and_kill(t * kStepUs);
    if (HasFatalFailure()) return;
    resumed_kept += fs::exists("ab.sav.resumed");
    new_save += fs::exists("Ayla_Moon.sav");
    next_start();
    if (HasFatalFailure()) return;
    bool loaded = false;
    for (const char* name : {"Ayla_Moon", "ab"}) {
      if (!fs::exists(std::string(name) + ".sav")) continue;
      reset_state();
      ASSERT_EQ(lock_swap_file(), SwapLock::kLocked);
      const LoadResult result = load_save_file(name);
      ASSERT_TRUE(result.ok) << "try " << t << ": " << name << ": " << result.fatal_text;
      EXPECT_STREQ(player.name, "Ayla Moon");
      EXPECT_EQ(player.gold, 777);
      remove_swap_file();
      loaded = true;
    }
    EXPECT_TRUE(loaded) << "try " << t << ": the character was lost; " << contents("err.txt");
    for (const auto& entry : fs::directory_iterator(".")) {
      const std::string file = entry.path().filename().string();
      EXPECT_EQ(file.find(".tmp"), std::string::npos) << "try " << t << ": " << file << " was left";
      if (file.find(".sav") != std::string::npos) fs::remove(entry.path());
    }
  }
  std::printf("killed %d times: the resumed save was still aside %d times, the new save whole %d times\n",
              kTries, resumed_kept, new_save);
}

}  // namespace
