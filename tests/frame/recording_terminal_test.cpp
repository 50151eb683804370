// A recording names every key so that the key-script reader gives it back,
// and marks where typed-ahead keys were thrown away.
#include "frame/recording_terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/key_decoding.h"
#include "frame/key_script.h"
#include "frame/terminal_headless.h"

namespace fs = std::filesystem;

// Writes each code with key_token and reads it back with the script parser. The blank, '<' and '#'
// matter most: written as they are, they would be skipped, open a name or start a comment.
TEST(KeyToken, EveryKeyATerminalDeliversReadsBackAsItself) {
  const std::vector<int> codes = {'a',          'Z',         '7',        '>',        ':',
                                  ' ',          '<',         '#',        keys::kEnter, keys::kEscape,
                                  keys::kTab,   keys::kBackspace, keys::kFunction[1], keys::kFunction[10],
                                  keys::kShiftF1, keys::kShiftF1 + 9};
  for (int code : codes) {
    SCOPED_TRACE(code);
    const KeyScript back = parse_key_script(key_token(code));
    ASSERT_TRUE(back.error.empty()) << back.error << " for " << key_token(code);
    // Checked before keys[0] is used, and also catches a token that reads back as several keys.
    ASSERT_EQ(back.keys.size(), 1u) << key_token(code);
    EXPECT_EQ(back.keys[0], code);
  }
}

TEST(RecordingTerminal, TheFileReplaysTheKeysReadAndMarksWhatWasThrownAway) {
  // The process number keeps test runs at the same time from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("lumivar-record-" + std::to_string(::getpid()) + ".txt");
  HeadlessTerminal inner;
  inner.push_keys({'a', '<', keys::kEnter, 'x', 'y', keys::kPause, keys::kFunction[2]});
  {
    // The recorder's life ends with this block, before the file is read back.
    RecordingTerminal recorder(inner, file.string(), "lumivar --seed 5 --keys rec.txt");
    ASSERT_TRUE(recorder.ok());
    for (int i = 0; i < 3; ++i) recorder.read_key();
    recorder.discard_typed_keys();  // 'x' and 'y' were typed ahead, never read
    EXPECT_EQ(recorder.read_key(), keys::kFunction[2]);
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(file);
  // rfind from position 0 tests that the text starts with this line. Its '#' makes the parser
  // below skip it.
  EXPECT_EQ(text.str().rfind("# Recorded keys. Replay: lumivar --seed 5 --keys rec.txt\n", 0), 0u) << text.str();
  const KeyScript replay = parse_key_script(text.str());
  ASSERT_TRUE(replay.error.empty()) << replay.error;
  // The two discarded keys leave only a pause behind, placed between the third key and the last
  // one.
  EXPECT_EQ(replay.keys, (std::vector<int>{'a', '<', keys::kEnter, keys::kPause, keys::kFunction[2]}));
}

// A bad path does not throw; ok() is how the caller learns of it.
TEST(RecordingTerminal, AFileThatCannotBeWrittenIsSaidSo) {
  HeadlessTerminal inner;
  RecordingTerminal recorder(inner, "/nonexistent-folder/rec.txt", "lumivar");
  EXPECT_FALSE(recorder.ok());
}
