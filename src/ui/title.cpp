/*
 * Draws a fixed table of coloured text lines and then holds the program until Enter is pressed.
 */
#include "ui/title.h"

#include "frame/console.h"

namespace {

// One line of the screen; by the rule given for the table, {20, 175} falls on column 3, row 18.
struct TitleText {
  int x, y, color;
  const char* text;
};

// Pixel-like positions: column x / 8 + 1, row y / 10 + 1 on the console.
constexpr TitleText kTitleTexts[] = {
    {290, 20, 14, "Quest"},
    {285, 60, 2, "for the"},
    {285, 80, 14, "Lumivar"},
    {288, 115, 4, "v5.7.0"},
    {268, 135, 9, "by the Lumivar team"},
    {20, 175, 15, "Press Enter to begin a new adventure in Ostrevan."},
    {20, 185, 15, "To go on with a saved game, start it as: lumivar NAME"},
    {20, 195, 15, "In the game press ? for the commands; lumivar --help lists the options."},
    {20, 205, 15, "Start with lumivar -m to play without colours."},
};

constexpr int kEnter = 13;

}  // namespace

void title() {
  clrscr();
  for (const TitleText& line : kTitleTexts) {
    setcolor(line.color);
    outtextxy(line.x, line.y, line.text);
  }
  // Other keys are read and dropped, so a stray press does not skip the title.
  while (readkey() != kEnter) {
  }
}
