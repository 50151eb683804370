#!/usr/bin/env bash
# A new character and twenty steps, as a player plays them, in an 80 x 25
# pseudo-terminal: the peak memory of the whole run (the hang-up save at the
# end included), and the bytes and terminal write calls of each step.
# Goals: at most 3,200 KiB; one write call per step.
#
# The pty harness is found beside the project (../shared/tools/ptybench.py
# from the project's folder) wherever the clone sits; PTYBENCH names another.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$project/build/lumivar}")
ptybench=${PTYBENCH:-$project/../shared/tools/ptybench.py}
work=$(mktemp -d /tmp/lumivar-play.XXXXXX)
trap 'rm -rf "$work"' EXIT
# A Hobbit Fighter named Ann on seed 3, then ten times east and west.
keys='<settle>{\r}<settle>{\r}<settle>{\r}<settle>{Ann\r}<settle>f<settle>5<settle>1<settle>'
keys+='{444444444444444444}<settle>{\r}<settle>{\r}<settle><tag:step><rep:10>64</rep>'
python3 "$ptybench" --runs 5 --brief --fresh-home --quiet-ms 100 --keys "$keys" \
  --end sigterm --out "$work/memory.json" -- "$binary" --seed 3 >/dev/null
python3 "$ptybench" --runs 1 --brief --fresh-home --quiet-ms 100 --keys "$keys" \
  --strace "$work/strace.log" --end sigterm --out "$work/writes.json" -- "$binary" --seed 3 >/dev/null
python3 - "$work/memory.json" "$work/writes.json" <<'PY'
import json, sys
memory = json.load(open(sys.argv[1]))["aggregate"]["peak_vmhwm_kb"]
writes = json.load(open(sys.argv[2]))
step = writes["tags"]["step"]
print("peak memory:     median %d KiB (min %d, max %d) over %d runs" % (
    memory["median"], memory["min"], memory["max"], memory["n"]))
print("bytes per step:  median %.1f (min %d, max %d) over %d steps" % (
    step["bytes"]["median"], step["bytes"]["min"], step["bytes"]["max"], step["bytes"]["n"]))
# The last step also carries the writes that give the terminal back at the end.
calls = [p["tty_write_calls"] for p in writes["phases"] if p["tag"] == "step"][:-1]
print("writes per step: at most %d, at least %d over %d steps" % (max(calls), min(calls), len(calls)))
PY
