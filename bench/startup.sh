#!/usr/bin/env bash
# The whole process, as a player meets it: from the start of the binary to the
# settled title screen in an 80 x 25 pseudo-terminal, with its peak memory.
# Goals: under 5 ms and under 3 MiB.
#
# The pty harness is found beside the project (../shared/tools/ptybench.py
# from the project's folder) wherever the clone sits; PTYBENCH names another.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath "${1:-$project/build/lumivar}")
ptybench=${PTYBENCH:-$project/../shared/tools/ptybench.py}
out=$(mktemp /tmp/lumivar-startup.XXXXXX.json)
trap 'rm -f "$out"' EXIT
python3 "$ptybench" --runs 10 --brief --keys '<settle>' --end sigterm \
  --out "$out" -- "$binary" >/dev/null
python3 - "$out" <<'PY'
import json, sys
agg = json.load(open(sys.argv[1]))["aggregate"]
print("settled title: median %.1f ms (min %.1f, max %.1f) over %d runs" % (
    agg["settled_ms"]["median"], agg["settled_ms"]["min"], agg["settled_ms"]["max"],
    agg["settled_ms"]["n"]))
print("peak memory:   median %d KiB" % agg["peak_vmhwm_kb"]["median"])
print("bytes sent:    %d" % agg["startup_bytes"]["median"])
PY
