#!/usr/bin/env bash
# The data and reports window over a league of stored games:
#   tools/bench_reports.sh [build folder] [games]
# (defaults build/release and 10000). Plays the league with kelvane-games into
# <build folder>/reports-league-<games> the first time (its --reports check included; later runs
# reuse the folder), then runs the BM_Report benchmarks of kelvane_bench over it under
# /usr/bin/time -v, and prints each report's time against the raw SQLite scan of the same rows and
# the peak resident memory. Exits 1 when a report takes more than 2x its raw scan, or more than
# 100 ms (the list of every batting row, BM_ReportBattingAll, answers only to the 2x).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
games="${2:-10000}"
tool="$build/tests/kelvane-games"
bench="$build/bench/kelvane_bench"
for program in "$tool" "$bench"; do
    [ -x "$program" ] || { echo "no $program: build $build first" >&2; exit 1; }
done

league="$build/reports-league-$games"
if [ ! -f "$league/.complete" ]; then
    rm -rf "$league"
    echo "playing $games games into $league (once) ..."
    "$tool" --games "$games" --seed 1 --folder "$league" --animations off --reports >"$league.log"
    grep -E "^(league|reports):" "$league.log"
    touch "$league/.complete"
fi

out="$(mktemp)"
trap 'rm -f "$out" "$out.time"' EXIT
KLV_REPORTS_FOLDER="$league" /usr/bin/time -v -o "$out.time" "$bench" --benchmark_filter='BM_Report' \
    --benchmark_out="$out" --benchmark_out_format=json >/dev/null
grep -E "Maximum resident set size" "$out.time" | sed 's/^\s*/peak resident memory: /'

python3 - "$out" <<'EOF'
import json, sys
results = json.load(open(sys.argv[1]))["benchmarks"]
failed = False
print(f"{'report':34} {'rows':>8} {'window ms':>10} {'raw ms':>8} {'x raw':>6}")
for r in results:
    name = r["name"].split("/")[0]
    window, raw, ratio = r["window_ms"], r["raw_ms"], r["x_raw"]
    limit = name != "BM_ReportBattingAll"
    bad = ratio > 2 or (limit and window > 100)
    failed |= bad
    print(f"{name:34} {int(r['rows']):>8} {window:>10.1f} {raw:>8.1f} {ratio:>6.2f}{'  TOO SLOW' if bad else ''}")
sys.exit(1 if failed else 0)
EOF
