#!/usr/bin/env bash
# Times the whole game from its start to a shown game screen: the real executable with the sample
# data beside it, under one Xvfb server, quitting right after the game window's first paint
# (KLV_EXIT_AFTER_SHOWN=1). Uses hyperfine when it is installed, else a timed loop.
#
#   tools/bench_startup.sh [build folder] [runs]      (defaults: build/release, 20)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-20}"
game="$build/game/kelvane-baseball"
if [[ ! -x "$game" ]]; then
  echo "No game at $game: build it first (cmake --build $build)." >&2
  exit 1
fi

# One X server for every run, so that its own start is not timed.
if [[ -z "${KLV_BENCH_UNDER_X:-}" ]]; then
  exec env KLV_BENCH_UNDER_X=1 xvfb-run -a -s "-screen 0 1400x1050x24" "$0" "$build" "$runs"
fi

# A settings store and lock folder of the benchmark's own: no pending backup, no other copy.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" KLV_EXIT_AFTER_SHOWN=1
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

if command -v hyperfine > /dev/null; then
  hyperfine --warmup 2 --runs "$runs" "timeout 60 $game"
  exit 0
fi

timeout 60 "$game" > /dev/null 2>&1  # warm-up
for ((i = 0; i < runs; i++)); do
  start="$EPOCHREALTIME"
  timeout 60 "$game" > /dev/null 2>&1 || { echo "The game did not end by itself (run $i)." >&2; exit 1; }
  end="$EPOCHREALTIME"
  echo "$start $end"
done | awk -v runs="$runs" '
  { t = $2 - $1; s += t; if (NR == 1 || t < min) min = t; if (t > max) max = t }
  END { printf "start-up to shown game screen, %d runs: mean %.3f s, min %.3f s, max %.3f s\n", runs, s / NR, min, max }'
