/*
 * Sorts the entries of a content folder into table files and map drawings. find_content walks the
 * top level and sends maps/ to scan_maps, texts/ to scan_texts and known record tables to
 * add_table, which scan_texts uses as well. These fill one ContentFiles. A folder, .txt or .map
 * file that fits no place stops the run, while files with other extensions are passed over.
 */
#include "source_tree.h"

#include <algorithm>
#include <filesystem>

#include "diagnostics.h"

namespace contentc {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> sorted_entries(const fs::path& dir) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    // Entries whose names start with a dot are left out before any check sees them.
    if (!name.empty() && name[0] != '.') entries.push_back(e.path());
  }
  // directory_iterator gives no fixed order. Record positions run on from file to file, so an
  // unsorted list could change them between machines.
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool is_content_file(const fs::path& p) { return p.extension() == ".txt" || p.extension() == ".map"; }

[[noreturn]] void unknown(const fs::path& p, const std::string& why) { Location{p.string(), 1}.fail(why); }

// The files of one table: T.txt, or the .txt files of the folder T/.
void add_table(ContentFiles& out, const std::string& table, const fs::path& p) {
  // The lookup creates the entry, so an empty table folder still yields a table, with no files.
  std::vector<std::string>& files = out.tables[table];
  if (!files.empty()) unknown(p, "table '" + table + "' is given both as a file and as a folder");
  if (!fs::is_directory(p)) {
    files.push_back(p.string());
    return;
  }
  for (const fs::path& f : sorted_entries(p)) {
    if (fs::is_directory(f)) unknown(f, "no folders inside the table folder " + table + "/");
    if (f.extension() == ".txt") files.push_back(f.string());
    else if (is_content_file(f)) unknown(f, "unknown table file: " + table + "/ holds .txt files");
  }
}

// Accepts `name.txt` or the folder `name` of a table in `tables`.
bool table_entry(const fs::path& p, const std::set<std::string>& tables, std::string& table) {
  // A folder counts by its full name, a file by its name without extension. `table` is set even
  // when the answer is false.
  table = fs::is_directory(p) ? p.filename().string() : p.stem().string();
  if (!fs::is_directory(p) && p.extension() != ".txt") return false;
  return tables.count(table) > 0;
}

void scan_maps(ContentFiles& out, const fs::path& dir) {
  for (const fs::path& f : sorted_entries(dir)) {
    if (fs::is_directory(f)) unknown(f, "no folders inside maps/");
    if (f.extension() == ".map") out.maps.push_back(f.string());
    else if (is_content_file(f)) unknown(f, "unknown table file: maps/ holds .map drawings");
  }
}

void scan_texts(ContentFiles& out, const fs::path& dir, const std::set<std::string>& text_tables) {
  for (const fs::path& f : sorted_entries(dir)) {
    std::string table;
    if (table_entry(f, text_tables, table)) add_table(out, table, f);
    else if (fs::is_directory(f) || is_content_file(f)) unknown(f, "unknown table file in texts/");
  }
}

}  // namespace

ContentFiles find_content(const std::string& dir, const std::set<std::string>& record_tables,
                          const std::set<std::string>& text_tables) {
  if (!fs::is_directory(dir)) Location{dir, 1}.fail("no such content folder");
  ContentFiles out;
  for (const fs::path& p : sorted_entries(dir)) {
    std::string name = p.filename().string(), table;
    // maps and texts are special only as folders; a file maps.txt would go on to the table check.
    if (fs::is_directory(p) && name == "maps") scan_maps(out, p);
    else if (fs::is_directory(p) && name == "texts") scan_texts(out, p, text_tables);
    else if (table_entry(p, record_tables, table)) add_table(out, table, p);
    else if (fs::is_directory(p) || is_content_file(p)) unknown(p, "unknown table file '" + name + "'");
  }
  return out;
}

}  // namespace contentc
