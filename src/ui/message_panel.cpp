#include "ui/message_panel.h"

#include <cstring>

#include "frame/console.h"
#include "ui/prompts.h"

namespace {

constexpr int kPanelWidth = 22;
constexpr int kPanelX = 455;
constexpr int kPanelY = 110;
constexpr int kLineStep = 10;

void fit_to_panel(char* line) {
  const std::size_t length = std::strlen(line);
  if (length < kPanelWidth) std::memset(line + length, ' ', kPanelWidth - length);
  line[kPanelWidth] = '\0';
}

}  // namespace

void show_messages() {
  setfillstyle(1, 0);
  bar(kPanelX, kPanelY, kPanelX + 8 * kPanelWidth, kPanelY + kLineStep * kMessageLines);
  for (int i = 0; i < kMessageLines; ++i) {
    setcolor(msg_clr[i]);
    fit_to_panel(messages[i]);
    outtextxy(kPanelX, kPanelY + kLineStep * i, messages[i]);
  }
}
