// The character dump: when a game ends by death, by giving up or by winning,
// a plain-text account of the character is written beside the save files as
// NAME-YYYYMMDD-HHMMSS.txt, for the player to keep or to send with a report.
#pragma once

#include <ctime>
#include <string>

// How the game ended, as the halls record it.
constexpr char kEndedByDeath = 'D';
constexpr char kEndedByQuitting = 'Q';
constexpr char kEndedByWinning = 'W';

// The whole text: the sheet, the statistics (with `seconds_played` as the
// time played), equipment and pack, trophies, quest log, the last messages,
// how the game ended and the seed of the run.
std::string character_dump_text(char ending, long seconds_played);

// The file name for a dump written at `when` (local time); `number` 1 is the
// plain name, 2 and up add "-2", "-3" for a name already taken.
std::string dump_file_name(const char* character_name, std::time_t when, int number);

struct DumpResult {
  bool written = false;
  std::string path;   // the file written
  std::string error;  // why none was, empty when no dump was due
};

// Writes the dump under the first free name; a file that exists is never
// touched. Nothing is written in a scripted run.
DumpResult write_character_dump(char ending, long seconds_played, std::time_t when);

// A scripted run writes no dumps, as it saves no game and no scores.
void write_no_character_dumps(bool none);

// The line the closing screens show about the last dump (empty when none was
// due) and its colour.
const std::string& character_dump_notice();
int character_dump_notice_color();
