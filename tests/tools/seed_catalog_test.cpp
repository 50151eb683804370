// What the catalogued seeds make of the world stays as tests/seed_catalog.txt
// says. A failure shows the first line that moved; when the change of draws is
// meant, `build/seed_catalog` writes the catalog anew and it goes into the
// same commit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../../tools/seed_catalog.h"

namespace fs = std::filesystem;

namespace {

std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, x));
    const bool more_b = static_cast<bool>(std::getline(b, y));
    if (!more_a && !more_b) return "";
    if (x != y || more_a != more_b)
      return "line " + std::to_string(line) + "\n  catalog: " + (more_a ? x : "(end)") +
             "\n  now:     " + (more_b ? y : "(end)");
  }
}

}  // namespace

TEST(SeedCatalog, TheCataloguedSeedsMakeWhatTheCatalogSays) {
  std::ifstream in(fs::path(LUMIVAR_SOURCE_DIR) / "tests" / "seed_catalog.txt");
  ASSERT_TRUE(in) << "tests/seed_catalog.txt is missing: run build/seed_catalog";
  const std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  const fs::path home = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("lumivar-catalog-test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  const std::string got = seed_catalog::catalog();
  fs::current_path(home);
  fs::remove_all(folder);

  EXPECT_EQ(first_difference(want, got), "") << "run build/seed_catalog if the change of draws is meant";
}
