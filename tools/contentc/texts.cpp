/*
 * Reads text files in which an '@' line opens a record and the lines below it form its text.
 * read_text_files feeds trimmed lines to a TextReader, which collects them until the next '@' line
 * or the end of the file, then joins, checks and appends the record.
 */
#include "texts.h"

#include "record_line.h"

namespace contentc {
namespace {

// Joins the lines of one text with single blanks; a line that ends in an
// escaped line break needs no blank after it.
std::string join_body(const std::vector<std::pair<std::string, Location>>& body) {
  std::string out;
  for (const auto& [line, where] : body) {
    // Decoded line by line, so that an error carries the location of its own line.
    std::string piece = decode_escapes(line, where);
    if (!out.empty() && out.back() != '\n') out += ' ';
    out += piece;
  }
  return out;
}

class TextReader {
 public:
  TextReader(const Schema& header, std::vector<Record>& out) : header_(header), out_(out) {}

  void start(const std::string& line, const Location& where) {
    // Must come before the header is parsed: it appends the previous text, and out_.size() is the
    // new record's position.
    finish();
    current_ = parse_record(header_, line.substr(line.find('@') + 1), where, static_cast<int>(out_.size()));
    open_ = true;
    body_.clear();
  }

  void add(const std::string& line, const Location& where) {
    // Blank lines are dropped, so they leave no extra blanks in the joined text.
    if (!line.empty()) body_.emplace_back(line, where);
  }

  void finish() {
    if (!open_) return;
    open_ = false;
    std::string text = join_body(body_);
    if (text.empty()) current_.where.fail("the text is empty");
    // Measured after joining and decoding, so an escape counts as what it decodes to.
    if (text.size() > static_cast<std::size_t>(kTextWidth))
      current_.where.fail("the text has " + std::to_string(text.size()) + " characters, at most " +
                          std::to_string(kTextWidth) + " fit");
    // The header schema has no "text" field; this adds it to the record.
    current_.values["text"].text = text;
    out_.push_back(current_);
  }

  bool open() const { return open_; }

 private:
  const Schema& header_;
  std::vector<Record>& out_;
  Record current_;
  std::vector<std::pair<std::string, Location>> body_;
  bool open_ = false;
};

}  // namespace

std::vector<Record> read_text_files(const Schema& header, const std::vector<std::string>& files) {
  std::vector<Record> records;
  for (const std::string& file : files) {
    // A new reader for each file keeps a text from running on into the next one.
    TextReader reader(header, records);
    std::vector<std::string> lines = read_lines(file);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Location where{file, static_cast<int>(i) + 1};
      std::string t = trim(lines[i]);
      // Skipped inside a text too, so no line of a text can begin with '#'.
      if (!t.empty() && t[0] == '#') continue;
      if (!t.empty() && t[0] == '@') reader.start(t, where);
      else if (reader.open()) reader.add(t, where);
      else if (!t.empty()) where.fail("text outside a record: start each text with an '@' line");
    }
    reader.finish();
  }
  return records;
}

}  // namespace contentc
