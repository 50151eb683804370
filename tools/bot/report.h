// The bot's figures by class: a Markdown table and an SVG bar chart.
#pragma once

#include <string>
#include <vector>

#include "game.h"

struct ClassRun {
  int class_choice;
  std::vector<BotResult> results;
};

std::string report_table(const std::vector<ClassRun>& runs, int race, double seconds);
std::string report_chart(const std::vector<ClassRun>& runs);
bool write_text(const std::string& path, const std::string& text);
