#include <cstdio>

#include "frame/command_line.h"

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
  std::puts("Lumivar v5.7.0");
  return 0;
}
