#include "frame/terminal_curses.h"

#include <curses.h>
#include <time.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/console.h"
#include "frame/fatal.h"
#include "frame/key_decoding.h"

namespace {

constexpr int kEscapeDelayMs = 25;
// getch wakes this often so a signal's flag is seen even when it arrived just
// before the read began.
constexpr int kPollMs = 200;
constexpr int kFailedReadsMeanHangUp = 5;
constexpr int kMaxSequence = 16;

volatile std::sig_atomic_t pending_signal = 0;
void (*termination_hook)(int) = nullptr;
CursesTerminal* active_terminal = nullptr;

extern "C" void note_signal(int signal_number) { pending_signal = signal_number; }

void install_signal_handlers() {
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

// The classic console numbers its colours blue-first, curses red-first.
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Pair 1 + c draws console colour c on black, except colour 0: black on black
// would be invisible, so it is drawn black on light grey.
void start_palette() {
  if (!has_colors() || start_color() == ERR) return;
  // Pair 0 becomes the terminal's own colours, so the attribute reset curses
  // sends after every update costs a few bytes (no palette is changed).
  use_default_colors();
  const bool sixteen = COLORS >= 16 && COLOR_PAIRS > 16;
  for (int color = 0; color < 16 && color + 1 < COLOR_PAIRS; ++color) {
    const short base = kCursesColor[color & 7];
    const short fg = static_cast<short>(sixteen && color >= 8 ? base + 8 : base);
    const short bg = color == 0 ? COLOR_WHITE : COLOR_BLACK;
    init_pair(static_cast<short>(color + 1), fg, bg);
  }
}

attr_t attribute_of(int color) {
  if (color < 0 || color > 15) return A_NORMAL;
  if (!has_colors()) return color >= 8 ? A_BOLD : A_NORMAL;
  const bool sixteen = COLORS >= 16 && COLOR_PAIRS > 16;
  const attr_t bold = !sixteen && color >= 8 ? A_BOLD : A_NORMAL;
  return COLOR_PAIR(color + 1) | bold;
}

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
  timeout(kPollMs);
  curs_set(0);
  leaveok(stdscr, TRUE);  // the cursor is hidden: never spend bytes moving it
  if (no_color != 'Y') {
    start_palette();
    colors_started_ = true;
  }
  clear();
}

CursesTerminal::~CursesTerminal() {
  restore();
  if (active_terminal == this) active_terminal = nullptr;
}

void CursesTerminal::clear() {
  const bool colored = no_color != 'Y' && has_colors();
  if (colored && !colors_started_) {
    start_palette();
    colors_started_ = true;
  }
  // The window's own background stays the terminal's default, so that the
  // tidy-up curses sends after every update is a bare attribute reset; the
  // blanks are painted black instead, as the game's screens assume.
  bkgdset(' ' | A_NORMAL);
  erase();
  if (colored) {
    attrset(attribute_of(7));
    for (int row = 0; row < LINES; ++row) mvhline(row, 0, ' ', COLS);
  }
  move(0, 0);
}

void CursesTerminal::put(int col, int row, const char* text, int len, int color) {
  if (text == nullptr || len <= 0) return;
  if (color >= 0 && !colors_started_) {
    start_palette();
    colors_started_ = true;
  }
  // Only printable ASCII reaches the terminal: a control byte would move its
  // cursor and a high byte would take more than one cell.
  char cells[kCols];
  const int n = len < kCols ? len : kCols;
  for (int i = 0; i < n; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    cells[i] = ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
  }
  if (color != 0) {
    attrset(attribute_of(color));
    mvaddnstr(row, col, cells, n);
    return;
  }
  // Black text gets a light grey ground; the blanks around it stay black, so
  // a cleared screen (blanks of colour 0) still looks empty.
  int first = 0, last = n;
  while (first < n && cells[first] == ' ') ++first;
  while (last > first && cells[last - 1] == ' ') --last;
  attrset(attribute_of(7));
  if (first > 0) mvaddnstr(row, col, cells, first);
  if (last < n) mvaddnstr(row, col + last, cells + last, n - last);
  attrset(attribute_of(0));
  if (last > first) mvaddnstr(row, col + first, cells + first, last - first);
}

void CursesTerminal::flush() {
  // After an update curses puts the terminal back into the window's current
  // attribute; keeping that plain makes the tidy-up a bare reset.
  attrset(A_NORMAL);
  if (active_) refresh();
}

void CursesTerminal::end_if_asked() {
  if (pending_signal == 0) return;
  const int signal_number = pending_signal;
  restore();
  if (termination_hook != nullptr) termination_hook(signal_number);
  std::exit(128 + signal_number);
}

int CursesTerminal::next_key() {
  for (;;) {
    end_if_asked();
    const std::int64_t start = monotonic_us();
    const int ch = getch();
    if (ch != ERR) {
      ended_reads_ = 0;
      return ch;
    }
    // A read that fails long before its timeout, again and again, means the
    // terminal has gone away (a hang-up without the signal).
    const bool at_once = monotonic_us() - start < kPollMs * 1000 / 4;
    ended_reads_ = at_once && errno != EINTR ? ended_reads_ + 1 : 0;
    if (ended_reads_ >= kFailedReadsMeanHangUp) pending_signal = SIGHUP;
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
  timeout(kPollMs);
  return decode_sequence(bytes);
}

void CursesTerminal::wait_until_big_enough() {
  show_size_message();
  while (!big_enough()) {
    const int ch = next_key();
    if (ch == KEY_RESIZE) show_size_message();
  }
  clear();
  repaint_screen();
  refresh();
}

int CursesTerminal::read_key() {
  if (!active_) fatal_error("the terminal was closed while a key was awaited");
  for (;;) {
    if (!big_enough()) wait_until_big_enough();
    refresh();
    const int ch = next_key();
    if (ch == KEY_RESIZE) {
      // Still big enough: paint everything again, the terminal may have lost it.
      if (big_enough()) {
        clear();
        repaint_screen();
      }
      continue;
    }
    if (ch == keys::kEscape) return read_escape_sequence();
    return decode_curses_key(ch);
  }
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
  curs_set(1);
  endwin();
  std::fflush(stdout);
}
