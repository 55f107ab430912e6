#!/usr/bin/env bash
# Plays one whole game on screen as a new user would, and keeps screenshots of it:
#   tools/play_onscreen.sh [build folder] [shots folder]
# (defaults build/release and build/onscreen-shots). It starts its own Xvfb screen with openbox,
# loads Granite Hollow Park, starts a New Game between Bramblewick Foxes and Quillan Herons, sets
# both starting pitchers, closes the rosters window with "X", ticks continuous autoplay and the ball
# flight tracer, clicks "Next Up..." and waits until the game stands still at GAME OVER; then it
# opens "Game Stats" and presses "SAVE to DB". Shots: the first pitch, the middle innings, GAME OVER
# and the statistics window. Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/tools/onscreen_common.sh"
build="${1:-$root/build/release}"
shots="${2:-$root/build/onscreen-shots}"
game="$build/game/kelvane-baseball"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
mkdir -p "$shots"
need_tools Xvfb openbox xdotool import compare

start_screen
(cd "$build/game" && ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./kelvane-baseball >"$shots/game.log" 2>&1) &
gamepid=$!
cleanup() { kill "$gamepid" "$wm" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

place_window
click 344 28 2                      # Load Ballpark Layout
xdotool type --delay 40 "GraniteHollowPark.bpk"; xdotool key Return; sleep 4
set_up_new_game
click 535 28 2                      # Options
click 660 244 0.5                   # Continuous Autoplay = ON
click 417 59 0.5                    # Use 'Ball Flight Tracer'
click 877 53 1                      # close the options
click 54 510 3                      # Next Up...
shot 1-first-pitch

sleep 60
shot 2-middle-innings

# The game is over when the screen stands still: autoplay always moves something.
import -window root "$shots/.a.png"
for _ in $(seq 120); do
    sleep 10
    import -window root "$shots/.b.png"
    changed="$(compare -metric AE "$shots/.a.png" "$shots/.b.png" null: 2>&1 || true)"
    [ "${changed%% *}" = "0" ] && break
    mv "$shots/.b.png" "$shots/.a.png"
done
rm -f "$shots/.a.png" "$shots/.b.png"
shot 3-game-over

click 321 28 3                      # Game Stats
shot 4-statistics
click 658 661 4                     # SAVE to DB
shot 5-saved
ls "$build/game/gamedata"
