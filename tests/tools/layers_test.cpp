// The folders of src/ depend one way: each file includes only its own folder
// and the folders below it in src/layers.txt. A failure names the include.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The build must define LUMIVAR_SOURCE_DIR as a string. It is wrapped in fs::path first because /
// joins paths only when one side already is a path.
const fs::path kSource = fs::path(LUMIVAR_SOURCE_DIR) / "src";

// Folder name -> its height in the stack (0 at the ground).
std::map<std::string, int> read_layers(const fs::path& file) {
  std::map<std::string, int> layers;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The height is the number of names stored so far, so comments and blank lines take up none:
    // "# note", "frame", "", "data" gives frame 0 and data 1. A repeated name keeps its first
    // height and leaves no gap. A file that cannot be opened gives an empty map.
    const int height = static_cast<int>(layers.size());
    layers.emplace(line, height);
  }
  return layers;
}

struct Include {
  std::string file;     // relative to src/
  int line;
  std::string target;   // as written, e.g. "view/map_display.h"
};

std::vector<Include> project_includes(const fs::path& root) {
  // Anchored at the start of the line, so an include behind // does not match, and neither does
  // one in angle brackets. Group 1 is the target without its quotes.
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      // Counted before the match, so the first line is 1, as an editor shows it.
      ++number;
      std::smatch m;
      if (std::regex_search(text, m, quoted))
        found.push_back({fs::relative(entry.path(), root).string(), number, m[1]});
    }
  }
  return found;
}

// Only the first part counts: "view/map_display.h" gives "view", and so would a file deeper below
// view/. A path without a slash gives "", which layer_faults treats as a case of its own.
std::string folder_of(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Every way a tree of includes breaks the layers, one line each.
std::vector<std::string> layer_faults(const fs::path& root, const std::map<std::string, int>& layers) {
  std::vector<std::string> faults;
  for (const Include& inc : project_includes(root)) {
    const std::string from = folder_of(inc.file);
    const std::string to = folder_of(inc.target);
    const std::string where = inc.file + ":" + std::to_string(inc.line) + " includes \"" + inc.target + "\"";
    if (from.empty()) continue;  // main.cpp stands on top of everything
    // Reported once per include. A file without quoted includes never gets here, so an unlisted
    // folder holding only such files is left to EveryFolderOfSrcHasItsLine.
    if (!layers.count(from)) {
      faults.push_back(inc.file + ": the folder " + from + " has no line in layers.txt");
      continue;
    }
    // Even a header beside the including file has to be named with its folder, or its layer could
    // not be looked up.
    if (to.empty()) {
      faults.push_back(where + ": include it by its folder");
      continue;
    }
    // This check has to come before layers.at(to), which throws for an unknown name. Equal heights
    // pass, which lets a folder include itself.
    if (!layers.count(to)) faults.push_back(where + ": the folder " + to + " has no line in layers.txt");
    else if (layers.at(to) > layers.at(from))
      faults.push_back(where + ": " + to + " lies above " + from);
  }
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const auto& l : lines) out << l << '\n';
  return out.str();
}

class TempTree : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's trees.
  fs::path root_ = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(root_); }
  void TearDown() override { fs::remove_all(root_); }
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // layer_faults reads it.
    std::ofstream(root_ / path) << text;
  }
};

}  // namespace

TEST(Layers, EveryFolderIncludesOnlyItsOwnAndLowerLayers) {
  const auto layers = read_layers(kSource / "layers.txt");
  // Stops here when the list could not be read; otherwise every include below a folder would be
  // reported as a fault.
  ASSERT_GE(layers.size(), 2u) << "src/layers.txt lists the folders";
  const auto faults = layer_faults(kSource, layers);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Layers, EveryFolderOfSrcHasItsLine) {
  const auto layers = read_layers(kSource / "layers.txt");
  // Not recursive: a nested folder shares the layer of the top folder it lies in.
  for (const auto& entry : fs::directory_iterator(kSource)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(layers.count(entry.path().filename().string()))
        << entry.path().filename() << " needs its line in src/layers.txt";
  }
}

TEST_F(TempTree, AnUpwardIncludeAndAnUnlistedFolderAreNamed) {
  const std::map<std::string, int> layers{{"frame", 0}, {"data", 1}, {"game", 2}};
  write("frame/console.cpp", "#include \"frame/console.h\"\n#include \"data/state.h\"\n");
  write("data/state.cpp", "#include <vector>\n#include \"frame/console.h\"\n#include \"data/state.h\"\n");
  write("game/game.cpp", "#include \"data/state.h\"\n#include \"rogue/odd.h\"\n");
  write("main.cpp", "#include \"game/game.h\"\n");
  const auto faults = layer_faults(root_, layers);
  // Data (1) above frame (0) and the unlisted rogue are the two faults. The <vector> line is not
  // matched and main.cpp has no folder. The included headers need not exist, as only the text of
  // the includes is read.
  ASSERT_EQ(faults.size(), 2u) << joined(faults);
  const std::string all = joined(faults);
  EXPECT_NE(all.find("frame/console.cpp:2 includes \"data/state.h\": data lies above frame"), std::string::npos)
      << all;
  EXPECT_NE(all.find("game/game.cpp:2 includes \"rogue/odd.h\": the folder rogue has no line"), std::string::npos)
      << all;
}
