#!/usr/bin/env bash
# Takes every fuzz target to a million executions (or the number given; the targets that play whole
# games to fewer, below) from its seed corpus and reports, per target, the executions, the time,
# the executions a second, the coverage and the peak memory. Builds the fuzz tree with clang first when it is missing. Exits non-zero when a target
# crashes, hangs (10 s on one input) or runs out of memory; the input that did it is kept in the
# artifacts folder shown.
#
#   tools/bench_fuzz.sh [build folder] [executions]      (defaults: build/fuzz, 1000000)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/fuzz}"
runs="${2:-1000000}"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" -j "${JOBS:-3}" >/dev/null
build="$(cd "$build" && pwd)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"
status=0
# Targets that play a whole game on each input they take run at a hundred inputs a second, not
# thousands: they stop at this many executions however many are asked.
declare -A game_target_runs=([SavedGameLoad]=20000)
printf '%-14s %12s %9s %10s %6s %9s %8s  %s\n' target executions seconds "exec/s" cov features "peak MB" result
# A target is NameFuzz.cpp in fuzz/ with its seeds in fuzz/corpus/Name.
for source in "$root"/fuzz/*Fuzz.cpp; do
  name="$(basename "$source" Fuzz.cpp)"
  binary="$build/${name}Fuzz"
  log="$scratch/$name.log"
  mkdir -p "$scratch/corpus-$name"
  start=$(date +%s.%N)
  result=ok
  target_runs="$runs"
  if [[ -n "${game_target_runs[$name]:-}" && "${game_target_runs[$name]}" -lt "$runs" ]]; then
    target_runs="${game_target_runs[$name]}"
  fi
  "$binary" -runs="$target_runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$scratch/corpus-$name" "$root/fuzz/corpus/$name" \
    >"$log" 2>&1 || { result="FAILED: see $artifacts/$name.log"; status=1; cp "$log" "$artifacts/$name.log"; }
  end=$(date +%s.%N)
  awk -v name="$name" -v start="$start" -v end="$end" -v result="$result" '
    /stat::number_of_executed_units:/ { executions = $NF }
    /stat::peak_rss_mb:/ { peak = $NF }
    /DONE|pulse|NEW/ { for (i = 1; i <= NF; i++) { if ($i == "cov:") cov = $(i + 1); if ($i == "ft:") ft = $(i + 1) } }
    END {
      seconds = end - start
      printf "%-14s %12d %9.1f %10.0f %6s %9s %8s  %s\n", name, executions, seconds,
        (seconds > 0 ? executions / seconds : 0), cov, ft, peak, result
    }' "$log"
done
exit "$status"
