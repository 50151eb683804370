// The content compiler run on small content folders: good content compiles,
// and every kind of mistake stops with its file and line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the content compiler as a separate process on small folders and judges it by exit status,
// error text and generated C++. A test writes files below content/, calls compile() and inspects
// the CompileResult it returns. Good content is checked by searching the output for fragments of
// C++, bad content by status 1 and a message that names the mistake. The fixture's root folder
// carries the process id and test name, so tests running side by side do not share files.
struct CompileResult {
  int status = -1;
  std::string errors;
  std::string output;  // the generated C++
};

// A file that cannot be opened gives an empty string, not a failure.
std::string read_file(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A map file with a two-character legend; `rows`/`width` spoil its size.
std::string map_file(int number, char fill, int rows = 101, int width = 101) {
  std::string text = "# test map\nmap " + std::to_string(number) + "\nlegend\n. 1 plains\n~ 4 water\nend\n";
  // Row 50 is water whatever the fill, so a '.' map uses both legend characters while a '~' map is
  // water throughout.
  for (int y = 0; y < rows; ++y) text += std::string(width, y == 50 ? '~' : fill) + "\n";
  return text;
}

class ContentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("contentc_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "content");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& relative, const std::string& text) {
    fs::path p = root_ / "content" / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }

  std::string path(const std::string& relative) const { return (root_ / "content" / relative).string(); }

  CompileResult compile() {
    fs::path out = root_ / "out" / "world.cpp", err = root_ / "errors.txt";
    // Output left by an earlier compile in the same test would otherwise pass for the result of
    // this run.
    fs::remove(out);
    std::string command = std::string(LUMIVAR_CONTENTC) + " " + (root_ / "content").string() + " " + out.string() +
                          " 2> " + err.string();
    int raw = std::system(command.c_str());
    CompileResult run;
    // system() returns a wait status, not the exit code. A compiler ended by a signal is reported
    // as -1, which matches neither the 0 nor the 1 the tests expect.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = read_file(err);
    if (fs::exists(out)) run.output = read_file(out);
    return run;
  }

  fs::path root_;
};

// With no records at all, a table still counts 1, its marker. Other tests must add that one to the
// records they write.
TEST_F(ContentFolder, EmptyFolderGivesEveryTableItsMarker) {
  CompileResult run = compile();
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* expected : {"const int objects_records = 1;", "const int monsters_records = 1;",
                               "const int gen_records = 1;", "const int links_records = 1;",
                               "const int spells_records = 1;", "const int titles_records = 1;",
                               "const int recipes_records = 1;", "const char* text_of(TextRef ref)",
                               "const TextRef sprites[326]", "const char* const male_names[25]",
                               "const int maps[kMapCount][101][101]"})
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected;
}

TEST_F(ContentFolder, RecordsTextsAndFoldersAreRead) {
  // The comment and the blank line are not records. The unnumbered rat takes number 0, so no=1
  // fits the second record, and two records plus the marker give the count of 3 expected below.
  write("monsters.txt", "# rats first\nname=\"Giant Rat\" speed=2 hp=4\n\nno=1 name=\"Say \\\"hi\\\"\" exp=2.5\n");
  write("links/01_towns.txt", "no=0 region=9 kind=5 map=14 name=\"Radon\"\n");
  // Numbering runs on across the files of a folder: the first file holds record 0, so this one
  // starts at no=1. Its difficulty lands in the same generated field that map fills in the other
  // file, which is why giving both is a mistake.
  write("links/02_dungeons.txt", "no=1 region=9 kind=11 difficulty=3 name=\"Cellar\"\n");
  // The two lines of the first text are joined by a single space, with the indent dropped. The
  // second text holds a backslash and an n, which must come out as a real newline, written \012 in
  // the generated string.
  write("texts/lore.txt", "# lore\n@ region=0\nThis message intentionally\n  left blank\n@ region=3 number=1003\nOne\\ntwo\n");
  // Flags may be a sum, 2048 + 32 = 2080, and a short list is filled up with zeros to its four
  // places.
  write("classes.txt", "name=\"Fighter\" flags=2048+32 start_items=2,3\n");
  CompileResult run = compile();
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.output.find(".name = \"Say \\\"hi\\\"\""), std::string::npos);
  EXPECT_NE(run.output.find("const int monsters_records = 3;"), std::string::npos);
  EXPECT_NE(run.output.find(".kind = 11, .map_or_difficulty = 3, .name = \"Cellar\""), std::string::npos);
  EXPECT_NE(run.output.find("\"This message intentionally left blank\""), std::string::npos);
  EXPECT_NE(run.output.find("\"One\\012two\""), std::string::npos);
  EXPECT_NE(run.output.find(".flags = 2080"), std::string::npos);
  EXPECT_NE(run.output.find(".start_items = {2, 3, 0, 0}"), std::string::npos);
}

