#!/usr/bin/env bash
# The whole process, as a player meets it: from the start of the binary to the
# settled title screen in an 80 x 25 pseudo-terminal, with its peak memory.
# Goals: under 5 ms and under 3 MiB.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/lumivar}
ptybench=${PTYBENCH:-../shared/tools/ptybench.py}
python3 "$ptybench" --runs 10 --brief --keys '<settle>' --end sigterm \
  --out /tmp/lumivar-startup.json -- "$binary" >/dev/null
python3 - <<'PY'
import json
agg = json.load(open("/tmp/lumivar-startup.json"))["aggregate"]
print("settled title: median %.1f ms (min %.1f, max %.1f) over %d runs" % (
    agg["settled_ms"]["median"], agg["settled_ms"]["min"], agg["settled_ms"]["max"],
    agg["settled_ms"]["n"]))
print("peak memory:   median %d KiB" % agg["peak_vmhwm_kb"]["median"])
print("bytes sent:    %d" % agg["startup_bytes"]["median"])
PY
