/*
 * Keeps a grid of cells, a queue of key codes and a clock that moves only when something sleeps.
 * Drawing changes the grid at once; reading takes from the front of the queue, where pause markers
 * divide keys typed ahead from keys meant for later. An empty queue goes to a replaceable handler,
 * which may refill it, throw or end the program.
 */
#include "frame/terminal_headless.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <iostream>

#include "frame/key_decoding.h"

namespace {

void throw_exhausted(HeadlessTerminal&) { throw HeadlessTerminal::KeysExhausted(); }

}  // namespace

HeadlessTerminal::HeadlessTerminal() : on_exhausted_(throw_exhausted) { clear(); clears_ = 0; }

void HeadlessTerminal::clear() {
  for (auto& row : cells_)
    for (auto& cell : row) cell = Cell{' ', -1};
  ++clears_;
}

void HeadlessTerminal::put(int col, int row, const char* text, int len, int color) {
  ++puts_;
  if (row < 0 || row >= kRows || text == nullptr) return;
  // Text starting left of the grid loses only its hidden part: "abcd" at column -2 shows "cd" at
  // columns 0 and 1 and counts two characters.
  for (int i = 0; i < len; ++i, ++col) {
    if (col < 0 || col >= kCols) continue;
    cells_[row][col] = Cell{text[i], color};
    ++chars_written_;
  }
}

void HeadlessTerminal::flush() { ++flushes_; }

int HeadlessTerminal::read_key() {
  // A pause nobody discarded up to is only where the player stopped typing.
  while (!keys_.empty() && keys_.front() == keys::kPause) keys_.pop_front();
  if (keys_.empty()) on_exhausted_(*this);
  while (!keys_.empty() && keys_.front() == keys::kPause) keys_.pop_front();
  if (keys_.empty()) throw KeysExhausted();
  const int key = keys_.front();
  keys_.pop_front();
  ++keys_read_;
  return key;
}

// With a, b, pause, c queued, a and b are dropped and c stays; with no pause the whole queue goes.
void HeadlessTerminal::discard_typed_keys() {
  while (!keys_.empty()) {
    const int key = keys_.front();
    keys_.pop_front();
    if (key == keys::kPause) return;
    ++keys_discarded_;
  }
}

void HeadlessTerminal::sleep_ms(int ms) {
  if (ms > 0) clock_us_ += static_cast<std::int64_t>(ms) * 1000;
}

void HeadlessTerminal::push_keys(const std::vector<int>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

void HeadlessTerminal::push_text(const std::string& text) {
  for (unsigned char ch : text) keys_.push_back(ch);
}

void HeadlessTerminal::set_exhaustion_handler(std::function<void(HeadlessTerminal&)> handler) {
  on_exhausted_ = handler ? std::move(handler) : throw_exhausted;
}

std::string HeadlessTerminal::row_text(int row) const {
  std::string line;
  if (row < 0 || row >= kRows) return line;
  for (const Cell& cell : cells_[row]) line += cell.ch;
  return line;
}

std::string HeadlessTerminal::screen_text() const {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    std::string line = row_text(row);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

std::function<void(HeadlessTerminal&)> dump_screen_and_exit(const std::string& path) {
  return [path](HeadlessTerminal& terminal) {
    if (path.empty()) {
      std::cout << terminal.screen_text() << std::flush;
    } else {
      // Closed at the end of this branch, before std::exit, which destroys no locals and so would
      // not flush it.
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << terminal.screen_text();
      if (!out) {
        std::cerr << "cannot write the screen to " << path << "\n";
        std::exit(1);
      }
    }
    std::exit(0);
  };
}
