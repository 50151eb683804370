// The tables the compiler knows: each one's schema and the C++ it emits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cpp_writer.h"
#include "schema.h"

namespace contentc {

using Emitter = std::function<std::string(const std::vector<Record>&, TextPool&)>;

struct TableDef {
  Schema schema;
  Emitter emit;
  bool texts = false;  // an `@`-headed text table under texts/
};

std::vector<TableDef> world_table_defs();  // objects, monsters, texts, places, shops, ...
std::vector<TableDef> rule_table_defs();   // spells, classes, races, titles, ...

// Field builders for the schemas.
FieldSpec int_field(const std::string& name, const std::string& fallback = "");
FieldSpec byte_field(const std::string& name, const std::string& fallback = "");
FieldSpec real_field(const std::string& name);
FieldSpec text_field(const std::string& name, int width, const std::string& fallback = "");
FieldSpec list_field(const std::string& name, int entries);

// Literal of one field of a record.
std::string num_of(const Record& r, const std::string& field);
std::string real_of(const Record& r, const std::string& field);
std::string str_of(const Record& r, const std::string& field);
std::string ref_of(const Record& r, const std::string& field, TextPool& pool);
std::string list_of(const Record& r, const std::string& field, std::size_t size);

// Stops when a fixed-size table holds more records than it has room for.
void check_capacity(const std::vector<Record>& records, std::size_t capacity, const std::string& what);

// "const Type name[] = {...};\nconst int name_records = N;\n", the rows
// followed by the marker.
std::string marked_table(const std::string& type, const std::string& name, const std::vector<std::string>& rows);

}  // namespace contentc
