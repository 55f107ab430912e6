#!/usr/bin/env bash
# Idle cost of the game screen: starts the game under Xvfb, lets it settle, then counts its context
# switches (voluntary: wake-ups) and its CPU time over a quiet stretch.
#
#   tools/bench_idle.sh [build folder] [seconds]      (defaults: build/release, 10)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
seconds="${2:-10}"
game="${KLV_BENCH_GAME:-$build/game/kelvane-baseball}"
if [[ ! -x "$game" ]]; then
  echo "No game at $game: build it first (cmake --build $build)." >&2
  exit 1
fi

if [[ -z "${KLV_BENCH_UNDER_X:-}" ]]; then
  exec env KLV_BENCH_UNDER_X=1 xvfb-run -a -s "-screen 0 1400x1050x24" "$0" "$build" "$seconds"
fi

scratch="$(mktemp -d)"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$game" > /dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null; rm -rf "$scratch"' EXIT
sleep 3

# Every thread of the process counts.
switches() {
  cat /proc/"$pid"/task/*/status | awk '/^voluntary_ctxt_switches/ { v += $2 } /^nonvoluntary_ctxt_switches/ { n += $2 } END { print v, n }'
}
cpu_ticks() {
  cat /proc/"$pid"/task/*/stat | awk '{ sub(/^.*\) /, ""); s += $12 + $13 } END { print s }'
}
read -r v0 n0 < <(switches)
c0=$(cpu_ticks)
sleep "$seconds"
read -r v1 n1 < <(switches)
c1=$(cpu_ticks)
hz=$(getconf CLK_TCK)
awk -v v="$((v1 - v0))" -v n="$((n1 - n0))" -v c="$((c1 - c0))" -v s="$seconds" -v hz="$hz" 'BEGIN {
  printf "idle game screen over %d s: %.1f voluntary + %.1f involuntary context switches a second, CPU %.2f%%\n",
    s, v / s, n / s, 100 * c / hz / s
}'
