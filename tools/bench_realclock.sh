#!/usr/bin/env bash
# Whole games with the animations off on the desktop's real clock: each game's wall time against the
# 15.625 ms ticks the same game waits on the virtual clock. No display is needed. A game takes its
# full real time, about ten seconds.
#
#   tools/bench_realclock.sh [build folder] [games]      (defaults: build/release, 2)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
games="${2:-2}"
tool="$build/tests/kelvane-games"
if [[ ! -x "$tool" ]]; then
  echo "No kelvane-games at $tool: build it first (cmake --build $build --target kelvane-games)." >&2
  exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$tool" --games "$games" --seed 1 --animations off --clock real --folder "$scratch/league" |
  grep -E '^(game |league:|real clock:)'
