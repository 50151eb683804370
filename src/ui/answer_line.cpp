/*
 * Line editor that keeps the caller's buffer terminated after every keystroke and calls back to
 * redraw only when the text has changed.
 */
#include "ui/answer_line.h"

#include <cstring>

#include "frame/key_decoding.h"
#include "ui/prompts.h"

void read_answer(char* answer, int capacity, ShowAnswer show, bool keep_first) {
  if (answer == nullptr || capacity <= 0) return;
  answer[0] = '\0';
  int length = 0;
  for (;;) {
    const int key = inkey();
    if (key == keys::kEnter) return;
    if (key == keys::kBackspace) {
      if (length == 0 || (keep_first && length == 1)) continue;
      answer[--length] = '\0';
    } else if (key > 31 && key < 127 && length < capacity - 1) {
      // With capacity 4 the third character goes to index 2 and the terminator to index 3; a
      // fourth is ignored.
      answer[length++] = static_cast<char>(key);
      answer[length] = '\0';
    } else {
      continue;
    }
    show(answer);
  }
}
