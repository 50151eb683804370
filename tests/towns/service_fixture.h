// A clean game on the headless terminal for the town services: keys are
// queued before a visit and the screen is read afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "frame/console.h"
#include "game/game.h"
#include "frame/key_decoding.h"
#include "frame/terminal_headless.h"

class ServiceTest : public ::testing::Test {
 protected:
  static constexpr int kFighter = 1, kPaladin = 2, kRanger = 3, kDruid = 5, kMage = 6;
  static constexpr int kHierophant = 9, kCavalier = 10;

  void SetUp() override {
    reset_game_state();
    set_terminal(&term);
    clrscr();
    player.class_id = kFighter;
    player.level = 1;
    player.max_hp = 20;
    player.hp = 5;
    player.align = 100;
  }
  void TearDown() override { set_terminal(nullptr); }

  // Single keys, one per character.
  void keys(const std::string& text) { term.push_text(text); }
  // A typed line and Enter.
  void line(const std::string& text) {
    term.push_text(text);
    term.push_key(keys::kEnter);
  }
  // The screen row (1-based) without its trailing blanks.
  std::string row(int n) const {
    std::string text = term.row_text(n - 1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  bool screen_has(const std::string& text) const {
    return term.screen_text().find(text) != std::string::npos;
  }

  HeadlessTerminal term;
};
