#include "frame/terminal_curses.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/console.h"
#include "frame/fatal.h"
#include "frame/key_decoding.h"
#include "frame/terminfo_codes.h"

namespace {

constexpr int kEscapeDelayMs = 25;
constexpr int kFailedReadsMeanHangUp = 5;
constexpr int kMaxSequence = 16;

volatile std::sig_atomic_t pending_signal = 0;
void (*termination_hook)(int) = nullptr;
CursesTerminal* active_terminal = nullptr;
// The waiting game sleeps until a key arrives or a handler writes a byte
// here: a signal that comes just before the wait begins is not missed, and
// nothing wakes the game while it waits.
int wake_pipe[2] = {-1, -1};
void (*curses_resize_handler)(int) = nullptr;

void wake_the_wait() {
  if (wake_pipe[1] < 0) return;
  const int saved_errno = errno;
  [[maybe_unused]] const ssize_t ignored = ::write(wake_pipe[1], "!", 1);
  errno = saved_errno;
}

extern "C" void note_signal(int signal_number) {
  pending_signal = signal_number;
  wake_the_wait();
}

// curses notes the new size in its own handler; ours then wakes the wait so
// that the next read returns the resize.
extern "C" void note_resize(int signal_number) {
  if (curses_resize_handler != nullptr) curses_resize_handler(signal_number);
  wake_the_wait();
}

void open_wake_pipe() {
  if (wake_pipe[0] >= 0) return;
  if (::pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) wake_pipe[0] = wake_pipe[1] = -1;
}

void drain_wake_pipe() {
  char bytes[64];
  while (wake_pipe[0] >= 0 && ::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

// Wraps the handler curses put on SIGWINCH (when it put one there).
void wake_on_resize() {
  struct sigaction old {};
  if (sigaction(SIGWINCH, nullptr, &old) != 0) return;
  if ((old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler == SIG_DFL || old.sa_handler == SIG_IGN ||
      old.sa_handler == note_resize)
    return;
  curses_resize_handler = old.sa_handler;
  struct sigaction action = old;
  action.sa_handler = note_resize;
  sigaction(SIGWINCH, &action, nullptr);
}

// Sleeps until the terminal has input (or has gone) or a handler woke us.
// True when the terminal itself is what ended the wait.
bool wait_for_input() {
  pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
  const nfds_t count = wake_pipe[0] >= 0 ? 2 : 1;
  if (::poll(waits, count, -1) < 0) return false;  // a signal: the caller looks why
  if (count == 2 && waits[1].revents != 0) drain_wake_pipe();
  return waits[0].revents != 0;
}

void install_signal_handlers() {
  open_wake_pipe();
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction old {};
    sigaction(signal_number, &action, &old);
    // A signal the parent told us to ignore (nohup, a background job) stays ignored.
    if (old.sa_handler == SIG_IGN) sigaction(signal_number, &old, nullptr);
  }
}

extern "C" void restore_at_exit() {
  if (active_terminal != nullptr) active_terminal->restore();
}

std::int64_t monotonic_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The classic console numbers its colours blue-first, terminals red-first.
constexpr int kTerminalColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
constexpr int kLightGrey = 7;
constexpr int kBrightColors = 8;

bool big_enough() { return COLS >= kCols && LINES >= kRows; }

// Every screen is drawn by moving the cursor to a cell: a terminal that
// cannot (TERM=dumb and the like) would show the game as a stream of text.
bool can_place_cursor() {
  char name[] = "cup";
  const char* cup = tigetstr(name);
  return cup != nullptr && cup != reinterpret_cast<char*>(-1);
}

void show_size_message() {
  bkgdset(' ' | A_NORMAL);
  erase();
  clearok(curscr, TRUE);  // the game drew past curses: clear all of it
  const std::string lines[] = {
      "Lumivar needs a terminal of 80 x 25.",
      "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Please make the window larger.",
  };
  const int top = LINES / 2 - 1;
  for (int i = 0; i < 3; ++i) {
    const int len = static_cast<int>(lines[i].size());
    const int col = len < COLS ? (COLS - len) / 2 : 0;
    mvaddnstr(top + i, col, lines[i].c_str(), COLS);
  }
  refresh();
}

}  // namespace

bool termination_requested() { return pending_signal != 0; }
int termination_signal() { return pending_signal; }
void set_termination_hook(void (*hook)(int)) { termination_hook = hook; }

CursesTerminal::CursesTerminal() {
  // Our handlers go in first, so curses leaves these signals to us.
  install_signal_handlers();
  setenv("ESCDELAY", std::to_string(kEscapeDelayMs).c_str(), 0);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) fatal_error("cannot use this terminal (is TERM set?)");
  if (!can_place_cursor()) {
    endwin();
    delscreen(screen);
    const char* term = std::getenv("TERM");
    fatal_error(("cannot use this terminal: it cannot place the cursor (TERM=" +
                 std::string(term != nullptr ? term : "") + ")")
                    .c_str());
  }
  active_ = true;
  active_terminal = this;
  static bool exit_hook_installed = false;
  if (!exit_hook_installed) exit_hook_installed = std::atexit(restore_at_exit) == 0;
  // Until curses has once been left and resumed it flushes after every
  // cursor movement, so an update of three cells took four write calls; after
  // one round trip an update leaves in a single write.
  refresh();
  endwin();
  refresh();
  set_escdelay(kEscapeDelayMs);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  timeout(0);  // reads never block in curses: the game waits in wait_for_input
  wake_on_resize();
  curs_set(0);
  leaveok(stdscr, TRUE);
  codes_ = std::make_unique<TerminfoCodes>();
  painter_ = std::make_unique<ScreenPainter>(*codes_);
  clear();
}

CursesTerminal::~CursesTerminal() {
  restore();
  if (active_terminal == this) active_terminal = nullptr;
}

// Colour 0 is black on light grey, every other colour is on black; a blank
// of colour 0 stays black, so a cleared screen (blanks of colour 0) looks
// empty. Without 16 colours the bright ones are the dark ones in bold.
CellStyle CursesTerminal::style_of(int color, char ch) const {
  if (color < 0 || color > 15) return CellStyle{};
  const int colors = codes_->colors();
  if (colors < 8) return CellStyle{-1, -1, color >= kBrightColors};
  if (color == 0 && ch == ' ') color = kLightGrey;
  if (color == 0) return CellStyle{COLOR_BLACK, COLOR_WHITE, false};
  const bool sixteen = colors >= 16;
  const int base = kTerminalColor[color & 7];
  const bool bright = color >= kBrightColors;
  return CellStyle{sixteen && bright ? base + kBrightColors : base, COLOR_BLACK, !sixteen && bright};
}

void CursesTerminal::clear() {
  const bool colored = no_color != 'Y' && codes_->colors() >= 8;
  painter_->blank_all(colored ? style_of(kLightGrey, ' ') : CellStyle{});
}

void CursesTerminal::put(int col, int row, const char* text, int len, int color) {
  if (text == nullptr || len <= 0) return;
  // Only printable ASCII reaches the terminal: a control byte would move its
  // cursor and a high byte would take more than one cell.
  for (int i = 0; i < len && col + i < kCols; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    const char ch = byte >= 32 && byte < 127 ? static_cast<char>(byte) : '?';
    painter_->set(col + i, row, ch, style_of(color, ch));
  }
}

void CursesTerminal::send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + sent, bytes.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; the next read notices
    sent += static_cast<std::size_t>(n);
  }
}

