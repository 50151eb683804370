#include "ui/message_panel.h"

#include <cstring>
#include <string>
#include <vector>

#include "frame/console.h"
#include "ui/prompts.h"

namespace {

constexpr int kPanelWidth = 22;
constexpr int kPanelX = 455;
constexpr int kPanelY = 110;
constexpr int kLineStep = 10;

struct PanelRow {
  std::string text;
  int color;
};

// A stored line in rows of the panel's width, broken after a blank where
// one falls inside the row; a line without blanks is cut at the width.
std::vector<PanelRow> wrap(const char* line, int color) {
  std::vector<PanelRow> rows;
  std::string rest(line, strnlen(line, kMessageWidth));
  rest.erase(rest.find_last_not_of(' ') + 1);  // blanks at the end need no row
  while (rest.size() > static_cast<std::size_t>(kPanelWidth)) {
    std::size_t cut = rest.rfind(' ', kPanelWidth);
    if (cut == std::string::npos || cut == 0) cut = kPanelWidth;
    rows.push_back({rest.substr(0, cut), color});
    rest.erase(0, rest.find_first_not_of(' ', cut));
  }
  rows.push_back({rest, color});
  return rows;
}

// The newest lines that fill the panel's rows, the newest at the bottom.
std::vector<PanelRow> panel_rows() {
  std::vector<PanelRow> rows;
  for (int i = kMessageLines - 1; i >= 0 && static_cast<int>(rows.size()) < kMessageLines; --i) {
    std::vector<PanelRow> wrapped = wrap(messages[i], msg_clr[i]);
    rows.insert(rows.begin(), wrapped.begin(), wrapped.end());
  }
  if (static_cast<int>(rows.size()) > kMessageLines) rows.erase(rows.begin(), rows.end() - kMessageLines);
  return rows;
}

}  // namespace

void show_messages() {
  setfillstyle(1, 0);
  bar(kPanelX, kPanelY, kPanelX + 8 * kPanelWidth, kPanelY + kLineStep * kMessageLines);
  const std::vector<PanelRow> rows = panel_rows();
  for (int i = 0; i < kMessageLines; ++i) {
    std::string text = rows[i].text;
    text.resize(kPanelWidth, ' ');
    setcolor(rows[i].color);
    outtextxy(kPanelX, kPanelY + kLineStep * i, text.c_str());
  }
}
