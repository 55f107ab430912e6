#!/usr/bin/env bash
# Times the game from its start to its first paint (KLV_EXIT_AFTER_SHOWN=1) beside a bare Qt window
# with a menu bar (tools/bench/bare_window.cpp, built as bare_window), under one Xvfb server, in
# alternating runs so that both see the same load; prints both medians and their ratio.
#
#   tools/bench_first_paint.sh [build folder] [runs]      (defaults: build/release, 30)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
runs="${2:-30}"
game="${KLV_BENCH_GAME:-$build/game/kelvane-baseball}"
bare="$build/tools/bare_window"
for program in "$game" "$bare"; do
  if [[ ! -x "$program" ]]; then
    echo "No program at $program: build it first (cmake --build $build)." >&2
    exit 1
  fi
done

if [[ -z "${KLV_BENCH_UNDER_X:-}" ]]; then
  exec env KLV_BENCH_UNDER_X=1 xvfb-run -a -s "-screen 0 1400x1050x24" "$0" "$build" "$runs"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" KLV_EXIT_AFTER_SHOWN=1
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Wall time from the shell's clock; CPU time (user + system) from GNU time when it is there, which
# a busy machine disturbs less.
timed() {
  local start end cpu=0
  start="$EPOCHREALTIME"
  if [[ -x /usr/bin/time ]]; then
    /usr/bin/time -o "$scratch/time" -f "%U %S" timeout 60 "$1" > /dev/null 2>&1 ||
      { echo "$1 did not end by itself." >&2; exit 1; }
    cpu=$(awk '{ print ($1 + $2) * 1000 }' "$scratch/time")
  else
    timeout 60 "$1" > /dev/null 2>&1 || { echo "$1 did not end by itself." >&2; exit 1; }
  fi
  end="$EPOCHREALTIME"
  echo "$2 $start $end $cpu"
}

# Warm-up: libraries and fonts in the page cache for both.
timeout 60 "$game" > /dev/null 2>&1
timeout 60 "$bare" > /dev/null 2>&1
for ((i = 0; i < runs; i++)); do
  timed "$game" game
  timed "$bare" bare
done | awk -v runs="$runs" '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { t = ($3 - $2) * 1000; if ($1 == "game") { g[++ng] = t; gc[ng] = $4 } else { b[++nb] = t; bc[nb] = $4 } }
  END {
    mg = median(g, ng); mb = median(b, nb)
    printf "first paint, median of %d runs: game %.1f ms, bare Qt window %.1f ms, ratio %.2f\n", runs, mg, mb, mg / mb
    cg = median(gc, ng); cb = median(bc, nb)
    if (cb > 0) printf "CPU time to first paint, median: game %.0f ms, bare Qt window %.0f ms, ratio %.2f\n", cg, cb, cg / cb
  }'