void CursesTerminal::flush() {
  if (active_) send(painter_->take_output());
}

// After curses has drawn (a resize, the size message) the terminal shows
// what curses left, in plain attributes.
void CursesTerminal::take_back_from_curses() {
  refresh();
  painter_->forget_shown();
  painter_->note_plain_attributes();
}

void CursesTerminal::end_if_asked() {
  if (pending_signal == 0) return;
  const int signal_number = pending_signal;
  restore();
  if (termination_hook != nullptr) termination_hook(signal_number);
  std::exit(128 + signal_number);
}

int CursesTerminal::next_key() {
  bool terminal_ready = false;
  for (;;) {
    end_if_asked();
    const int ch = getch();  // takes what has arrived, never waits
    if (ch != ERR) {
      ended_reads_ = 0;
      return ch;
    }
    // A terminal that says it has input, yet gives none, again and again,
    // has gone away (a hang-up without the signal).
    ended_reads_ = terminal_ready && errno != EINTR ? ended_reads_ + 1 : 0;
    if (ended_reads_ >= kFailedReadsMeanHangUp) pending_signal = SIGHUP;
    terminal_ready = wait_for_input();
  }
}

int CursesTerminal::read_escape_sequence() {
  std::string bytes(1, static_cast<char>(keys::kEscape));
  // curses has already waited its Escape delay: what belongs to the sequence
  // is waiting in its buffer, so the first byte is taken without a wait.
  timeout(0);
  while (!sequence_complete(bytes) && static_cast<int>(bytes.size()) < kMaxSequence) {
    const int ch = getch();
    if (ch == ERR) break;
    if (ch > 255 || (bytes.size() == 1 && ch != '[' && ch != 'O')) {
      ungetch(ch);  // Escape followed by a key of its own
      break;
    }
    bytes += static_cast<char>(ch);
    timeout(kEscapeDelayMs);
  }
  timeout(0);
  return decode_sequence(bytes);
}

void CursesTerminal::wait_until_big_enough() {
  show_size_message();
  while (!big_enough()) {
    const int ch = next_key();
    if (ch == KEY_RESIZE) show_size_message();
  }
  take_back_from_curses();
  clear();
  repaint_screen();
  flush();
}

int CursesTerminal::read_key() {
  if (!active_) fatal_error("the terminal was closed while a key was awaited");
  for (;;) {
    if (!big_enough()) wait_until_big_enough();
    flush();
    const int ch = next_key();
    if (ch == KEY_RESIZE) {
      // Still big enough: paint everything again, the terminal may have lost it.
      if (big_enough()) {
        take_back_from_curses();
        clear();
        repaint_screen();
      }
      continue;
    }
    if (ch == keys::kEscape) return read_escape_sequence();
    return decode_curses_key(ch);
  }
}

void CursesTerminal::discard_typed_keys() {
  if (active_) flushinp();
}

std::int64_t CursesTerminal::now_us() { return monotonic_us(); }

void CursesTerminal::sleep_ms(int ms) {
  if (ms <= 0) return;
  const std::int64_t deadline = monotonic_us() + static_cast<std::int64_t>(ms) * 1000;
  for (;;) {
    end_if_asked();
    const std::int64_t left = deadline - monotonic_us();
    if (left <= 0) return;
    timespec wait{static_cast<time_t>(left / 1000000), static_cast<long>(left % 1000000) * 1000};
    nanosleep(&wait, nullptr);  // a signal cuts it short; the loop checks why
  }
}

void CursesTerminal::restore() {
  if (!active_) return;
  active_ = false;
  send(painter_->plain_output());
  // curses moves the cursor to the bottom line on the way out; it must not
  // trust where it last left it, since the painter has moved it since.
  mvcur(-1, -1, LINES - 1, 0);
  curs_set(1);
  endwin();
  std::fflush(stdout);
}
