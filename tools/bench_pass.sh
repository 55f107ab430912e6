#!/usr/bin/env bash
# One short pass of the benchmarks, so that a benchmark that stopped working is seen: each runs
# for a moment only (its figures are no measurement, least of all in a sanitizer build), the
# report benchmarks over a league of two games played first. Fails when the benchmark program
# fails (a sanitizer's finding included) or any benchmark reports an error, and names those.
#   tools/bench_pass.sh [build folder] [benchmark filter]
# (default build/debug; Google Benchmark's filter, "-" before a pattern leaves out what it
# matches; the default runs every benchmark). Run by `tools/setup.sh test`.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/debug}"
filter="${2:-}"
bench="$build/bench/kelvane_bench"
tool="$build/tests/kelvane-games"
for program in "$bench" "$tool"; do
  [ -x "$program" ] || { echo "no $program: build $build first" >&2; exit 1; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Font caches the font library keeps for the life of the process are no leak of the game's.
echo "leak:libfontconfig.so" >"$scratch/lsan.supp"
export LSAN_OPTIONS="suppressions=$scratch/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The report benchmarks read a folder of saved games.
if ! "$tool" --games 2 --seed 1 --folder "$scratch/league" --animations off >"$scratch/league.log" 2>&1; then
  cat "$scratch/league.log" >&2
  echo "bench_pass: the league for the report benchmarks was not played" >&2
  exit 1
fi

out="$scratch/bench.json"
status=0
KLV_REPORTS_FOLDER="$scratch/league" "$bench" --benchmark_filter="$filter" --benchmark_min_time=0.01 \
  --benchmark_out="$out" --benchmark_out_format=json || status=$?
if ((status)); then
  echo "bench_pass: kelvane_bench failed with status $status" >&2
  exit 1
fi
# A benchmark that stops with SkipWithError leaves the program's status at 0; its JSON entry carries
# the error's message.
errors="$(awk '/"name":/ { name = $0 } /"error_message":/ { print name; print }' "$out")"
if [ -n "$errors" ]; then
  echo "bench_pass: benchmarks reported errors:" >&2
  echo "$errors" | sed 's/^ */  /' >&2
  exit 1
fi
echo "bench_pass: $(grep -c '"run_name":' "$out") benchmarks ran, none reported an error"