// Several cases sit one step past a limit: a name of 16 characters where 15 fit, 256 where 255 is
// the highest, a text of 259 where 258 fit. Monsters count from 0 and sprites from 1, so no=2 is
// wrong on a second monster and no=0 on a first sprite.
TEST_F(ContentFolder, MistakesStopWithFileAndLine) {
  struct Case {
    std::string file;
    std::string text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"monsters.txt", "name=\"Rat\"\nname=\"Bat\" hpp=3\n", 2, "unknown field 'hpp'"},
      {"monsters.txt", "speed=3x\n", 1, "bad number '3x'"},
      {"monsters.txt", "exp=1.5.2\n", 1, "bad number '1.5.2'"},
      {"monsters.txt", "name=\"Sixteen letters!\"\n", 1, "at most 15 fit"},
      {"monsters.txt", "hp=3 hp=4\n", 1, "field 'hp' given twice"},
      {"monsters.txt", "name=\"Rat\"\nno=2 name=\"Bat\"\n", 2, "not no=2"},
      {"spells.txt", "no=1 name=\"Spark\"\nno=2 no=2\n", 2, "field 'no' given twice"},
      {"sprites.txt", "no=0 text=\".K\"\n", 1, "number 1 here, not no=0"},
      {"monsters.txt", "name=\"Rat\n", 1, "closing quote"},
      {"monsters.txt", "name=Rat\n", 1, "text in double quotes"},
      {"monsters.txt", "attack_kind=256\n", 1, "outside 0..255"},
      {"monsters.txt", "speed 3\n", 1, "expected field=value"},
      {"objects/01_weapons.txt", "sockets=0,0,0,0\n", 1, "at most 3"},
      {"links.txt", "map=13 difficulty=2\n", 1, "not both"},
      {"texts/gen.txt", "@ region=99\nToo far.\n", 1, "outside 0..98"},
      {"texts/gen.txt", "Before any header\n", 1, "start each text with an '@' line"},
      {"texts/gen.txt", "@ region=1\n" + std::string(259, 'x') + "\n", 1, "at most 258 fit"},
      {"potions.txt", "name=\"x\"\n", 1, "unknown table file 'potions.txt'"},
      {"texts/rumours.txt", "@ region=0\nx\n", 1, "unknown table file in texts/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text);
    // The previous case's bad file must go, or its error could be reported in place of this one.
    // write() makes the folder again.
    fs::remove_all(root_ / "content");
    write(c.file, c.text);
    CompileResult run = compile();
    EXPECT_EQ(run.status, 1);
    // rfind with position 0 matches only at the start, so the error output must open with this
    // file and line.
    EXPECT_EQ(run.errors.rfind(path(c.file) + ":" + std::to_string(c.line) + ": ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_TRUE(run.output.empty());
  }
}

TEST_F(ContentFolder, FixedTablesRefuseExtraRecords) {
  std::string regions;
  for (int i = 1; i <= 13; ++i) regions += "name=\"Region " + std::to_string(i) + "\"\n";
  write("regions.txt", regions);
  CompileResult run = compile();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find(path("regions.txt") + ":13: more than 12 regions"), std::string::npos) << run.errors;
}

TEST_F(ContentFolder, MapDrawingsAreChecked) {
  struct Case {
    std::string text;
    int line;
    const char* message;
  };
  std::string stray = map_file(3, '.');
  stray[stray.find("\nend\n") + 5 + 102 * 7 + 5] = 'x';  // row 7, column 5
  const Case cases[] = {
      {map_file(3, '.', 100), 106, "the drawing has 100 rows, not 101"},
      {map_file(3, '.', 102), 108, "more than 101 rows"},
      {map_file(3, '.', 101, 100), 7, "row 0 has 100 characters, not 101"},
      {stray, 14, "character 'x' at column 5 is not in the legend"},
      {map_file(0, '.'), 2, "map 0 is not drawn"},
      {map_file(19, '.'), 2, "outside 1..18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    fs::remove_all(root_ / "content");
    write("maps/region03.map", c.text);
    CompileResult run = compile();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.rfind(path("maps/region03.map") + ":" + std::to_string(c.line) + ": ", 0), 0u)
        << run.errors;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  }
}

TEST_F(ContentFolder, MapZeroIsACopyOfMapOne) {
  write("maps/region01.map", map_file(1, '.'));
  write("maps/region02.map", map_file(2, '~'));
  CompileResult run = compile();
  ASSERT_EQ(run.status, 0) << run.errors;
  std::size_t start = run.output.find("const int maps[kMapCount][101][101] = {\n");
  ASSERT_NE(start, std::string::npos);
  std::string rows = run.output.substr(start);
  // Each map opens with its own "  {" line, so the three positions found are the starts of maps 0,
  // 1 and 2.
  std::size_t first = rows.find("  {\n"), second = rows.find("  {\n", first + 1), third = rows.find("  {\n", second + 1);
  ASSERT_NE(third, std::string::npos);
  EXPECT_EQ(rows.substr(first, second - first), rows.substr(second, third - second));
  // The third slice borrows the length of the first, as no end of map 2 has been searched for. Map
  // 2 is all water, so it must differ from the copy of map 1.
  EXPECT_NE(rows.substr(first, second - first), rows.substr(third, second - first));
}

TEST_F(ContentFolder, MapDrawnTwiceIsRefused) {
  write("maps/a.map", map_file(4, '.'));
  write("maps/b.map", map_file(4, '.'));
  CompileResult run = compile();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("map 4 is already drawn in"), std::string::npos) << run.errors;
}

}  // namespace
