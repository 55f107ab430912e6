#!/usr/bin/env bash
# Everything a player or a stored file can see of many headless games, gathered so that two builds
# can be compared byte for byte: the games play with the animations off and then on, each on a fixed
# calendar (so the GameIDs match too), and for each the folder keeps
#
#   games.txt      kelvane-games' lines: teams, score, innings, plate appearances, GameID (the
#                  resident memory and the CPU time, which differ from run to run, taken out)
#   database.sql   the game database after the games, dumped (the saved rows)
#   gamedata/      the HTML box scores and the replay logs
#   SHA256SUMS     one line per file above
#
#   tools/game_outputs.sh BUILD GAMES SEED OUT             writes the outputs into OUT
#   tools/game_outputs.sh --check BUILD GAMES SEED SUMS    plays the same games and compares their
#                                                          files with SUMS (an OUT's SHA256SUMS)
#
# An optimisation must leave them identical: record OUT before it, and check after it, or diff -r
# two OUT folders to see what changed.
set -euo pipefail
export LC_ALL=C TZ=UTC

check=""
if [[ "${1:-}" == "--check" ]]; then
  check=1
  shift
fi
if (($# != 4)); then
  echo "usage: $0 [--check] BUILD GAMES SEED OUT|SUMS" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
games="$2"
seed="$3"
tool="$build/tests/kelvane-games"
if [[ ! -x "$tool" ]]; then
  echo "No kelvane-games at $tool: build it first." >&2
  exit 2
fi
if ! command -v sqlite3 > /dev/null; then
  echo "sqlite3 is needed to dump the game database." >&2
  exit 2
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if [[ -n "$check" ]]; then
  sums="$(cd "$(dirname "$4")" && pwd)/$(basename "$4")"
  out="$scratch/out"
else
  out="$4"
  rm -rf "$out"
fi
mkdir -p "$out"

status=0
for animations in off on; do
  folder="$scratch/league-$animations"
  dest="$out/animations-$animations"
  mkdir -p "$dest"
  # A fixed first day: the GameIDs, and every date derived from the calendar, repeat.
  "$tool" --games "$games" --seed "$seed" --animations "$animations" --start 260101120000 \
    --folder "$folder" > "$scratch/games.txt" || status=1
  sed -E -e 's/, RSS [0-9.]+ MB//' -e 's/, [0-9.e+-]+ s CPU//' "$scratch/games.txt" > "$dest/games.txt"
  sqlite3 "$folder/KLVBB.db" .dump > "$dest/database.sql"
  cp -r "$folder/gamedata" "$dest/gamedata"
done
(cd "$out" && find . -type f ! -name SHA256SUMS -print0 | sort -z | xargs -0 sha256sum > SHA256SUMS)

if [[ -n "$check" ]]; then
  if ! diff -u "$sums" "$out/SHA256SUMS"; then
    echo "The games' outputs differ from $sums (lines with - were expected). A change meant to" \
      "alter the games records them again: $0 BUILD $games $seed OUT, then copy OUT/SHA256SUMS." >&2
    status=1
  fi
fi
if ((status != 0)); then
  grep -h FAILED "$out"/animations-*/games.txt >&2 || true
fi
exit "$status"
