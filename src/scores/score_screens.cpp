/*
 * Draws the class lists and the two halls from the lists in memory, and runs the ending of a won
 * game. Each list or hall screen clears the display, draws its rows, adds a pending notice and
 * waits for Enter. The highlighted rows come from globals set beforehand: check_scores sets score1
 * and score2, final_score the hall positions. So a result must be entered before its screen is
 * shown, as winner does.
 */
#include "scores/score_screens.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/globals.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/console.h"
#include "ui/prompts.h"
#include "scores/character_dump.h"
#include "scores/score_file.h"

namespace {

constexpr int kEnter = 13;
constexpr int kHeadingColor = 10;
constexpr int kLabelColor = 2;
constexpr int kRowColor = 14;
constexpr int kMarkedColor = 11;
constexpr int kNoticeColor = 12;
constexpr int kShownRecords = 10;
constexpr int kEndRewardGold = 50000;
constexpr int kEndingNoticeRow = 23;

void wait_for_enter() {
  while (readkey() != kEnter) {
  }
}

// Writes at most `width` characters, so that a long or damaged text never
// runs into the next field or wraps onto the next row.
void put_field(int column, int row, const char* text, int width) {
  char field[kCols + 1];
  std::snprintf(field, sizeof field, "%.*s", width, text);
  write_at(column, row, field);
}

void put_number(int column, int row, const char* format, double value, int width) {
  char text[400];  // "%.0f" of the largest double has 309 digits
  std::snprintf(text, sizeof text, format, value);
  put_field(column, row, text, width);
}

// Class ids count from 1 and the table from 0. A record's id is a byte read from the score file
// that tidy_lists does not check, so the range test keeps the index inside the table.
const char* class_name(int class_id) {
  if (class_id < 1 || class_id > kScoreClasses) return "NONE";
  return text_of(classes[class_id - 1].name);
}

// The last row of every score screen tells what went wrong with the file;
// false when nothing went wrong and the row is free.
bool show_notice() {
  if (score_file_notice.empty()) return false;
  textcolor(kNoticeColor);
  put_field(1, kRows, score_file_notice.c_str(), kCols - 1);
  // Clearing the text makes the notice appear once, on the first score screen after the trouble.
  score_file_notice.clear();
  return true;
}

template <std::size_t N>
void show_class_list(const char* heading, const char (&names)[13][N], const char (&titles)[13][N],
                     const double* list_scores, int marked) {
  textmode(0);
  textcolor(kHeadingColor);
  put_field(1, 1, heading, kCols);
  textcolor(kLabelColor);
  // Class k is drawn on row k + 1, below the heading, so class 1 is on row 2 and class 12 on row
  // 13.
  for (int k = 1; k <= kScoreClasses; ++k) {
    put_field(5, k + 1, class_name(k), 10);
    put_field(16, k + 1, ":", 1);
  }
  for (int k = 1; k <= kScoreClasses; ++k) {
    textcolor(k == marked ? kMarkedColor : kRowColor);
    put_number(18, k + 1, "%10.0f", list_scores[k], 12);
    put_field(30, k + 1, names[k], 24);
    put_field(55, k + 1, titles[k], 26);
  }
  show_notice();
  wait_for_enter();
}

// The first of the ten records shown: the top of the list, or a window that
// keeps the marked record in sight.
int first_shown(int position, int capacity) {
  // Positions 0 to 9, and -1 for no entry, show the top ten. Position 10 starts the window at 6,
  // showing places 7 to 16. In a hall of 1000, position 999 gives min(995, 990) = 990, so the ten
  // rows end exactly at the last slot.
  if (position <= 9) return 0;
  return std::min(position - 4, capacity - kShownRecords);
}

void show_record(const ResultRecord& record, int index, int row, int marked) {
  textcolor(index == marked ? kMarkedColor : kRowColor);
  char text[32];
  std::snprintf(text, sizeof text, "%5d", index + 1);
  put_field(1, row, text, 8);
  put_field(10, row, record.name, 17);
  convert_time(record.time, text);
  put_field(28, row, text, 17);
  put_field(46, row, class_name(record.class_id), 10);
  std::snprintf(text, sizeof text, "%d", record.level);
  put_field(61, row, text, 3);
  put_number(65, row, "%12.0f", record.exp, 16);
}

void show_hall(const ResultRecord* list, int capacity, int marked, int starred, int first_row) {
  const int first = first_shown(marked, capacity);
  for (int i = 0; i < kShownRecords; ++i) {
    const int index = first + i;
    // Empty slots have zero experience and are skipped, so no count is needed here; a skipped
    // record leaves its row blank.
    if (!(list[index].exp > 0)) continue;
    show_record(list[index], index, first_row + i, marked);
    // Drawn after the record, because the padded place number would otherwise cover it. Up to
    // place 9999 column 1 is blank, so no digit is lost.
    if (index == starred) put_field(1, first_row + i, "*", 1);
  }
}

void show_hall_heading(int column, int row, const char* title, const char* labels) {
  textcolor(kHeadingColor);
  put_field(column, row, title, kCols);
  textcolor(kLabelColor);
  put_field(1, row + 1, labels, kCols);
}

// The time of this character up to now: the saved runs and this one.
int seconds_played_so_far() {
  // A clock set back counts as no time in this run, and the sum is capped at INT_MAX before it is
  // narrowed to int.
  const long long elapsed = std::max<long long>(0, static_cast<long long>(std::time(nullptr)) - start_time);
  return static_cast<int>(std::min<long long>(INT_MAX, player.time_played + elapsed));
}

void show_ending() {
  write_character_dump(kEndedByWinning, seconds_played_so_far(), std::time(nullptr));
  textmode(0);
  textcolor(kLabelColor);
  gotoxy(1, 5);
  for (const TextRef line : end_text) {
    const char* text = text_of(line);
    if (line == 0 || std::strcmp(text, "_END_") == 0) break;
    txt_writeln(text);
  }
  show_dump_notice(kEndingNoticeRow);
  textcolor(kRowColor);
  gotoxy(28, 10);
  readkey();
}

}  // namespace

// Unlike show_notice, this leaves the text in place, so a notice shown on the ending screen can
// appear again below the halls.
void show_dump_notice(int row) {
  const std::string& text = character_dump_notice();
  if (text.empty()) return;
  textcolor(character_dump_notice_color());
  put_field(1, row, text.c_str(), kCols - 1);
}

void show_legends() {
  show_class_list("Legends:", scores.legend_names, scores.legend_titles, scores.legend_scores, score1);
}

void show_scores() {
  show_class_list("High Scores:", scores.high_names, scores.high_titles, scores.high_scores, score2);
}

void show_final_scores() {
  textmode(0);
  show_hall_heading(32, 1, "Hall of Legends:",
                    " Place   Name            Time                Class       Level           Exp");
  show_hall(hall_of_fame, kHallCapacity, hall_position, -1, 3);
  show_hall_heading(30, 13, "Hall of Remembrance:",
                    " Place   Name              Time              Class       Level           Exp");
  show_hall(final_scores, kRemembranceCapacity, death_position, score_position, 15);
  // Both notices use the last row; trouble with the score file comes first.
  if (!show_notice()) show_dump_notice(kRows);
  wait_for_enter();
}

void winner() {
  saveScreen();
  // The dump is written in here, before the level, quest state and gold change below, so it
  // records the character as it was on winning.
  show_ending();
  player.dlevel = 0;
  player.quest_state = 'F';
  player.gold += kEndRewardGold;
  final_score('W', seconds_played_so_far());
  show_final_scores();
  restoreScreen();
}
