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
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/tools/onscreen_common.sh"
build="${1:-$root/build/release}"
shots="${2:-$(mktemp -d /tmp/kelvane-saveload-XXXXXX)}"
game="$build/game/kelvane-baseball"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
mkdir -p "$shots"
need_tools Xvfb openbox xdotool import compare convert
rm -f "$build/game/gamedata/onscreen.klv"

start_screen
gamepid=""
start_game() {
    (cd "$build/game" && exec env ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" ./kelvane-baseball >>"$shots/game.log" 2>&1) &
    gamepid=$!
}
cleanup() { kill $gamepid "$wm" "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT

# Starts the game, puts its window in the corner and loads the ballpark.
open_game() {
    start_game
    place_window
    click 344 28 2                  # Load Ballpark Layout
    xdotool type --delay 40 "GraniteHollowPark.bpk"; xdotool key Return; sleep 4
}

open_game
set_up_new_game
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
