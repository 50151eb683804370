// The save dialogue: the name is asked on the prompt line (again while it is
// refused or cannot be written) and the game is written under it.
#include "ui/save_prompt.h"

#include <string>

#include "data/save_file.h"
#include "frame/console.h"

namespace {

constexpr char kSavePrompt[] = "Filename to save under (No Extension) ?";

void blank_row(int row) {
  gotoxy(1, row);
  txt_write(std::string(kCols - 1, ' ').c_str());
}

void say(int row, int color, const std::string& text) {
  blank_row(row);
  textcolor(color);
  gotoxy(1, row);
  txt_write(text.c_str());
}

// Asks for a name until one is acceptable; an empty line after a failed
// write gives up (false).
bool ask_save_name(char (&name)[kSaveNameBuffer], bool may_give_up) {
  for (;;) {
    blank_row(1);
    textcolor(14);
    gotoxy(1, 1);
    txt_write(kSavePrompt);
    readln(name, kSaveNameBuffer);
    if (may_give_up && name[0] == '\0') return false;
    const char* problem = save_name_problem(name, kMaxTypedSaveName);
    if (problem == nullptr) return true;
    // On the prompt's own row, read before the name is asked again: a row
    // below it belongs to the map and the panel, which would keep the words.
    say(1, 12, std::string(problem) + " Press a key.");
    readkey();
  }
}


}  // namespace

bool save() {
  char name[kSaveNameBuffer] = {};
  bool may_give_up = false;
  for (;;) {
    if (!ask_save_name(name, may_give_up)) return false;
    const std::string file = std::string(name) + ".sav";
    const FileResult written = write_save_file(file);
    if (written) return true;
    say(3, 12, written.error + ". The game is not saved.");
    say(4, 12, "Type another name, or press Enter alone to go on without saving.");
    may_give_up = true;
  }
}

