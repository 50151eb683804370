/*
 * Checks the two ways a key press becomes a game code: curses key numbers through
 * decode_curses_key, and raw terminal bytes through decode_sequence. Both give the same codes,
 * with cursor keys read as the digits of a keypad and 0 for input the game has no use for.
 * sequence_complete says whether collected bytes form a whole sequence, not whether the sequence
 * is known.
 */
#include "frame/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KeyDecoding, CursesKeysBecomeGameCodes) {
  // Curses numbers Shift+F1 to Shift+F10 as 13 to 22, which map in order to 201 to 210; 11, 12 and
  // 23 fall outside and give 0. KEY_BACKSPACE becomes 8 but byte 127 passes unchanged, so readers
  // of keys meet both codes.
  const struct {
    int curses_key;
    int game_code;
  } cases[] = {
      {KEY_UP, '8'},       {KEY_DOWN, '2'},      {KEY_LEFT, '4'},      {KEY_RIGHT, '6'},
      {KEY_HOME, '7'},     {KEY_END, '1'},       {KEY_PPAGE, '9'},     {KEY_NPAGE, '3'},
      {KEY_A1, '7'},       {KEY_A3, '9'},        {KEY_C1, '1'},        {KEY_C3, '3'},
      {KEY_F(1), 161},     {KEY_F(2), 192},      {KEY_F(3), 163},      {KEY_F(4), 164},
      {KEY_F(5), 165},     {KEY_F(6), 222},      {KEY_F(7), 166},      {KEY_F(8), 170},
      {KEY_F(9), 168},     {KEY_F(10), 169},     {KEY_F(13), 201},     {KEY_F(14), 202},
      {KEY_F(22), 210},    {KEY_F(11), 0},       {KEY_F(12), 0},       {KEY_F(23), 0},
      {KEY_ENTER, 13},     {'\n', 13},           {'\r', 13},           {KEY_BACKSPACE, 8},
      {127, 127},          {27, 27},             {'a', 'a'},           {'8', '8'},
      {' ', ' '},          {KEY_DC, 0},          {KEY_IC, 0},          {KEY_B2, 0},
      {KEY_MOUSE, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decode_curses_key(c.curses_key), c.game_code) << "curses key " << c.curses_key;
}

TEST(KeyDecoding, ByteSequencesBecomeGameCodes) {
  // The number after the semicolon is 1 plus the modifier bits, Shift being 1 and Control 4. So 2
  // and 6 include Shift and give 201 for F1, while 5 is Control alone and gives the plain 161. On
  // cursor keys the modifier changes nothing. Cut-off sequences and a number too large for an int
  // must give 0.
  const struct {
    const char* bytes;
    int game_code;
  } cases[] = {
      // Cursor keys in normal and application mode, and with modifiers held.
      {"\x1b[A", '8'},     {"\x1b[B", '2'},      {"\x1b[C", '6'},      {"\x1b[D", '4'},
      {"\x1bOA", '8'},     {"\x1bOD", '4'},      {"\x1b[1;5D", '4'},   {"\x1b[1;2A", '8'},
      {"\x1b[H", '7'},     {"\x1b[F", '1'},      {"\x1bOH", '7'},      {"\x1bOF", '1'},
      {"\x1b[1~", '7'},    {"\x1b[4~", '1'},     {"\x1b[7~", '7'},     {"\x1b[8~", '1'},
      {"\x1b[5~", '9'},    {"\x1b[6~", '3'},
      // Function keys as xterm, tmux, rxvt and the Linux console send them.
      {"\x1bOP", 161},     {"\x1bOQ", 192},      {"\x1bOR", 163},      {"\x1bOS", 164},
      {"\x1b[11~", 161},   {"\x1b[12~", 192},    {"\x1b[15~", 165},    {"\x1b[17~", 222},
      {"\x1b[18~", 166},   {"\x1b[19~", 170},    {"\x1b[20~", 168},    {"\x1b[21~", 169},
      {"\x1b[[A", 161},    {"\x1b[[B", 192},     {"\x1b[[E", 165},
      // Shift+F1..Shift+F10.
      {"\x1b[1;2P", 201},  {"\x1b[1;2Q", 202},   {"\x1b[1;2R", 203},   {"\x1b[1;2S", 204},
      {"\x1bO2P", 201},    {"\x1b[15;2~", 205},  {"\x1b[17;2~", 206},  {"\x1b[21;2~", 210},
      {"\x1b[25~", 203},   {"\x1b[34~", 210},    {"\x1b[1;6P", 201},   {"\x1b[1;5P", 161},
      // The keypad in application mode.
      {"\x1bOp", '0'},     {"\x1bOx", '8'},      {"\x1bOM", 13},
      // Escape alone, plain bytes, and what the game has no use for.
      {"\x1b", 27},        {"\n", 13},           {"q", 'q'},           {"\x1b[2~", 0},
      {"\x1b[3~", 0},      {"\x1b[23~", 0},      {"\x1b[99~", 0},      {"\x1b[Z", 0},
      {"\x1bx", 0},        {"\x1b[", 0},         {"\x1b[1;2", 0},      {"\x1b[1;2;3A", 0},
      {"\x1b[[Z", 0},      {"\x1b[99999999999~", 0}, {"ab", 0},        {"", 0},
  };
  // Skips the escape byte so that the message stays printable; an empty text is left at its start.
  for (const auto& c : cases)
    EXPECT_EQ(decode_sequence(c.bytes), c.game_code) << "sequence ESC" << (c.bytes + (c.bytes[0] == 27));
}

// A lone escape is unfinished here although decode_sequence reads it as the Escape key, so this
// answer alone cannot tell the key from the start of a sequence. The second '[' of the Linux
// console's form must not count as a final byte, or its letter would be read as a separate key.
TEST(KeyDecoding, ASequenceIsCompleteAtItsFinalByte) {
  const struct {
    const char* bytes;
    bool complete;
  } cases[] = {
      {"\x1b", false},     {"\x1b[", false},     {"\x1b[1", false},    {"\x1b[1;", false},
      {"\x1b[1;2", false}, {"\x1b[1;2P", true},  {"\x1b[17~", true},   {"\x1bO", false},
      {"\x1bO2", false},   {"\x1bO2P", true},    {"\x1bOA", true},     {"\x1b[[", false},
      {"\x1b[[A", true},   {"\x1bx", true},      {"a", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sequence_complete(c.bytes), c.complete) << "sequence ESC" << (c.bytes + 1);
}

}  // namespace
