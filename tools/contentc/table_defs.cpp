/*
 * Builds the field descriptions that schemas are made of, and writes record fields and finished
 * tables as C++ source. The field builders start from int_field and change what differs; the *_of
 * helpers read one field of a record and pass it to a literal writer or the text pool.
 */
#include "table_defs.h"

namespace contentc {

FieldSpec int_field(const std::string& name, const std::string& fallback) {
  FieldSpec f;
  f.name = name;
  f.fallback = fallback;
  return f;
}

// The limits hold for defaults as well, since those are parsed with the same spec.
FieldSpec byte_field(const std::string& name, const std::string& fallback) {
  FieldSpec f = int_field(name, fallback);
  f.min = 0;
  f.max = 255;
  return f;
}

// The integer limits left in the spec have no effect, as parse_value range-checks only integers
// and lists.
FieldSpec real_field(const std::string& name) {
  FieldSpec f = int_field(name);
  f.kind = FieldKind::kDouble;
  return f;
}

FieldSpec text_field(const std::string& name, int width, const std::string& fallback) {
  FieldSpec f = int_field(name, fallback);
  f.kind = FieldKind::kText;
  f.width = width;
  return f;
}

FieldSpec list_field(const std::string& name, int entries) {
  FieldSpec f = int_field(name);
  f.kind = FieldKind::kList;
  f.width = entries;
  return f;
}

std::string num_of(const Record& r, const std::string& field) { return int_literal(r.num(field)); }
std::string real_of(const Record& r, const std::string& field) { return double_literal(r.real(field)); }
std::string str_of(const Record& r, const std::string& field) { return string_literal(r.text(field)); }
std::string ref_of(const Record& r, const std::string& field, TextPool& pool) {
  return std::to_string(pool.add(r.text(field)));
}
std::string list_of(const Record& r, const std::string& field, std::size_t size) {
  return list_literal(r.list(field), size);
}

void check_capacity(const std::vector<Record>& records, std::size_t capacity, const std::string& what) {
  // The index `capacity` is the first record too many: with room for 325, the error points at the
  // 326th.
  if (records.size() > capacity)
    records[capacity].where.fail("more than " + std::to_string(capacity) + " " + what);
}

// The count covers the rows as passed, so three records and an end marker give 4. Callers add the
// marker themselves.
std::string marked_table(const std::string& type, const std::string& name, const std::vector<std::string>& rows) {
  std::string out = "const " + type + " " + name + "[] = {\n";
  for (const std::string& row : rows) out += "    " + row + ",\n";
  out += "};\nconst int " + name + "_records = " + std::to_string(rows.size()) + ";\n\n";
  return out;
}

}  // namespace contentc
