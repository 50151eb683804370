// What a table's records may hold: each field's name, kind, default and
// limits, and the records read against that description.
#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "diagnostics.h"

namespace contentc {

enum class FieldKind {
  kInt,     // 32-bit integer; may be written as a sum, e.g. 2048+32
  kDouble,  // floating point; integers allowed
  kText,    // quoted text of at most `width` characters
  kList,    // comma-separated integers, at most `width` of them
};

struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::kInt;
  std::string fallback;  // the default, written as in a content file ("" = 0 / empty)
  int width = 0;         // texts: characters; lists: entries
  long long min = INT_MIN;
  long long max = INT_MAX;
  std::string same_as;   // a text that defaults to another field's value
};

struct Value {
  long long number = 0;
  double real = 0;
  std::string text;
  std::vector<long long> list;
  bool given = false;
};

struct Schema {
  std::string table;
  std::vector<FieldSpec> fields;
  int first_number = 0;  // the `no=` of the first record
  // Pairs of fields that name the same record field; at most one may be given.
  std::vector<std::pair<std::string, std::string>> exclusive;

  const FieldSpec* find(const std::string& name) const;
};

class Record {
 public:
  Location where;
  std::map<std::string, Value> values;

  long long num(const std::string& field) const { return get(field).number; }
  double real(const std::string& field) const { return get(field).real; }
  const std::string& text(const std::string& field) const { return get(field).text; }
  const std::vector<long long>& list(const std::string& field) const { return get(field).list; }
  bool given(const std::string& field) const { return get(field).given; }

  void set_num(const std::string& field, long long v) { values[field].number = v; }
  void set_real(const std::string& field, double v) { values[field].real = v; }
  void set_text(const std::string& field, const std::string& v) { values[field].text = v; }

 private:
  const Value& get(const std::string& field) const;
};

// A record holding every field's default.
Record default_record(const Schema& schema, const Location& where);

// Parses one line of a record file against the schema. `position` is the
// record's index in its table, checked against a `no=` field.
Record parse_record(const Schema& schema, const std::string& line, const Location& where, int position);

// Parses one value of a field (used for headers such as the texts' `@` line).
Value parse_value(const FieldSpec& spec, const std::string& raw, bool quoted, const Location& where);

// Reads every record line of the files, in order; positions continue from
// one file to the next.
std::vector<Record> read_record_files(const Schema& schema, const std::vector<std::string>& files);

// Reads a whole file into lines (without line ends); a file that cannot be
// read is an error of that file.
std::vector<std::string> read_lines(const std::string& file);

}  // namespace contentc
