// Writes the seed catalog (see seed_catalog.h) to the file named, by default
// tests/seed_catalog.txt below the current folder. Run it from the project's
// folder after a change that moves random draws on purpose, and commit the
// new catalog with the change.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "seed_catalog.h"

int main(int argc, char** argv) {
  const std::filesystem::path target =
      std::filesystem::absolute(argc > 1 ? argv[1] : "tests/seed_catalog.txt");
  // The catalog plays in a folder of its own: creating a character writes
  // the level swap file into the working folder.
  const std::filesystem::path home = std::filesystem::current_path();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumivar-seed-catalog";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  const std::string text = seed_catalog::catalog();
  std::filesystem::current_path(home);
  std::filesystem::remove_all(folder);
  std::ofstream out(target);
  out << text;
  if (!out) {
    std::fprintf(stderr, "seed_catalog: could not write %s\n", target.c_str());
    return 1;
  }
  std::printf("seed_catalog: wrote %s\n", target.c_str());
  return 0;
}
