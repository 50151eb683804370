// A fresh folder for each score test, made the working folder (the score
// file lives in the folder the game runs in), with a clean game and a
// headless screen; and helpers that build score files byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../data/game_folder.h"
#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/terminal_headless.h"
#include "scores/score_file.h"

class ScoreFolder : public GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    reset_game_state();
    score_file_notice.clear();
    set_terminal(&term);
  }
  void TearDown() override {
    set_terminal(nullptr);
    GameFolderTest::TearDown();
  }

  static void set_player(const char* name, int class_id, double exp, int level = 1, int time = 0) {
    std::snprintf(player.name, sizeof player.name, "%s", name);
    std::snprintf(player.title, sizeof player.title, "Title of %s", name);
    player.class_id = static_cast<byte>(class_id);
    player.exp = exp;
    player.level = static_cast<unsigned short>(level);
    player.time_played = time;
  }

  static ResultRecord record(const char* name, double exp, char ending = 'D', int class_id = 1,
                             int time = 100, int level = 5) {
    ResultRecord r{};
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.exp = exp;
    r.ending = ending;
    r.class_id = static_cast<std::uint8_t>(class_id);
    r.time = time;
    r.level = level;
    return r;
  }

  // A score file stating the counts `hall` and `remembrance` and holding the
  // given records; the per-class lists say "Old legend k" with score k * 1000.
  static std::vector<unsigned char> file_bytes(std::int32_t hall, std::int32_t remembrance,
                                               const std::vector<ResultRecord>& hall_records,
                                               const std::vector<ResultRecord>& remembrance_records) {
    ScoreLists lists{};
    for (int k = 1; k <= kScoreClasses; ++k) {
      std::snprintf(lists.legend_names[k], 33, "Old legend %d", k);
      std::snprintf(lists.legend_titles[k], 33, "Old title %d", k);
      lists.legend_scores[k] = k * 1000.0;
    }
    std::vector<unsigned char> bytes(sizeof lists + 8);
    std::memcpy(bytes.data(), &lists, sizeof lists);
    std::memcpy(bytes.data() + sizeof lists, &hall, 4);
    std::memcpy(bytes.data() + sizeof lists + 4, &remembrance, 4);
    for (const auto* list : {&hall_records, &remembrance_records}) {
      for (const ResultRecord& r : *list) {
        const auto* p = reinterpret_cast<const unsigned char*>(&r);
        bytes.insert(bytes.end(), p, p + sizeof r);
      }
    }
    return bytes;
  }

  static void write_bytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<unsigned char> read_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  HeadlessTerminal term;
};
