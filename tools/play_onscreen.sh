#!/usr/bin/env bash
# Plays one whole game on screen as a new user would, and keeps screenshots of it:
#   tools/play_onscreen.sh [build folder] [shots folder]
# (defaults build/release and build/onscreen-shots). It starts its own Xvfb screen with openbox,
# loads Granite Hollow Park, starts a New Game between Bramblewick Foxes and Quillan Herons, sets
# both starting pitchers, closes the rosters window with "X", ticks continuous autoplay and the ball
# flight tracer, clicks "Next Up..." and waits until the game stands still at GAME OVER; then it
# opens "Game Stats" and presses "SAVE to DB". Shots: the first pitch, the middle innings, GAME OVER
# and the statistics window. Needs xvfb, openbox, xdotool and imagemagick.
#
# The clicks are screen positions of the 1272 x 737 game window moved to the screen's top left
# corner on a 1400 x 1050 screen.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
shots="${2:-$root/build/onscreen-shots}"
game="$build/game/kelvane-baseball"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
mkdir -p "$shots"
for tool in Xvfb openbox xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1400x1050x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
(cd "$build/game" && ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./kelvane-baseball >"$shots/game.log" 2>&1) &
gamepid=$!
cleanup() { kill "$gamepid" "$wm" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

shot() { import -window root "$shots/$1.png"; echo "shot: $shots/$1.png"; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; sleep "${3:-1}"; }
drag() {
    xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.3
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10)); sleep 0.1
    done
    sleep 0.3; xdotool mouseup 1; sleep 1.5
}

window=""
for _ in $(seq 60); do
    window="$(xdotool search --onlyvisible --name "Kelvane Baseball" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "the game window did not show" >&2; exit 1; }
sleep 2
xdotool windowmove "$window" 0 0
sleep 1.5

click 344 28 2                      # Load Ballpark Layout
xdotool type --delay 40 "GraniteHollowPark.bpk"; xdotool key Return; sleep 4
click 48 28; click 67 49 3          # Game Setup, New Game
click 679 322; click 639 456        # the team list: Bramblewick Foxes
click 536 397 3                     # Load VISITOR Team
click 679 322; click 627 390        # Quillan Herons
click 736 397 3                     # Load HOME Team
click 634 476 4                     # Set Pitchers/Lineups
drag 1101 71 783 367                # the visitors' first pitcher onto "P"
drag 1101 471 783 367               # the home team's first pitcher onto "P"
click 1212 289 3                    # "X"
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
