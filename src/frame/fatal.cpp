/*
 * Restores the terminal before printing, so the message survives the screen's closing.
 */
#include "frame/fatal.h"

#include <cstdio>
#include <cstdlib>

#include "frame/console.h"

void fatal_error(const char* text) {
  restoreTerm();
  std::printf("Fatal Error: %s\n", text != nullptr ? text : "");
  std::fflush(stdout);
  std::exit(1);
}
