// A fresh temporary folder that the test runs in, as a game runs in its
// folder: the swap file and the save files land there, and the run's swap
// lock is given up when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <cstring>

#include "data/state.h"
#include "data/swap_file.h"

class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lumivar-game-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    release_swap_file();
    std::filesystem::current_path(home_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder_);
  }

  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Runs the game binary in the folder with `args`, pressing `keys` (a key
  // script, by default Enter on the title and on the legends); its output
  // goes to out.txt. Returns the exit status.
  int run_game(const std::string& args, const std::string& keys = "<Enter> <Enter>") const {
    write("keys.txt", keys);
    const std::string command = "'" + std::string(LUMIVAR_BINARY) + "' -m " + args +
                                " --keys keys.txt --screen screen.txt > out.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string folder_;
  std::filesystem::path home_;
};

// The character the save tests keep: Ayla Moon (class 4, race 2), alive on
// the overland of region 3 at (40, 61), in a game cleared of everything else.
inline void ready_ayla_moon(int hp, int health) {
  reset_state();
  std::strcpy(player.name, "Ayla Moon");
  player.class_id = 4;
  player.race_id = 2;
  player.land_map = 3;
  player.pos_x = 40;
  player.pos_y = 61;
  player.hp = player.max_hp = hp;
  player.health = static_cast<byte>(health);
}
