#!/usr/bin/env bash
# How often the game wakes while it waits for a key: the binary runs in an
# 80 x 25 pseudo-terminal on its title screen, and the kernel's count of the
# times it went to sleep and woke again (voluntary context switches) is read
# before and after a few idle seconds, then around one key.
# Goal: no wake-up while idle; a key costs a few.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/lumivar}
seconds=${2:-5}
python3 - "$binary" "$seconds" <<'PY'
import fcntl, os, pty, select, shutil, signal, struct, sys, tempfile, termios, time

binary, seconds = os.path.abspath(sys.argv[1]), float(sys.argv[2])
folder = tempfile.mkdtemp(prefix="lumivar-idle-")

def wakeups(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches"):
                return int(line.split()[1])
    raise RuntimeError("no context switch count")

def drain(fd, quiet_s=0.3):
    # Read until the game has written nothing for quiet_s.
    while select.select([fd], [], [], quiet_s)[0]:
        try:
            if not os.read(fd, 65536):
                return
        except OSError:
            return

pid, fd = pty.fork()
if pid == 0:
    os.chdir(folder)
    os.environ["TERM"] = os.environ.get("TERM", "xterm-256color")
    os.execv(binary, [binary])
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
drain(fd, 0.5)
before = wakeups(pid)
time.sleep(seconds)   # nothing is read: a waking game would still show here
idle = wakeups(pid) - before
drain(fd, 0.1)
before = wakeups(pid)
os.write(fd, b"x")    # a key the title screen ignores
drain(fd)
key = wakeups(pid) - before
os.kill(pid, signal.SIGTERM)
os.waitpid(pid, 0)
shutil.rmtree(folder, ignore_errors=True)
print("wake-ups in %.0f idle seconds: %d" % (seconds, idle))
print("wake-ups for one key:        %d" % key)
PY
