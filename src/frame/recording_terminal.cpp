/*
 * Wraps another Terminal and writes the keys read through it to a file as script tokens. If that
 * file cannot be opened, keys still pass through and nothing is recorded.
 */
#include "frame/recording_terminal.h"

#include "frame/key_script.h"

namespace {
constexpr int kTokensPerLine = 20;
}

RecordingTerminal::RecordingTerminal(Terminal& inner, const std::string& path, const std::string& replay_command)
    : inner_(inner), out_(std::fopen(path.c_str(), "w")) {
  if (out_ == nullptr) return;
  std::fprintf(out_, "# Recorded keys. Replay: %s\n", replay_command.c_str());
  std::fflush(out_);
}

RecordingTerminal::~RecordingTerminal() {
  if (out_ == nullptr) return;
  std::fputc('\n', out_);
  std::fclose(out_);
}

void RecordingTerminal::write_token(const std::string& token) {
  if (out_ == nullptr) return;
  std::fputs(on_line_ == 0 ? "" : " ", out_);
  std::fputs(token.c_str(), out_);
  if (++on_line_ >= kTokensPerLine) {
    std::fputc('\n', out_);
    on_line_ = 0;
  }
  // Flushing after each token keeps the keys so far on file if the game ends abruptly.
  std::fflush(out_);
}

int RecordingTerminal::read_key() {
  const int key = inner_.read_key();
  write_token(key_token(key));
  return key;
}

void RecordingTerminal::discard_typed_keys() {
  inner_.discard_typed_keys();
  // Marks where a replayed discard must stop dropping keys.
  write_token("<Pause>");
}
