/*
 * Turns the lines of content files into records checked against a table's schema.
 * read_record_files hands each line that is not blank or a comment to parse_record, which starts
 * from default_record and replaces the fields the line names with the results of parse_value.
 * Defaults pass through parse_value too, so a default outside its field's limits fails like
 * written input. Problems end in Location::fail, and the code after a check relies on it not
 * returning.
 */
#include "schema.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "record_line.h"

namespace contentc {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An integer, or a sum of integers such as 2048+1024+2.
long long parse_sum(const std::string& raw, const std::string& field, const Location& where) {
  long long total = 0;
  std::size_t pos = 0;
  // The loop condition consumes the '+' between terms, after which a term may carry its own sign:
  // 5+-3 gives 2. In 5-3 the loop stops at the '-' and the check after it fails; 5+ fails for want
  // of a digit.
  do {
    bool negative = false;
    if (pos < raw.size() && (raw[pos] == '-' || raw[pos] == '+')) negative = raw[pos++] == '-';
    if (pos >= raw.size() || !is_digit(raw[pos])) where.fail("bad number '" + raw + "' for '" + field + "'");
    long long term = 0;
    while (pos < raw.size() && is_digit(raw[pos])) {
      term = term * 10 + (raw[pos++] - '0');
      // Tested after each digit, so term is at most 10^10 before the next multiplication and
      // cannot overflow.
      if (term > 10'000'000'000LL) where.fail("number '" + raw + "' too large for '" + field + "'");
    }
    total += negative ? -term : term;
  } while (pos < raw.size() && raw[pos] == '+' && ++pos);
  if (pos != raw.size()) where.fail("bad number '" + raw + "' for '" + field + "'");
  return total;
}

void check_range(const FieldSpec& spec, long long v, const Location& where) {
  if (v < spec.min || v > spec.max)
    where.fail("'" + spec.name + "' is " + std::to_string(v) + ", outside " + std::to_string(spec.min) + ".." +
               std::to_string(spec.max));
}

double parse_real(const std::string& raw, const std::string& field, const Location& where) {
  const char* begin = raw.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // reject a good number.
  errno = 0;
  double v = std::strtod(begin, &end);
  // strtod stops at the first character it can't use, so end must reach the end of raw. It also
  // accepts hexadecimal, inf and nan; the letters x and n rule those out.
  if (raw.empty() || end != begin + raw.size() || errno == ERANGE || raw.find_first_of("xXnN") != std::string::npos)
    where.fail("bad number '" + raw + "' for '" + field + "'");
  return v;
}

}  // namespace

// The pointer leads into `fields` and is valid only while that vector is unchanged.
const FieldSpec* Schema::find(const std::string& name) const {
  for (const FieldSpec& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

const Value& Record::get(const std::string& field) const {
  auto it = values.find(field);
  if (it == values.end()) where.fail("internal: no field '" + field + "'");
  return it->second;
}

Value parse_value(const FieldSpec& spec, const std::string& raw, bool quoted, const Location& where) {
  Value v;
  v.given = true;
  if (spec.kind == FieldKind::kText) {
    if (!quoted) where.fail("'" + spec.name + "' takes a text in double quotes");
    // The width counts bytes, with no terminator included.
    if (static_cast<int>(raw.size()) > spec.width)
      where.fail("text of '" + spec.name + "' has " + std::to_string(raw.size()) + " characters, at most " +
                 std::to_string(spec.width) + " fit");
    if (raw.find('\0') != std::string::npos) where.fail("text of '" + spec.name + "' holds a NUL");
    v.text = raw;
    return v;
  }
  if (quoted) where.fail("'" + spec.name + "' takes a number, not a text");
  if (spec.kind == FieldKind::kDouble) {
    v.real = parse_real(raw, spec.name, where);
  } else if (spec.kind == FieldKind::kInt) {
    v.number = parse_sum(raw, spec.name, where);
    check_range(spec, v.number, where);
  } else {
    std::size_t start = 0;
    // Splits at commas. An empty item, as in 1,,2 or after a trailing comma, reaches parse_sum and
    // fails there.
    while (true) {
      std::size_t comma = raw.find(',', start);
      std::string item = raw.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      long long n = parse_sum(item, spec.name, where);
      check_range(spec, n, where);
      v.list.push_back(n);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (static_cast<int>(v.list.size()) > spec.width)
      where.fail("'" + spec.name + "' holds " + std::to_string(v.list.size()) + " numbers, at most " +
                 std::to_string(spec.width));
  }
  return v;
}

Record default_record(const Schema& schema, const Location& where) {
  Record r;
  r.where = where;
  for (const FieldSpec& spec : schema.fields) {
    Value v;
    // An empty default is not parsed, since parse_sum and parse_real reject an empty string; the
    // zeros of Value stand instead.
    if (!spec.fallback.empty()) v = parse_value(spec, spec.fallback, spec.kind == FieldKind::kText, where);
    // parse_value has set the flag; clearing it lets a written value be told from a default.
    v.given = false;
    r.values[spec.name] = v;
  }
  return r;
}

Record parse_record(const Schema& schema, const std::string& line, const Location& where, int position) {
  Record r = default_record(schema, where);
  bool numbered = false;
  for (const FieldToken& token : split_record_line(line, where)) {
    if (token.name == "no") {
      if (numbered) where.fail("field 'no' given twice");
      numbered = true;
      long long no = parse_sum(token.value, "no", where);
      // With first_number 1, the record at position 0 must say no=1. The number is only checked,
      // not stored in the record.
      if (no != position + schema.first_number)
        where.fail("record is number " + std::to_string(position + schema.first_number) + " here, not no=" +
                   token.value);
      continue;
    }
    const FieldSpec* spec = schema.find(token.name);
    if (!spec) where.fail("unknown field '" + token.name + "' in " + schema.table);
    if (r.values[token.name].given) where.fail("field '" + token.name + "' given twice");
    r.values[token.name] = parse_value(*spec, token.value, token.quoted, where);
  }
  // Runs after the whole line is read, so the order of the fields doesn't matter.
  for (const auto& [a, b] : schema.exclusive)
    if (r.values[a].given && r.values[b].given) where.fail("give '" + a + "' or '" + b + "', not both");
  // Copies the text but leaves `given` false. It must follow the token loop, or a source field
  // written later on the line would be missed.
  for (const FieldSpec& spec : schema.fields)
    if (!spec.same_as.empty() && !r.values[spec.name].given) r.values[spec.name].text = r.values[spec.same_as].text;
  return r;
}

std::vector<std::string> read_lines(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Location{file, 1}.fail("cannot read the file");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so a CRLF line end still has its '\r' here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<Record> read_record_files(const Schema& schema, const std::vector<std::string>& files) {
  std::vector<Record> records;
  for (const std::string& file : files) {
    std::vector<std::string> lines = read_lines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (is_blank_or_comment(lines[i])) continue;
      // Line numbers count from 1 and include skipped lines, while the position counts records
      // only.
      Location where{file, static_cast<int>(i) + 1};
      records.push_back(parse_record(schema, lines[i], where, static_cast<int>(records.size())));
    }
  }
  return records;
}

}  // namespace contentc
