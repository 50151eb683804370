#include <cstdio>

#include "frame/command_line.h"
#include "frame/console.h"
#include "frame/key_test.h"
#include "frame/terminal_curses.h"

int main(int argc, char** argv) {
  Options options = parse_command_line(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "lumivar: %s\n", options.error.c_str());
    return 1;
  }
  if (options.help) {
    std::fputs(usage_text(), stdout);
    return 0;
  }
  if (options.key_test) {
    if (options.no_color) no_color = 'Y';
    CursesTerminal terminal;
    set_terminal(&terminal);
    init_graph();
    run_key_test();
    restoreTerm();
    set_terminal(nullptr);
    return 0;
  }
  std::puts("Lumivar v5.7.0");
  return 0;
}
