#!/usr/bin/env bash
# Many whole headless games in one process, with the animations off and then on: CPU per game, the
# peak resident memory, and the resident memory after the first, middle and last game, which must
# stay flat.
#
#   tools/bench_games.sh [build folder] [games]      (defaults: build/release, 1000)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/release}" && pwd)"
games="${2:-1000}"
tool="$build/tests/kelvane-games"
if [[ ! -x "$tool" ]]; then
  echo "No kelvane-games at $tool: build it first (cmake --build $build --target kelvane-games)." >&2
  exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for animations in off on; do
  out="$scratch/games-$animations.txt"
  /usr/bin/time -v -o "$scratch/time-$animations.txt" \
    "$tool" --games "$games" --seed 1 --animations "$animations" --folder "$scratch/league-$animations" \
    > "$out" || status=1
  awk -v games="$games" -v animations="$animations" '
    FNR == NR && /^game / { n = $2 + 0; rss[n] = $(NF - 1) }
    FNR != NR && /User time/ { cpu += $NF }
    FNR != NR && /System time/ { cpu += $NF }
    FNR != NR && /Maximum resident set size/ { maxrss = $NF / 1024 }
    FNR != NR && /Elapsed \(wall clock\)/ { wall = $NF }
    END {
      middle = int((games + 1) / 2)
      printf "animations %s, %d games: %.4f s CPU a game (user+sys, whole process), wall %s, max RSS %.1f MB; RSS after game 1 %s MB, game %d %s MB, game %d %s MB\n",
        animations, games, cpu / games, wall, maxrss, rss[1], middle, rss[middle], games, rss[games]
    }' "$out" "$scratch/time-$animations.txt"
  grep -E '^league:|FAILED' "$out" | head -6 | sed 's/^/  /' || true
done
exit "$status"
