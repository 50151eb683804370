// A real terminal for tests: a detached tmux session on a private server,
// driven with send-keys and read back with capture-pane.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace tmux_test {

inline bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// Runs a shell command and returns what it printed.
inline std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& name)
      : socket_(name + "-" + std::to_string(::getpid())) {}
  ~TmuxSession() { kill(); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Starts `command` in a session of the given size, in folder `dir`.
  void start(const std::string& command, const std::string& dir, int cols = 80, int rows = 25) {
    run(tmux("-f /dev/null new-session -d -s game -x " + std::to_string(cols) + " -y " +
             std::to_string(rows) + " -c '" + dir + "' \"" + command + "\""));
  }

  std::string screen() const { return run(tmux("capture-pane -p -t game")); }
  // The screen with its colours as escape sequences.
  std::string screen_with_colours() const { return run(tmux("capture-pane -p -e -t game")); }

  // One row of the screen (0-based), without its trailing blanks.
  std::string row(int index, bool colours = false) const {
    std::string all = colours ? screen_with_colours() : screen();
    size_t start = 0;
    for (int i = 0; i < index && start != std::string::npos; ++i) {
      start = all.find('\n', start);
      if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return "";
    std::string line = all.substr(start, all.find('\n', start) - start);
    return line.substr(0, line.find_last_not_of(' ') + 1);
  }

  void send(const std::string& keys) const { run(tmux("send-keys -t game " + keys)); }

  // Waits, at most five seconds, until the screen shows `text`.
  bool wait_for(const std::string& text) const {
    for (int i = 0; i < 100; ++i) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::string tmux(const std::string& args) const {
    return "tmux -L " + socket_ + " " + args + " 2>/dev/null";
  }

  // Ends the server and removes the socket file tmux leaves behind.
  void kill() {
    std::string path = run(tmux("display -p '#{socket_path}'"));
    run(tmux("kill-server"));
    while (!path.empty() && path.back() == '\n') path.pop_back();
    if (!path.empty()) std::remove(path.c_str());
  }

 private:
  std::string socket_;
};

}  // namespace tmux_test
