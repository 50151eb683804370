#!/usr/bin/env python3
"""Bytes the game sends for a key, against the fewest that could show the same.

The game runs in an 80 x 25 pseudo-terminal; after each key its output is
read until quiet and fed to the screen model of the pty harness
(../shared/tools/ptybench.py), extended here to keep each cell's colours.
For every key the changed cells are those that look different afterwards (a
blank shows only its background), and their minimal encoding is the cheapest
way to paint them: per run of cells a cursor address "ESC[r;cH" (or a move
right, or writing the unchanged cells between again), one combined colour
sequence "ESC[..m" for each change of colour, and one byte per character. A
full redraw is measured from a cleared screen: "ESC[H ESC[2J", the black
background once, then every cell that is not a black blank.

  bench/screen_bytes.py [--term T] [--compare OTHER_BINARY] BINARY ARGS...

--compare runs a second binary with the same keys and checks that every
screen looks the same in both (characters and colours).
"""
import argparse
import importlib.util
import os
import pty
import select
import shutil
import signal
import struct
import sys
import tempfile
import fcntl
import termios

HERE = os.path.dirname(os.path.abspath(__file__))
HARNESS = os.environ.get("PTYBENCH", os.path.join(HERE, "..", "..", "shared", "tools", "ptybench.py"))

# The keys: a new Hobbit Fighter on the overland, twenty steps east and west,
# the character sheet and back to the map (the full redraw).
CREATION = ["\r", "\r", "\r", "Ann\r", "f", "5", "1", "4" * 18, "\r", "\r"]
STEPS = ["6", "4"] * 10
REDRAW = ["R", "\r"]


def load_harness():
    found = importlib.util.spec_from_file_location("ptybench", HARNESS)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


ptybench = load_harness()


class Look(str):
    """A character on screen with its colours: (fg, bg, bold)."""
    def __new__(cls, ch, style):
        cell = super().__new__(cls, ch)
        cell.style = style
        return cell

    def visual(self):
        return (" ", self.style[1]) if str(self) == " " else (str(self), self.style)


def style_of(attrs):
    fg = next((a for a in attrs if str(a).startswith("fg")), None)
    bg = next((a for a in attrs if str(a).startswith("bg")), None)
    return (fg, bg, 1 in attrs)


class ColourScreen(ptybench.Screen):
    def _put(self, ch):
        super()._put(Look(ch, style_of(self.attrs)))

    def _csi(self, seq, final):
        super()._csi(seq, final)
        self._colour_blanks(style_of(self.attrs)[1])

    def _control(self, ch):
        super()._control(ch)
        self._colour_blanks(None)

    def _colour_blanks(self, bg):
        # Erased cells take the current background (the terminal erases in it).
        for row in self.grid:
            for i, cell in enumerate(row):
                if not isinstance(cell, Look):
                    row[i] = Look(" ", (None, bg, False))

    def snapshot(self):
        self._colour_blanks(None)
        return [[cell.visual() for cell in row] for row in self.grid]


def sgr_cost(before, after):
    """Bytes of one combined colour sequence from style `before` to `after`."""
    params = []
    fg0, bg0, bold0 = before
    fg1, bg1, bold1 = after
    if bold1 != bold0:
        params.append("1" if bold1 else "22")
    if fg1 != fg0:
        params.append(fg1[2:] if fg1 else "39")
    if bg1 != bg0:
        params.append(bg1[2:] if bg1 else "49")
    return 0 if not params else 3 + len(";".join(params))


def cup_cost(row, col):
    return len("\x1b[%d;%dH" % (row + 1, col + 1))


def minimal_encoding(before, after, style):
    """The cheapest bytes that turn screen `before` into `after`, starting in `style`."""
    total, cursor = 0, None
    for r, (old_row, new_row) in enumerate(zip(before, after)):
        for c, (old, new) in enumerate(zip(old_row, new_row)):
            if old == new:
                continue
            if cursor != (r, c):
                move = cup_cost(r, c)
                if cursor and cursor[0] == r and c > cursor[1]:
                    gap = c - cursor[1]
                    move = min(move, len("\x1b[%dC" % gap), gap)
                total += move
            if new[0] == " ":
                wanted = (style[0], new[1], style[2])
            else:
                wanted = new[1]
            total += sgr_cost(style, wanted) + 1
            style = wanted
            cursor = (r, c + 1)
    return total


def blank_black(rows, cols):
    return [[(" ", "bg40")] * cols for _ in range(rows)]


class Game:
    def __init__(self, argv, term, folder):
        self.screen = ColourScreen(25, 80, lambda answer: None)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.environ["TERM"] = term
            os.execv(argv[0], argv)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.read_until_quiet(0.5)

    def read_until_quiet(self, quiet_s=0.15):
        got = b""
        while select.select([self.fd], [], [], quiet_s)[0]:
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            got += chunk
        self.screen.feed(got)
        return len(got)

    def key(self, text):
        before = self.screen.snapshot()
        style = style_of(self.screen.attrs)
        os.write(self.fd, text.encode())
        sent = self.read_until_quiet()
        return sent, before, self.screen.snapshot(), style

    def end(self):
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)


def play(argv, term):
    """Yields (phase, key, bytes, before, after, style) for every key."""
    folder = tempfile.mkdtemp(prefix="lumivar-bytes-")
    game = Game(argv, term, folder)
    try:
        for phase, keys in (("creation", CREATION), ("step", STEPS), ("redraw", REDRAW)):
            for key in keys:
                yield (phase, key) + game.key(key)
    finally:
        game.end()
        shutil.rmtree(folder, ignore_errors=True)


def measure(argv, term):
    steps, redraws = [], {}
    for phase, key, sent, before, after, style in play(argv, term):
        if phase == "step":
            steps.append((sent, minimal_encoding(before, after, style)))
        elif phase == "redraw":
            clear = len("\x1b[H\x1b[2J") + len("\x1b[40m")
            least = clear + minimal_encoding(blank_black(25, 80), after, (None, "bg40", False))
            redraws["the character sheet" if key == "R" else "the map screen"] = (sent, least)
    sent = sum(s for s, _ in steps)
    least = sum(m for _, m in steps)
    print("TERM=%s" % term)
    print("step:        %.1f bytes per step, minimal %.1f, ratio %.2f (%d steps; max %d bytes)" % (
        sent / len(steps), least / len(steps), sent / least, len(steps), max(s for s, _ in steps)))
    for name, (sent, least) in redraws.items():
        print("full redraw of %s: %d bytes, minimal %d, ratio %.2f" % (name, sent, least, sent / least))


def compare(argv, other, term):
    ours = list(play(argv, term))
    theirs = list(play([other] + argv[1:], term))
    differing = [(a[0], repr(a[1])) for a, b in zip(ours, theirs) if a[4] != b[4]]
    print("TERM=%s: %d screens compared, %d look different%s" % (
        term, len(ours), len(differing), (": " + str(differing[:5])) if differing else ""))
    return not differing


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--compare", metavar="OTHER_BINARY")
    parser.add_argument("binary")
    parser.add_argument("args", nargs="*", default=["--seed", "3"])
    options = parser.parse_args()
    argv = [os.path.abspath(options.binary)] + (options.args or ["--seed", "3"])
    if options.compare:
        sys.exit(0 if compare(argv, os.path.abspath(options.compare), options.term) else 1)
    measure(argv, options.term)


if __name__ == "__main__":
    main()
