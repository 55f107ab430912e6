#!/usr/bin/env bash
# Saves a game on screen, quits, starts the game again and loads it, as a player does, and keeps a
# shot of the game screen before the save and after the load:
#   tools/saveload_onscreen.sh [build folder] [shots folder]
# (defaults build/release and a new folder under /tmp). It starts its own Xvfb screen with openbox,
# loads Granite Hollow Park, starts a New Game between Bramblewick Foxes and Quillan Herons with
# both starting pitchers, plays a few plate appearances on continuous autoplay, stops it with
# "[ STOP ]", prepares the next plate appearance with "Next Up..." and saves it with Save Game as
# onscreen.klv in the gamedata folder (replacing one saved there before). Then Exit, a new start,
# the same ballpark and Load Game. Shots: 1-before-save, 2-saved (the message), 3-after-load, and
# 4-difference with the pixels that differ in red. A loaded game puts the scoreboard in the top left
# corner, so that part of the screen differs by design; the script prints how many pixels differ
# elsewhere. Needs xvfb, openbox, xdotool and imagemagick.
#
# The clicks are screen positions of the 1272 x 737 game window moved to the screen's top left
# corner on a 1400 x 1050 screen, as in tools/play_onscreen.sh.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
shots="${2:-$(mktemp -d /tmp/kelvane-saveload-XXXXXX)}"
game="$build/game/kelvane-baseball"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
mkdir -p "$shots"
for tool in Xvfb openbox xdotool import compare convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 1; }
done
rm -f "$build/game/gamedata/onscreen.klv"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1400x1050x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
gamepid=""
start_game() {
    (cd "$build/game" && exec env ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./kelvane-baseball >>"$shots/game.log" 2>&1) &
    gamepid=$!
}
cleanup() { kill $gamepid "$wm" "$xvfb" 2>/dev/null || true; }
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
# Starts the game, puts its window in the corner and loads the ballpark.
open_game() {
    start_game
    local window=""
    for _ in $(seq 60); do
        window="$(xdotool search --onlyvisible --name "Kelvane Baseball" 2>/dev/null | head -1 || true)"
        [ -n "$window" ] && break
        sleep 0.5
    done
    [ -n "$window" ] || { echo "the game window did not show" >&2; exit 1; }
    sleep 2
    xdotool windowmove "$window" 0 0
    sleep 1.5
    click 344 28 2                  # Load Ballpark Layout
    xdotool type --delay 40 "GraniteHollowPark.bpk"; xdotool key Return; sleep 4
}

open_game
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
click 877 53 1                      # close the options
click 54 510 20                     # Next Up..., and a few plate appearances
click 127 508 8                     # [ STOP ], and the play under way ends
click 54 510 3                      # Next Up...: the card die waits
shot 1-before-save

click 48 28; click 68 71 2          # Game Setup, Save Game
xdotool type --delay 40 "onscreen"; xdotool key Return; sleep 1.5
xdotool key Return; sleep 2         # yes, create it
shot 2-saved
xdotool key e; sleep 1              # close the message
[ -f "$build/game/gamedata/onscreen.klv" ] || { echo "the game was not saved" >&2; exit 1; }

click 48 28; click 45 203 3         # Game Setup, Exit
kill "$gamepid" 2>/dev/null || true
wait "$gamepid" 2>/dev/null || true

open_game
click 48 28; click 68 93 2          # Game Setup, Load Game
xdotool type --delay 40 "onscreen.klv"; xdotool key Return; sleep 3
shot 3-after-load

compare "$shots/1-before-save.png" "$shots/3-after-load.png" "$shots/4-difference.png" 2>/dev/null || true
echo "shot: $shots/4-difference.png"
# Both places of the scoreboard left out: the saved game's top right, the loaded game's top left.
masked() { convert "$1" -fill black -draw "rectangle 0 38 255 145" -draw "rectangle 995 45 1250 150" "$2"; }
masked "$shots/1-before-save.png" "$shots/.before.png"
masked "$shots/3-after-load.png" "$shots/.after.png"
differ="$(compare -metric AE "$shots/.before.png" "$shots/.after.png" null: 2>&1 || true)"
rm -f "$shots/.before.png" "$shots/.after.png"
echo "pixels that differ outside the scoreboard: ${differ%% *}"
