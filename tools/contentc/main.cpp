// contentc <content dir> <output .cpp>: compiles the world in content/ into
// the C++ definitions of src/data/tables.h. Any bad content stops with
// "file:line: message" and status 1, and no output is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "maps.h"
#include "source_tree.h"
#include "table_defs.h"
#include "texts.h"

namespace contentc {
namespace {

std::string map_rows(const MapCells& cells) {
  // An undrawn map becomes an empty initializer, which C++ fills with zeros.
  if (cells.empty()) return "{}";
  std::string out = "{\n";
  for (int y = 0; y < kMapSide; ++y) {
    out += "    {";
    for (int x = 0; x < kMapSide; ++x) {
      if (x) out += ',';
      out += std::to_string(cells[y * kMapSide + x]);
    }
    out += "},\n";
  }
  return out + "  }";
}

std::string emit_maps(std::array<MapCells, kMapCount> maps) {
  // The array was passed by value, so this copy changes nothing for the caller. If map 1 is
  // undrawn, map 0 is empty too.
  maps[0] = maps[1];
  std::string out = "const int maps[kMapCount][101][101] = {\n";
  for (const MapCells& cells : maps) out += "  " + map_rows(cells) + ",\n";
  return out + "};\n\n";
}

std::string compile(const std::string& dir) {
  std::vector<TableDef> defs = world_table_defs();
  for (TableDef& d : rule_table_defs()) defs.push_back(std::move(d));
  std::set<std::string> record_tables, text_tables;
  // Text tables and record tables are looked up and read by different functions, so their names
  // are kept in separate sets.
  for (const TableDef& d : defs) (d.texts ? text_tables : record_tables).insert(d.schema.table);
  ContentFiles files = find_content(dir, record_tables, text_tables);

  TextPool pool;
  std::string body;
  // Tables are written in the order of defs, world tables before rule tables, and each emitter may
  // add texts to the shared pool as it runs.
  for (const TableDef& d : defs) {
    const std::vector<std::string>& sources = files.tables[d.schema.table];
    std::vector<Record> records =
        d.texts ? read_text_files(d.schema, sources) : read_record_files(d.schema, sources);
    body += d.emit(records, pool);
  }
  body += emit_maps(read_maps(files.maps));
  // The pool is written only now, when each table has added its texts, though its definitions
  // stand ahead of the tables in the output.
  return "// Written by contentc from the files in content/: change those, not this.\n"
         "#include \"data/tables.h\"\n\n" +
         pool.definitions() + "\n" + body;
}

void write_atomically(const std::string& path, const std::string& text) {
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::string temp = path + ".tmp";
  {
    // The inner block closes the file before it is renamed. The explicit flush brings a write
    // error to light while the previous output is still untouched.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + temp);
  }
  std::filesystem::rename(temp, target);
}

}  // namespace
}  // namespace contentc

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: contentc <content dir> <output .cpp>\n");
    return 2;
  }
  try {
    // compile runs to its end before write_atomically is entered, so bad content throws before the
    // temporary file is created.
    contentc::write_atomically(argv[2], contentc::compile(argv[1]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
