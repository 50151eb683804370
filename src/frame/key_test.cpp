/*
 * Echoes the code readkey returns for each key until two q codes arrive together.
 */
#include "frame/key_test.h"

#include <cstdio>

#include "frame/console.h"

void run_key_test() {
  clrscr();
  textcolor(15);
  gotoxy(1, 1);
  txt_write("Key test: press keys, q twice to quit");
  textcolor(7);
  int previous = -1;
  for (;;) {
    const int key = readkey();
    char line[24];
    // Padding to eight places wipes the digits of a longer earlier code.
    std::snprintf(line, sizeof(line), "key %-8d", key);
    gotoxy(1, 3);
    txt_write(line);
    if (key == 'q' && previous == 'q') return;
    previous = key;
  }
}
